// The writing sections of a repository file: inserts, updates, the patch,
// the status update, deletes and the soft delete, with their named forms.
// Each runs one statement and returns the number of rows it affected.
#include <functional>

#include "code/repository.h"
#include "stub/printers.h"
#include "stub/type_rules.h"

namespace code {

namespace {

using model::Attribute;
using model::AttributeCollection;

std::string Fields(const std::string& variable, const AttributeCollection& a) {
  std::string s;
  stub::AttrsPrintf(s, variable, a);
  return s;
}

std::optional<Attribute> Named(const AttributeCollection& a, std::string_view name) { return a.Name(name); }

bool IsConstant(const NamedOperation& op, std::string_view name) {
  for (const Constant& c : op.constants)
    if (c.attribute.AttributeName == name) return true;
  return false;
}

}  // namespace

void Repository::execTail(Emitter& e, bool checked, std::string_view refused) const {
  if (!checked) {
    e.Line("\tif err != nil {");
    e.Set("refused", std::string(refused)).Line("\t\treturn 0, $refused$(err)");
    e.Para("\t}");
  }
  e.Para("\trowsAffected, err := result.RowsAffected()");
  e.Line("\tif err != nil {");
  e.Line("\t\treturn 0, err");
  e.Para("\t}");
  e.Line("\treturn rowsAffected, nil");
  e.Line("}");
}

// A record that arrives without a key gets the next generated one.
void Repository::keyBlock(Emitter& e, const RepositoryViews& v, const Attribute& key) const {
  e.Set("key", key.AttributeName).Set("empty", EmptyTest(v.camel + "." + key.AttributeName, key.AttributeType));
  e.Para("\tif $empty$ {");
  e.Para("\t\t$camel$.$key$, err = r.Create$Model$$key$()");
  e.Line("\t\tif err != nil {");
  e.Line("\t\t\treturn 0, err");
  e.Line("\t\t}");
  e.Para("\t}");
}

// The insert of `columns`, with the key blocks of the generated keys among
// them and the creation time stamped.
static void Insert(Emitter& e, const RepositoryViews& v, const AttributeCollection& columns,
                   const std::function<void(const Attribute&)>& keyBlock) {
  e.Line("\tsqlx := \"INSERT INTO `$table$` \" +");
  e.Put("\t\t\"(");
  stub::ColumnsNamePrintf(e.out(), columns);
  e.Line(") \" +");
  e.Put("\t\t\"VALUES(");
  stub::ColumnsMarkPrintf(e.out(), columns.Len());
  e.Para(")\"");
  e.Para("\tvar err error");
  for (const Attribute& k : v.generatedKeys) {
    if (columns.IndexOf(k.AttributeName) >= 0) keyBlock(k);
  }
  if (std::optional<Attribute> created = Named(columns, "CreatedAt")) {
    e.Set("now", NowValue(*created)).Para("\t$camel$.CreatedAt = $now$");
  }
  e.Put("\tresult, err := exec(sqlx, ");
  e.out() += Fields(v.camel, columns);
  e.Para(")");
}

// The key the server gave an inserted row, stored into the record so that
// the caller can answer with it. Only a single integer key can come back
// from the insert's result. Ends as the exec tail does.
void Repository::insertedKey(Emitter& e, const RepositoryViews& v, const AttributeCollection& columns) const {
  const Attribute* key = v.autoIncrement && v.primaryKeys.Len() == 1 ? &v.primaryKeys[0] : nullptr;
  const std::string type = key != nullptr ? key->AttributeType : "";
  if (key == nullptr || columns.IndexOf(key->AttributeName) >= 0 || !stub::IsNumericType(type) ||
      type.starts_with("float") || type.starts_with("complex")) {
    return execTail(e);
  }
  e.Line("\tif err != nil {");
  e.Set("refused", std::string(kRefused)).Line("\t\treturn 0, $refused$(err)");
  e.Para("\t}");
  e.Para("\tinsertID, err := result.LastInsertId()");
  e.Line("\tif err != nil {");
  e.Line("\t\treturn 0, err");
  e.Para("\t}");
  e.Set("key", key->AttributeName).Set("type", type);
  e.Para("\t$camel$.$key$ = $type$(insertID)");
  execTail(e, true);
}

void Repository::modelCreate(Emitter& e, const RepositoryViews& v) const {
  head(e, CreateMethod(v));
  Insert(e, v, v.createColumns, [&](const Attribute& k) { keyBlock(e, v, k); });
  insertedKey(e, v, v.createColumns);
}

void Repository::tagCreate(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const NamedOperation& op : v.creates) {
    if (!first) e.Line();
    first = false;
    head(e, TagCreateMethod(v, op));
    Insert(e, v, op.columns, [&](const Attribute& k) { keyBlock(e, v, k); });
    insertedKey(e, v, op.columns);
  }
}

