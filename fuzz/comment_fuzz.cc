// libFuzzer target: the comment tokenizer and annotation grammar, the views
// over what they give, the where/orderBy expressions and the SQL splitter.
#include <string>
#include <string_view>

#include "model/records.h"
#include "stub/parse_models.h"
#include "stub/relations.h"
#include "stub/where.h"
#include "utils/expression.h"
#include "utils/names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  // This one tag feeds both the attribute and the model below, so parsed annotations reach the
  // column, filter and where code in one run.
  model::Tag tag = stub::parseTag(text);
  (void)stub::parseComment(text);
  // The name is capped at 16 bytes; substr from position 0 is valid even on empty input.
  model::Attribute attr{std::string(text.substr(0, 16)), "*int64", model::TagCollection({tag})};
  (void)attr.ColumnName();
  (void)attr.ForeignKeyName(text.substr(0, 80));
  (void)attr.RefAttributeName();
  (void)attr.AutoIncrement();
  model::Model m{"M", model::AttributeCollection({attr}), model::TagCollection({tag})};
  (void)m.CreateColumns();
  (void)stub::TagFilter(m.Attributes, tag, {"", "select", "set"});
  (void)stub::WhereSQL(m.Attributes, tag);
  (void)stub::WhereVals(m.Attributes, tag);

  utils::Where(text, [](std::string_view, std::string_view, std::string_view) {});
  std::string out;
  (void)utils::SqlOrderBy(text, out, "t.", [](std::string_view key) -> base::Result<utils::OrderKey> {
    // Key length picks the outcome, so both paths run: "abc" or an empty key fails, "ab" resolves.
    if (key.size() % 3 == 0) return base::Error("no such key");
    return utils::OrderKey{std::string(key), std::string(key), "int"};
  });
  for (std::string_view rest = text;;) {
    utils::SplitResult r = utils::MySQLSplit(rest, true);
    if (r.final || !r.token) break;
    // Each token must consume between 1 and rest.size() bytes. Zero would loop forever, and more
    // would make remove_prefix undefined. With 10 bytes left, an advance of 4 leaves 6.
    if (r.advance == 0 || r.advance > rest.size()) __builtin_trap();
    rest.remove_prefix(r.advance);
  }
  (void)utils::MakeCamel(text);
  (void)utils::MakeStudly(text);
  (void)utils::MakePlural(text);
  return 0;
}
