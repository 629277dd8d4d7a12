/*
 * Checks the template writer that appends to the caller's string: $name$ takes the value last Set,
 * $$ gives one dollar, and unresolved placeholders throw.
 */
#include "code/emitter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Emitter, SubstitutesAndEndsLines) {
  std::string out;
  code::Emitter e(out);
  e.Set("Model", "OrderItem").Set("camel", "orderItem");
  e.Para("func Create$Model$Repository() contract.I$Model$ {");
  e.Put("\t_$camel$ = ").Put("$$x").Line();
  e.Line("}").End();
  EXPECT_EQ(out,
            "func CreateOrderItemRepository() contract.IOrderItem {\n\n"
            "\t_orderItem = $x\n"
            "}\n\n");
  // Setting a name again replaces its value; text already written keeps the old one.
  e.Set("Model", "User");
  out.clear();
  e.Line("$Model$");
  EXPECT_EQ(out, "User\n");
}

TEST(Emitter, UnknownNamesAreGeneratorBugs) {
  std::string out;
  code::Emitter e(out);
  EXPECT_THROW(e.Line("$Nope$"), std::logic_error);
  EXPECT_THROW(e.Line("cost $5"), std::logic_error);
}

}  // namespace