// A record without attributes that an update may set: there is no
// statement to run ("SET" with nothing after it is not SQL).
void Repository::nothingToUpdate(Emitter& e) const {
  e.Line("\treturn 0, nil");
  e.Line("}");
}

// The update of `columns` by the primary keys, stamping UpdatedAt.
static void UpdateByKeys(Emitter& e, const RepositoryViews& v, const AttributeCollection& columns) {
  e.Line("\tsqlx := \"UPDATE `$table$` \" +");
  e.Put("\t\t\"SET ");
  stub::ColumnsNameMarkPrintf(e.out(), columns);
  e.Line(" \" +");
  e.Put("\t\t\"WHERE ");
  stub::ColumnsWherePrintf(e.out(), v.primaryKeys);
  e.Para("\"");
  if (std::optional<Attribute> updated = Named(columns, "UpdatedAt")) {
    e.Set("now", NowValue(*updated)).Para("\t$camel$.UpdatedAt = $now$");
  }
  e.Put("\tresult, err := exec(sqlx, ");
  e.out() += JoinLists(Fields(v.camel, columns), Fields(v.camel, v.primaryKeys));
  e.Para(")");
}

void Repository::modelUpdate(Emitter& e, const RepositoryViews& v) const {
  head(e, UpdateMethod(v));
  if (v.updateColumns.empty()) return nothingToUpdate(e);
  UpdateByKeys(e, v, v.updateColumns);
  execTail(e);
}

void Repository::modelUpdateStatus(Emitter& e, const RepositoryViews& v) const {
  head(e, UpdateStatusMethod(v));
  UpdateByKeys(e, v, v.statusColumns);
  execTail(e);
}

// An update of the attributes named at run time, checked by tryParseKey.
void Repository::modelPatch(Emitter& e, const RepositoryViews& v) const {
  head(e, PatchMethod(v));
  e.Line("\tvar sqlx strings.Builder");
  e.Para("\tvar args []any");
  e.Para("\trv := reflect.Indirect(reflect.ValueOf($camel$))");
  e.Para("\tsqlx.WriteString(\"UPDATE `$table$` SET \")");
  e.Para("\tfor i, n := range attrsName {");
  e.Para("\t\tcolumnName, attributeName, _, err := r.tryParseKey(n)");
  e.Line("\t\tif err != nil {");
  e.Line("\t\t\treturn 0, err");
  e.Para("\t\t}");
  e.Line("\t\tif i > 0 {");
  e.Line("\t\t\tsqlx.WriteString(\", \")");
  e.Para("\t\t}");
  e.Para("\t\tfmt.Fprintf(&sqlx, \"`%s` = ?\", columnName)");
  e.Para("\t\tv := rv.FieldByName(attributeName).Interface()");
  e.Line("\t\targs = append(args, v)");
  e.Para("\t}");
  if (std::optional<Attribute> updated = Named(v.updateColumns, "UpdatedAt")) {
    e.Set("column", updated->ColumnName()).Set("now", NowValue(*updated));
    e.Para("\tsqlx.WriteString(\", `$column$` = ?\")");
    e.Para("\t$camel$.UpdatedAt = $now$");
    e.Para("\targs = append(args, $camel$.UpdatedAt)");
  }
  e.Put("\tsqlx.WriteString(\" WHERE ");
  stub::ColumnsWherePrintf(e.out(), v.primaryKeys);
  e.Para("\")");
  for (const Attribute& k : v.primaryKeys) e.Set("key", k.AttributeName).Line("\targs = append(args, $camel$.$key$)");
  e.Line();
  e.Para("\tresult, err := exec(sqlx.String(), args...)");
  execTail(e);
}

