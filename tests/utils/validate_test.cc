/*
 * Checks the validators for names, domains and model names, mostly through the exact error
 * message. An error that is false means every entry of the list was accepted.
 */
#include "utils/validate.h"

#include <gtest/gtest.h>

#include "validator/model_name.h"

namespace {

// Both tails begin with the quote that closes the rejected value; the tests put the opening quote
// and the value in front.
const char kNameMessage[] = "' invalid, must match regex /^([a-zA-Z]+)$/";
const char kDomainMessage[] = "' invalid, must match regex /^(?i)[a-z0-9-]+(\\.[a-z0-9-]+)+\\.?$/";

TEST(ValidateName, LettersOnly) {
  EXPECT_FALSE(utils::ValidateName({}));
  EXPECT_FALSE(utils::ValidateName({"Cat", "userRole"}));
  for (const char* bad : {"user_role", "cat2", "", "caf\xc3\xa9", "a b", "a\n"}) {
    // "alsoBad1" is invalid too, but the message names the first offender only.
    EXPECT_EQ(utils::ValidateName({"ok", bad, "alsoBad1"}).message(),
              std::string("'") + bad + kNameMessage);
  }
}

TEST(ValidateDomain, LabelsJoinedByDots) {
  EXPECT_FALSE(utils::ValidateDomain({"example.com.", "a-b.example.org", "EXAMPLE.COM", "1.2"}));
  // A domain needs at least two labels and may end in one dot, not two.
  for (const char* bad : {"localhost", "a..b", "example.com..", ".example.com", "ex ample.com",
                          "example_x.com", ""}) {
    EXPECT_EQ(utils::ValidateDomain({bad}).message(), std::string("'") + bad + kDomainMessage);
  }
}

TEST(ValidateModelName, ReservedWordsFirstThenPattern) {
  EXPECT_FALSE(validator::ValidateModelName({"OrderItem", "user"}));
  EXPECT_EQ(validator::ValidateModelName({"Proxy"}).message(),
            "the modelName `proxy` is a reserved word");
  // Words are compared and reported in lower case.
  EXPECT_EQ(validator::ValidateModelName({"ok", "REPOSITORY"}).message(),
            "the modelName `repository` is a reserved word");
  EXPECT_EQ(validator::ValidateModelName({"Order2"}).message(), "modelName `order2` invalid");
  EXPECT_EQ(validator::ValidateModelName({""}).message(), "modelName `` invalid");
}

}  // namespace
