#include "code/repository_views.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "base/ascii.h"
#include "base/quote.h"
#include "stub/relations.h"
#include "stub/type_rules.h"
#include "stub/where.h"
#include "utils/expression.h"
#include "utils/names.h"

namespace code {
namespace {

using model::Attribute;
using model::AttributeCollection;

bool IsNow(std::string_view value) { return base::AsciiLower(value) == "now"; }

// Names a generated method body already uses, and Go's keywords: a
// parameter or constant variable must not take one of them.
class ReservedNames {
 public:
  explicit ReservedNames(const RepositoryViews& v) : camel_(v.camel), plural_(v.pluralVariable) {}

  bool Has(const std::string& name) const { return Fixed().count(name) > 0 || name == camel_ || name == plural_; }

 private:
  // The names every model shares, built once.
  static const std::set<std::string>& Fixed() {
    static const std::set<std::string> names = {
        // keywords
        "break", "case", "chan", "const", "continue", "default", "defer", "else", "fallthrough", "for", "func", "go",
        "goto", "if", "import", "interface", "map", "package", "range", "return", "select", "struct", "switch", "type",
        "var",
        // predeclared names the bodies call
        "any", "append", "nil",
        // packages the repository imports
        "sql", "fmt", "reflect", "strings", "sync", "atomic", "config", "contract", "model", "utils", "web",
        // the repository package's helpers
        "query", "queryRow", "exec", "now",
        // receiver and locals of the generated methods
        "r", "sqlx", "args", "page", "pageSize", "offset", "rows", "row", "err", "result", "rowsAffected"};
    return names;
  }