// Named updates take the record: constants are stored into it first, and
// the where values are read from its fields (the primary keys when the
// expression names no attribute).
void Repository::tagUpdate(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const NamedOperation& op : v.updates) {
    if (!first) e.Line();
    first = false;
    const bool byKeys = op.whereAttributes.empty();
    head(e, TagUpdateMethod(v, op));
    e.Line("\tsqlx := \"UPDATE `$table$` \" +");
    e.Put("\t\t\"SET ");
    stub::ColumnsNameMarkPrintf(e.out(), op.columns);
    e.Line(" \" +");
    e.Put("\t\t\"WHERE ");
    if (byKeys) {
      stub::ColumnsWherePrintf(e.out(), v.primaryKeys);
    } else {
      e.out() += op.where;
    }
    e.Line("\"");
    if (!op.constants.empty()) {
      e.Line();
      for (const Constant& c : op.constants) {
        e.Set("attr", c.attribute.AttributeName).Set("value", ConstantLiteral(c.attribute, c.value, true));
        e.Line("\t$camel$.$attr$ = $value$");
      }
    }
    e.Line();
    std::optional<Attribute> updated = Named(op.columns, "UpdatedAt");
    if (updated && !IsConstant(op, "UpdatedAt")) {
      e.Set("now", NowValue(*updated)).Para("\t$camel$.UpdatedAt = $now$");
    }
    e.Put("\tresult, err := exec(sqlx, ");
    e.out() += JoinLists(Fields(v.camel, op.columns), Fields(v.camel, byKeys ? v.primaryKeys : op.whereAttributes));
    e.Para(")");
    execTail(e);
  }
}

void Repository::modelDestroy(Emitter& e, const RepositoryViews& v) const {
  head(e, DestroyMethod(v));
  e.Put("\tsqlx := \"DELETE FROM `$table$` WHERE ");
  stub::ColumnsWherePrintf(e.out(), v.primaryKeys);
  e.Para("\"");
  e.Put("\tresult, err := exec(sqlx, ");
  stub::AttrsVariableNamePrintf(e.out(), v.primaryKeys);
  e.Para(")");
  execTail(e);
}

// The status becomes minus its absolute value, which every query of the
// repository leaves out; a status of 0 (what new records get) has no
// negative of its own and becomes -1, or the record would stay listed.
void Repository::modelDestroySoft(Emitter& e, const RepositoryViews& v) const {
  head(e, DestroySoftMethod(v));
  e.Set("status", v.status->ColumnName());
  e.Line("\tsqlx := \"UPDATE `$table$` \" +");
  e.Line("\t\t\"SET `$status$` = IF(`$status$` = 0, -1, -ABS(`$status$`)) \" +");
  e.Put("\t\t\"WHERE ");
  stub::ColumnsWherePrintf(e.out(), v.primaryKeys);
  e.Para("\"");
  e.Put("\tresult, err := exec(sqlx, ");
  stub::AttrsVariableNamePrintf(e.out(), v.primaryKeys);
  e.Para(")");
  execTail(e);
}

void Repository::tagDestroy(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const NamedOperation& op : v.deletes) {
    if (!first) e.Line();
    first = false;
    head(e, TagDestroyMethod(v, op));
    e.Put("\tsqlx := \"DELETE FROM `$table$` WHERE ");
    e.out() += op.where;
    e.Para("\"");
    constants(e, op);
    e.Line();
    e.Put("\tresult, err := exec(sqlx, ");
    stub::AttrsVariableNamePrintf(e.out(), op.whereAttributes);
    e.Para(")");
    execTail(e);
  }
}

}  // namespace code
