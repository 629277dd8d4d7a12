// Facts derived from the annotations of attributes and models, with the
// defaults that apply when no annotation says otherwise.
#include <fmt/core.h>

#include "config/config.h"
#include "helper/data_type.h"
#include "model/records.h"
#include "model/table.h"
#include "utils/names.h"

namespace model {
namespace {

// Matches whole names, case included, so a pointer form such as "*int" fails here; AutoIncrement
// strips the pointer mark before asking.
bool IsNumericType(std::string_view type) {
  static constexpr std::string_view kNumeric[] = {"int",    "int8",    "int16",   "int32",     "int64",
                                                  "uint",   "uint8",   "uint16",  "uint32",    "uint64",
                                                  "float32", "float64", "complex64", "complex128"};
  for (std::string_view n : kNumeric)
    if (n == type) return true;
  return false;
}

bool IsTimestampName(std::string_view name) {
  return name == "CreatedAt" || name == "UpdatedAt" || name == "DeletedAt";
}

bool Omitted(const Attribute& a) { return a.Tags.Exists(kOmit); }

}  // namespace

// ---- Attribute ------------------------------------------------------------------------

std::string Attribute::VariableName() const { return utils::MakeCamel(AttributeName); }
std::string Attribute::PluralVariable() const { return utils::MakePlural(utils::MakeCamel(AttributeName)); }
std::string Attribute::PluralName() const { return utils::MakePlural(AttributeName); }
std::string Attribute::KebabName() const { return utils::MakeKebab(AttributeName); }
std::string Attribute::SnakeName() const { return utils::MakeSnake(AttributeName); }

// The first non-empty name wins: the keyless value of kName, then "name" in kColumn, then the
// snake form of AttributeName. An annotation whose value is empty counts as none.
std::string Attribute::ColumnName() const {
  if (std::string v = Tags.Value(kName, ""); !v.empty()) return v;
  if (std::string v = Tags.Value(kColumn, "name"); !v.empty()) return v;
  return utils::MakeSnake(AttributeName);
}

bool Attribute::PrimaryKey() const { return Tags.Exists(kPrimaryKey) || Tags.CheckValue(kColumn, "primaryKey"); }

bool Attribute::Null() const { return AttributeType.starts_with('*'); }

std::string Attribute::DefautValue() const {
  if (std::string v = Tags.Value(kDefautValue, ""); !v.empty()) return v;
  return Tags.Value(kColumn, "defautValue");
}

// The type is tested ahead of the tags, so the annotation has no effect on a non-numeric
// attribute. One leading '*' is dropped first: "*int64" is looked up as "int64" and passes, while
// "string" fails even when tagged.
bool Attribute::AutoIncrement() const {
  std::string_view type = AttributeType;
  if (type.starts_with('*')) type.remove_prefix(1);
  if (!IsNumericType(type)) return false;
  return Tags.Exists(kAutoIncrement) || Tags.CheckValue(kColumn, "autoIncrement");
}

std::string Attribute::Comment() const {
  if (std::string v = Tags.Value(kComment, ""); !v.empty()) return v;
  return Tags.Value(kColumn, "comment");
}

// Gathers the keyless values of the kRenamedFrom tags, duplicates kept; a value written under a
// key is skipped.
std::vector<std::string> Attribute::RenamedFrom() const {
  std::vector<std::string> names;
  for (const Tag& tag : Tags.NameFilter({kRenamedFrom}))
    for (const Value& v : tag.Values())
      if (v.Key.empty()) names.push_back(v.Value);
  return names;
}

bool Attribute::ForeignKey() const { return Tags.Exists(kRef); }

// For table "orders" and column "user_id" with no "name" in kRef, LimitKeyName is given
// "fk_orders_user_id". A "name" replaces the column part alone; the prefix and the table stay.
std::string Attribute::ForeignKeyName(std::string_view table) const {
  std::string name = Tags.Value(kRef, "name");
  return LimitKeyName(fmt::format("fk_{}_{}", table, name.empty() ? ColumnName() : name));
}

std::string Attribute::RefModelName() const { return Tags.Value(kRef, ""); }

std::string Attribute::RefAttributeName() const {
  std::string name = ForeignKeyTags().TagValue("", 2);
  return name.empty() ? "ID" : name;
}

// Four places are tried in turn, and kDataType in either form beats kColumn: a general kDataType
// therefore hides a driver's own entry in kColumn, which for driver "mysql" has the key
// "dataType_mysql". Empty means no annotation.
std::string Attribute::AnnotatedDataType(std::string_view driver) const {
  if (std::string v = Tags.Value(kDataType, driver); !v.empty()) return v;
  if (std::string v = Tags.Value(kDataType, ""); !v.empty()) return v;
  if (std::string v = Tags.Value(kColumn, fmt::format("dataType_{}", driver)); !v.empty()) return v;
  return Tags.Value(kColumn, "dataType");
}

// An annotated type is returned as written, without passing through helper::DataType. The driver
// is read from the configuration at each call, so the answer follows the setting in force then.
base::Result<std::string> Attribute::DataType() const {
  const std::string& driver = config::Database().Driver;
  if (std::string annotated = AnnotatedDataType(driver); !annotated.empty()) return annotated;
  return helper::DataType(AttributeType, driver);
}

// ---- Model ----------------------------------------------------------------------------

std::string Model::VariableName() const { return utils::MakeCamel(ModelName); }
std::string Model::PluralVariable() const { return utils::MakePlural(utils::MakeCamel(ModelName)); }
std::string Model::PluralName() const { return utils::MakePlural(ModelName); }
std::string Model::KebabName() const { return utils::MakeKebab(ModelName); }
std::string Model::SnakeName() const { return utils::MakeSnake(ModelName); }

std::string Model::TableName() const { return Tags.Value(kEntity, "tableName"); }
std::string Model::Comment() const { return Tags.Value(kComment, ""); }

// The base of the column lists below: an attribute tagged kIgnore is dropped here and so appears
// in none of them.
AttributeCollection Model::TableColumns() const {
  return Attributes.Filter([](const Attribute& a) { return !a.Tags.Exists(kIgnore); });
}

AttributeCollection Model::Columns() const {
  return TableColumns().Filter(
      [](const Attribute& a) { return !a.PrimaryKey() && !IsTimestampName(a.AttributeName) && !Omitted(a); });
}

AttributeCollection Model::ViewColumns() const {
  return TableColumns().Filter([](const Attribute& a) { return !Omitted(a); });
}

// The omit test comes first and decides alone: an omitted attribute is kept exactly when NotNull()
// holds, since an insert has to supply it, even if it is a key or a timestamp. Otherwise a key
// stays unless it auto-increments, and CreatedAt stays while the other two timestamps go.
AttributeCollection Model::CreateColumns() const {
  return TableColumns().Filter([](const Attribute& a) {
    if (Omitted(a)) return a.NotNull();
    if (a.PrimaryKey()) return !a.AutoIncrement();
    return a.AttributeName != "DeletedAt" && a.AttributeName != "UpdatedAt";
  });
}

// UpdatedAt stays, as an update has to set it; the other two timestamps, the keys and the omitted
// attributes go.
AttributeCollection Model::UpdateColumns() const {
  return TableColumns().Filter([](const Attribute& a) {
    return !a.PrimaryKey() && !Omitted(a) && a.AttributeName != "CreatedAt" && a.AttributeName != "DeletedAt";
  });
}

AttributeCollection Model::OmitColumns() const { return TableColumns().Filter(Omitted); }

AttributeCollection Model::PrimaryKeys() const {
  return TableColumns().Filter([](const Attribute& a) { return a.PrimaryKey(); });
}

AttributeCollection Model::ForeignKeys() const {
  return TableColumns().Filter([](const Attribute& a) { return a.ForeignKey(); });
}

AttributeCollection Model::NonPrimaryKeys() const {
  return TableColumns().Filter([](const Attribute& a) { return !a.PrimaryKey(); });
}

AttributeCollection Model::NonKeys() const {
  return TableColumns().Filter([](const Attribute& a) { return !a.PrimaryKey() && !a.ForeignKey(); });
}

bool Model::AutoIncrement() const {
  return PrimaryKeys().All([](const Attribute& a) { return a.AutoIncrement(); });
}

bool Model::Exist(const std::vector<std::string>& names) const { return TableColumns().Exist(names); }

// True when at least one name is found among the table columns, so an empty list gives false. The
// filtered columns are built once, before the loop.
bool Model::Any(const std::vector<std::string>& names) const {
  AttributeCollection columns = TableColumns();
  for (const std::string& n : names)
    if (columns.IndexOf(n) >= 0) return true;
  return false;
}

// An attribute without kRef has an empty RefModelName, so an empty name would match it; hence the
// early return. The search covers Attributes rather than TableColumns, so a reference on an
// ignored attribute counts too.
bool Model::Ref(std::string_view name) const {
  if (name.empty()) return false;
  return Attributes.Any([&](const Attribute& a) { return a.RefModelName() == name; });
}

// Keeps the model's own tags at `position` that hold a non-empty value for `key`; a key present
// with an empty value does not qualify.
TagCollection Model::Named(int position, std::string_view key) const {
  return Tags.Filter([&](const Tag& t) { return t.position() == position && !t.Values().Value(key).empty(); });
}

}  // namespace model