  std::string camel_, plural_;
};

// A copy of `a` whose camel form is a Go identifier neither reserved nor in
// `used`: the attribute itself when its camel form is free, otherwise the
// attribute name followed by the first number from 2 that makes it free.
Attribute AsVariable(const Attribute& a, const ReservedNames& reserved, std::set<std::string>& used) {
  auto taken = [&](const std::string& name) { return reserved.Has(name) || used.count(name) > 0; };
  Attribute copy = a;
  for (int n = 2; taken(copy.VariableName()); ++n) copy.AttributeName = a.AttributeName + std::to_string(n);
  used.insert(copy.VariableName());
  return copy;
}

// Reads the name, condition and ordering of one named line, and the columns
// its items keyed `columnsKey` name (none without a key). With `reserved`,
// the where attributes are method variables and get distinct names;
// without, they are record fields and keep theirs.
NamedOperation ReadNamed(const model::Tag& tag, const AttributeCollection& tableColumns,
                         std::optional<std::string> columnsKey, const ReservedNames* reserved) {
  NamedOperation op;
  op.name = tag.Name();
  if (columnsKey) op.columns = stub::TagFilter(tableColumns, tag, {*columnsKey});
  op.where = stub::WhereSQL(tableColumns, tag);
  op.orderBy = tag.Value("orderBy");
  std::set<std::string> used;  // variable names taken so far besides the reserved ones
  for (const model::Value& entry : stub::WhereVals(tableColumns, tag)) {
    std::optional<Attribute> a = tableColumns.Name(entry.Key);
    if (!a) continue;
    Attribute named = reserved ? AsVariable(*a, *reserved, used) : *a;
    op.whereAttributes.Add(named);
    if (entry.Value == "?") {
      op.parameters.Add(named);
    } else {
      op.constants.push_back(Constant{named, entry.Value});
    }
  }
  return op;
}

// A named query reads the columns its select list names. Without one it
// reads the visible columns, as the list and detail queries do: its rows
// are handed to whatever code answers a client, and a column marked
// "@Omit" (a password hash, say) must not ride along unasked. A column
// named in the select list is read even when marked, since the developer
// asked for it (checking a password needs the hash).
NamedOperation ReadQuery(const model::Tag& tag, const RepositoryViews& v, const ReservedNames& reserved) {
  NamedOperation op = ReadNamed(tag, v.tableColumns, "select", &reserved);
  const model::ValueCollection& items = tag.Values();
  const bool selects = std::any_of(items.begin(), items.end(), [](const model::Value& i) { return i.Key == "select"; });
  if (!selects) op.columns = v.viewColumns;
  return op;
}

bool IsTime(const Attribute& a) { return stub::BareType(a.AttributeType) == "time.Time"; }

// Keys come from a uint64 counter: numbers convert from it, text takes its
// decimal form; other types have no key to give.
bool CanCountKeys(const Attribute& key) {
  const std::string& type = key.AttributeType;
  return (stub::IsNumericType(type) && type != "complex64" && type != "complex128") || type == "string";
}

// CreatedAt and UpdatedAt are stamped with now(), a *time.Time.
base::Error CheckStamps(const model::Model& m) {
  for (const Attribute& a : m.TableColumns()) {
    if ((a.AttributeName == "CreatedAt" || a.AttributeName == "UpdatedAt") && !IsTime(a)) {
      return base::Errorf("model {}: {} has type {}, but is stamped with the time: use *time.Time", m.ModelName,
                          a.AttributeName, a.AttributeType);
    }
  }
  return {};
}

// A compared name that is no table column would leave its "?" in the SQL
// without a value: the statement could only fail at run time.
base::Error CheckWhereNames(const RepositoryViews& v, std::string_view annotation, const model::Tag& tag) {
  for (const model::Value& entry : stub::WhereVals(v.tableColumns, tag)) {
    if (!v.tableColumns.Name(entry.Key)) {
      return base::Errorf("model {}: {} {} compares {}, which is not an attribute with a column", v.Model,
                          annotation, tag.Name(), entry.Key);
    }
  }
  return {};
}

// A condition compares names with the language's six operators and joins
// the comparisons with and, or, not and parentheses. Anything else would
// be dropped from the SQL and leave a condition that cannot run.
base::Error CheckWhereSyntax(const RepositoryViews& v, std::string_view annotation, const model::Tag& tag) {
  for (const model::Value& item : tag.Values()) {
    if (item.Key != "where") continue;
    auto fail = [&](const std::string& what) {
      return base::Errorf("model {}: {} {}: where \"{}\" {}", v.Model, annotation, tag.Name(), item.Value, what);
    };
    const std::vector<std::string> tokens = utils::whereParse(item.Value);
    if (tokens.empty()) continue;  // no condition: every row
    for (size_t i = 0; i < tokens.size(); ++i) {
      const std::string& t = tokens[i];
      const std::string lower = base::AsciiLower(t);
      if (t == "(" || t == ")" || lower == "and" || lower == "or" || lower == "not") continue;
      if (utils::IsComparison(t)) return fail(fmt::format("has {} without a name before it", t));
      if (i + 1 == tokens.size()) return fail(fmt::format("names {} without comparing it", t));
      if (!utils::IsComparison(tokens[i + 1])) {
        return fail(fmt::format("compares {} with {}, which is not one of =, <, >, <=, >=, <>", t, tokens[i + 1]));
      }
      if (i + 2 == tokens.size()) return fail(fmt::format("compares {} with nothing", t));
      i += 2;
    }
  }
  return {};
}

// Every name of an ordering must be a column, and the ordering columns
// with their directions between commas; anything else leaves SQL that
// cannot run.
base::Error CheckOrderBy(const RepositoryViews& v, std::string_view annotation, const model::Tag& tag) {
  const std::string orderBy = tag.Value("orderBy");
  if (orderBy.empty()) return {};
  std::string unknown;
  std::string sql;
  base::Error err = utils::SqlOrderBy(orderBy, sql, "", [&](std::string_view key) -> base::Result<utils::OrderKey> {
    for (const Attribute& c : v.tableColumns) {
      if (c.VariableName() == key || c.AttributeName == key) return utils::OrderKey{c.ColumnName(), "", ""};
    }
    unknown = key;
    return base::Error("unknown");
  });
  if (!err) return {};
  if (!unknown.empty()) {
    return base::Errorf("model {}: {} {}: orderBy \"{}\" names {}, which is not an attribute with a column", v.Model,
                        annotation, tag.Name(), orderBy, unknown);
  }
  return base::Errorf("model {}: {} {}: orderBy \"{}\" is not columns, each with asc or desc, between commas",
                      v.Model, annotation, tag.Name(), orderBy);
}

base::Error CheckUpdate(const RepositoryViews& v, const NamedOperation& op) {
  std::set<std::string> seen;
  for (const Attribute& a : op.whereAttributes) {
    if (!seen.insert(a.AttributeName).second) {
      return base::Errorf("model {}: @Update {} compares {} more than once in its where expression", v.Model, op.name,
                          a.AttributeName);
    }
  }
  for (const Constant& c : op.constants) {
    const bool now = IsNow(c.value);
    if ((now && !IsTime(c.attribute)) || (!now && stub::IsPointerType(c.attribute.AttributeType))) {
      return base::Errorf("model {}: @Update {} cannot store {} into {} of type {}", v.Model, op.name, c.value,
                          c.attribute.AttributeName, c.attribute.AttributeType);
    }
  }
  return {};
}

// The bulk link inserts a join row per key with a fixed value for every
// column that does not refer to the two models; a plain time.Time has none
// unless it is the creation time.
base::Error CheckJoinValues(const RepositoryViews& v, const Link& l) {
  if (base::Error err = CheckStamps(l.join)) return err;
  for (const Attribute& c : l.join.CreateColumns()) {
    const std::string ref = c.RefModelName();
    if (ref == v.Model || ref == l.link.ModelName) continue;
    if (c.AttributeType == "time.Time" && c.AttributeName != "CreatedAt") {
      return base::Errorf("model {}: the link to {} cannot insert {}.{} of type time.Time; use *time.Time", v.Model,
                          l.link.ModelName, l.join.ModelName, c.AttributeName);
    }
  }
  if (l.join.NonKeys().Len() == 0) return {};
  // The join record is read with the two key parameters standing for the
  // join model's foreign keys, so those must be named after the keys.
  std::set<std::string> params;
  for (const Attribute& k : v.primaryKeys) params.insert(v.camel + k.AttributeName);
  for (const Attribute& k : l.link.PrimaryKeys()) params.insert(utils::GoVariable(utils::MakeCamel(l.link.ModelName)) + k.AttributeName);
  for (const Attribute& f : l.join.ForeignKeys()) {
    if (params.count(f.VariableName()) == 0) {
      return base::Errorf(
          "model {}: the link to {} reads {} by its foreign keys, but {} is not named after a key of {} or {}", v.Model,
          l.link.ModelName, l.join.ModelName, f.AttributeName, v.Model, l.link.ModelName);
    }
  }
  return {};
}

}  // namespace

std::string NowValue(const Attribute& attribute) { return attribute.AttributeType == "time.Time" ? "*now()" : "now()"; }

std::string ConstantLiteral(const Attribute& attribute, const std::string& value, bool field) {
  if (IsNow(value)) return field ? NowValue(attribute) : "now()";
  if (stub::BareType(attribute.AttributeType) == "string") return base::Quote(value);
  return value;
}

base::Result<RepositoryViews> ReadRepositoryViews(const model::Model& m, const LinkIndex& links) {
  RepositoryViews v;
  v.m = m;
  v.Model = m.ModelName;
  v.camel = utils::GoVariable(utils::MakeCamel(m.ModelName));
  v.plural = utils::MakePlural(m.ModelName);
  v.pluralVariable = utils::GoVariable(m.PluralVariable());
  v.table = m.TableName();

  v.tableColumns = m.TableColumns();
  v.viewColumns = m.ViewColumns();
  v.primaryKeys = m.PrimaryKeys();
  v.generatedKeys = stub::Keys(m);
  v.createColumns = m.CreateColumns();
  v.updateColumns = m.UpdateColumns();
  v.statusColumns = v.updateColumns.NameFilter({"Status", "UpdatedAt"});
  v.autoIncrement = m.AutoIncrement();
  for (const Attribute& a : v.tableColumns) {
    if (a.AttributeName == "Status") {
      v.status = a;
      v.numericStatus = stub::IsNumericType(stub::BareType(a.AttributeType));
      break;
    }
  }

  for (const Attribute& k : v.generatedKeys) {
    if (!CanCountKeys(k)) {
      return base::Errorf(
          "model {}: primary key {} of type {} is not auto-increment, and keys are generated only for integer, "
          "float or string types",
          v.Model, k.AttributeName, k.AttributeType);
    }
  }
  if (base::Error err = CheckStamps(m)) return err;

  const std::pair<std::string_view, model::TagCollection> named[] = {
      {"@Query", m.QueryFilter("name")},   {"@QueryRow", m.QueryRowFilter("name")},
      {"@Create", m.CreateFilter("name")}, {"@Update", m.UpdateFilter("name")},
      {"@Delete", m.DeleteFilter("name")}};
  for (const auto& [annotation, tags] : named) {
    for (const model::Tag& tag : tags) {
      if (base::Error err = CheckWhereSyntax(v, annotation, tag)) return err;
      if (base::Error err = CheckWhereNames(v, annotation, tag)) return err;
      if (base::Error err = CheckOrderBy(v, annotation, tag)) return err;
    }
  }
  const ReservedNames reserved(v);
  for (const model::Tag& tag : m.QueryFilter("name"))
    v.queries.push_back(ReadQuery(tag, v, reserved));
  for (const model::Tag& tag : m.QueryRowFilter("name"))
    v.queryRows.push_back(ReadQuery(tag, v, reserved));
  for (const model::Tag& tag : m.CreateFilter("name")) v.creates.push_back(ReadNamed(tag, v.tableColumns, "", nullptr));
  for (const model::Tag& tag : m.UpdateFilter("name")) {
    v.updates.push_back(ReadNamed(tag, v.tableColumns, "set", nullptr));
    if (base::Error err = CheckUpdate(v, v.updates.back())) return err;
  }
  for (const model::Tag& tag : m.DeleteFilter("name")) {
    v.deletes.push_back(ReadNamed(tag, v.tableColumns, std::nullopt, &reserved));
    if (v.deletes.back().where.empty()) {
      return base::Errorf("model {}: @Delete {} has no where expression", v.Model, v.deletes.back().name);
    }
  }

  v.links = links.Served(m.ModelName);
  for (const Link& l : v.links) {
    if (base::Error err = CheckJoinValues(v, l)) return err;
  }
  return v;
}

ViewIndex::ViewIndex(const model::ModelCollection& models)
    : models_(models), links_(models), read_(models.size()) {}

const base::Result<RepositoryViews>& ViewIndex::Of(const model::Model& m) const {
  const size_t n = models_.size();
  // Only a model that lives in the collection has a place in the index.
  if (n > 0) {
    const model::Model* first = &models_[0];
    std::less<const model::Model*> before;
    if (!before(&m, first) && before(&m, first + n)) {
      std::optional<base::Result<RepositoryViews>>& slot = read_[static_cast<size_t>(&m - first)];
      if (!slot) slot.emplace(ReadRepositoryViews(m, links_));
      return *slot;
    }
  }
  return others_.emplace_back(ReadRepositoryViews(m, links_));
}

const TableKeyIndex& ViewIndex::keys() const {
  if (!keys_) keys_.emplace(models_);
  return *keys_;
}

}  // namespace code
