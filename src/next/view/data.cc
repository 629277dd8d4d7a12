/*
 * Builds fragments of TSX markup for the page templates and registers with the template engine the
 * record those templates receive. Templates reach KeyColumn and CreateInput by name through the
 * lambdas in Register, so RegisterTemplateTypes has to run before a template is executed with a
 * Data.
 */
#include "next/view/data.h"

#include <fmt/core.h>

#include <mutex>

#include "tmpl/template.h"
#include "utils/names.h"

namespace next::view {

std::string Data::KeyColumn(std::string_view var, const model::AttributeCollection& attributes) const {
  for (const model::Attribute& a : attributes) {
    if (a.AttributeType != "string") continue;
    if (a.AttributeName.size() > 2 && a.AttributeName.ends_with("Key")) continue;
    // In the fmt pattern a doubled brace is one literal brace and {} is a value, so var `item` and
    // the camel name `title` come out as {item.title}.
    return fmt::format("\n                  <div>{{{}.{}}}</div>", var, utils::MakeCamel(a.AttributeName));
  }
  return "";
}

std::string Data::CreateInput(std::string_view var, const model::Attribute& attribute) const {
  if (attribute.AttributeName == "Status") {
    return fmt::format(
        "\n              <FwkSelect className=\"sm:col-span-3\" name=\"status\" options={{statuses}} "
        "value={{{}.status}} title=\"Status\" update={{update}} />",
        var);
  }
  const std::string camel = utils::MakeCamel(attribute.AttributeName);
  // Here {{update}} is emitted as {update}, a name the generated page itself must define; fmt
  // fills in just the attribute's names and `var`.
  return fmt::format(
      "\n              <FwkText className=\"sm:col-span-3\" name=\"{}\" value={{{}.{}}} title=\"{}\" "
      "update={{update}} />",
      camel, var, camel, utils::MakeTitle(attribute.AttributeName));
}

namespace {

void Register() {
  tmpl::Type<Data>("view.Data")
      .Field("Prefix", &Data::Prefix)
      .Embed<model::Model>()
      .Method("Ex", [](const Data& d) { return d.Ex(); })
      .Method("More", [](const Data& d) { return d.More(); })
      .Method("KeyColumn", [](const Data& d, std::string_view var, const model::AttributeCollection& attributes) {
        return d.KeyColumn(var, attributes);
      })
      .Method("CreateInput", [](const Data& d, std::string_view var, const model::Attribute& attribute) {
        return d.CreateInput(var, attribute);
      });
}

}  // namespace

void RegisterTemplateTypes() {
  static std::once_flag once;
  // Page writing calls this for every page it renders, so repeated calls must not register the
  // type again.
  std::call_once(once, Register);
}

}  // namespace next::view
