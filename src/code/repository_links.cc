// The link sections of a repository file. A model M is linked to a model T
// when one "@Ignore" join model J refers to both: M's repository lists and
// reads the M records linked to a T record (J aliased "r", M's table "c"),
// links and unlinks T keys in bulk inside a transaction, and, when J has
// data of its own, reads and updates J's record.
// Like every read that answers a client, the reads select the visible
// columns of M and J, never those marked "@Omit".
#include "code/repository.h"
#include "stub/printers.h"
#include "stub/type_rules.h"
#include "utils/names.h"

namespace code {

namespace {

using model::Attribute;
using model::AttributeCollection;

std::string JoinConditions(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " AND " + b;
}

// The value a bulk link or unlink passes for one column of the join model:
// the M key parameter, the T key in hand, the creation time or a zero.
std::string JoinValue(const RepositoryViews& v, const Link& l, const Attribute& c) {
  const std::string ref = c.RefModelName();
  if (ref == v.Model) return v.camel + c.RefAttributeName();
  if (ref == l.link.ModelName) return l.link.PrimaryKeys().Len() == 1 ? "ref" : "ref." + c.RefAttributeName();
  if (c.AttributeName == "CreatedAt" && stub::BareType(c.AttributeType) == "time.Time") return NowValue(c);
  return stub::ZeroLiteral(c.AttributeType);
}

std::string JoinValues(const RepositoryViews& v, const Link& l, const AttributeCollection& columns) {
  std::string s;
  for (const Attribute& c : columns) {
    if (!s.empty()) s += ", ";
    s += JoinValue(v, l, c);
  }
  return s;
}

// A missing row answers "not found" rather than the driver's own error.
void notFound(Emitter& e) {
  e.Line("\t\tif err == sql.ErrNoRows {");
  e.Line("\t\t\treturn nil, web.ErrNotFound");
  e.Line("\t\t}");
}

}  // namespace

void Repository::modelLinks(Emitter& e, const RepositoryViews& v) const {
  for (const Link& l : v.links) {
    e.Set("joinTable", l.join.TableName()).Set("J", l.join.ModelName).Set("camelJ", utils::GoVariable(utils::MakeCamel(l.join.ModelName)));
    linkGets(e, v, l);
    e.End();
    linkGet(e, v, l);
    e.End();
    linkCreate(e, v, l);
    e.End();
    linkDestroy(e, v, l);
    e.End();
    if (HasJoinRecord(l)) {
      linkSubGet(e, v, l);
      e.End();
      linkSubUpdate(e, v, l);
      e.End();
    }
  }
}

void Repository::linkGets(Emitter& e, const RepositoryViews& v, const Link& l) const {
  head(e, LinkGetsMethod(v, l));
  e.Line("\tvar sqlx strings.Builder");
  e.Para("\tvar args []any");
  e.Put("\tsqlx.WriteString(\"SELECT ");
  stub::ColumnsNamePrefixPrintf(e.out(), "c", v.viewColumns);
  e.Line(" \")");
  e.Line("\tsqlx.WriteString(\"FROM `$table$` c \")");
  e.Put("\tsqlx.WriteString(\"INNER JOIN `$joinTable$` r on ");
  stub::LinkOnPrintf(e.out(), "c", "r", v.m, l.join);
  e.Line(" \")");
  e.Put("\tsqlx.WriteString(\"WHERE ");
  stub::LinkWherePrintf(e.out(), "c", "r", l.link, l.join);
  // The status is qualified, as the join model may have a column of the
  // same name; the condition always ends with a blank, so that the filter,
  // ordering or limit appended next is a word of its own.
  if (v.numericStatus) {
    e.Set("status", v.status->ColumnName()).Put(" AND c.`$status$` >= 0 ");
  } else {
    e.Put(" ");
  }
  e.Para("\")");
  stub::LinkArgsPrintf(e.out(), "c", "r", l.link);
  e.Line();
  e.Line("\tif filter != \"\" {");
  e.Line("\t\tsqlx.WriteString(\"AND \")");
  e.Line("\t\tif err := utils.SqlFilter(filter, &sqlx, &args, \"c.\", r.tryParse); err != nil {");
  e.Line("\t\t\treturn nil, err");
  e.Line("\t\t}");
  e.Line("\t\tsqlx.WriteString(\" \")");
  e.Para("\t}");
  e.Line("\tif orderBy != \"\" {");
  e.Line("\t\tsqlx.WriteString(\"ORDER BY \")");
  e.Line("\t\tif err := utils.SqlOrderBy(orderBy, &sqlx, \"c.\", r.tryParseKey); err != nil {");
  e.Line("\t\t\treturn nil, err");
  e.Line("\t\t}");
  e.Line("\t\tsqlx.WriteString(\" \")");
  e.Para("\t}");
  e.Para("\tsqlx.WriteString(\"limit ? offset ?\")");
  pageBlock(e);
  e.Para("\trows, err := query(sqlx.String(), args...)");
  queryError(e);
  e.Para("\tdefer rows.Close()");
  rowsLoop(e, v, v.viewColumns);
}

// A record that is not linked is not found, as in the detail query.
void Repository::linkGet(Emitter& e, const RepositoryViews& v, const Link& l) const {
  const std::string camelT = utils::GoVariable(utils::MakeCamel(l.link.ModelName));
  head(e, LinkGetMethod(v, l));
  e.Put("\tsqlx := \"SELECT ");
  stub::ColumnsNamePrefixPrintf(e.out(), "c", v.viewColumns);
  e.Line(" \" +");
  e.Line("\t\t\"FROM `$table$` c \" +");
  e.Put("\t\t\"INNER JOIN `$joinTable$` r on ");
  stub::LinkOnPrintf(e.out(), "c", "r", v.m, l.join);
  e.Line(" \" +");
  std::string keys, link;
  stub::ColumnsWherePrefixPrintf(keys, "c", v.primaryKeys);
  stub::LinkWherePrintf(link, "c", "r", l.link, l.join);
  e.Put("\t\t\"WHERE ");
  e.out() += JoinConditions(keys, link);
  if (v.numericStatus) e.Set("status", v.status->ColumnName()).Put(" AND c.`$status$` >= 0 ");
  e.Para("\"");
  std::string argsM, argsT;
  stub::AttrsVarInvotePrintf(argsM, v.camel, v.primaryKeys);
  stub::AttrsVarInvotePrintf(argsT, camelT, l.link.PrimaryKeys());
  e.Put("\trow := queryRow(sqlx, ");
  e.out() += JoinLists(argsM, argsT);
  e.Para(")");
  if (withoutPool) {
    e.Para("\t$camel$ := model.New$Model$()");
  } else {
    e.Para("\t$camel$ := model.Create$Model$()");
  }
  e.Put("\terr := row.Scan(");
  stub::AttrsScanPrintf(e.out(), v.camel, v.viewColumns);
  e.Para(")");
  e.Line("\tif err != nil {");
  if (!withoutPool) e.Line("\t\t$camel$.Release()");
  notFound(e);
  e.Line("\t\treturn nil, err");
  e.Para("\t}");
  e.Line("\treturn $camel$, nil");
  e.Line("}");
}

void Repository::transactionHead(Emitter& e) const {
  e.Para("\ttx, err := begin()");
  e.Line("\tif err != nil {");
  e.Line("\t\treturn 0, err");
  e.Para("\t}");
  e.Para("\tstmt, err := txPrepare(tx, sqlx)");
  e.Line("\tif err != nil {");
  e.Line("\t\trollback(tx)");
  e.Line("\t\treturn 0, err");
  e.Para("\t}");
  e.Para("\tdefer stmt.Close()");
  e.Para("\tvar totalAffected int64 = 0");
}

void Repository::transactionTail(Emitter& e, std::string_view refused) const {
  e.Line("\t\tif err != nil {");
  e.Line("\t\t\trollback(tx)");
  e.Set("refused", std::string(refused)).Line("\t\t\treturn 0, $refused$(err)");
  e.Para("\t\t}");
  e.Para("\t\trowsAffected, err := result.RowsAffected()");
  e.Line("\t\tif err != nil {");
  e.Line("\t\t\trollback(tx)");
  e.Line("\t\t\treturn 0, err");
  e.Para("\t\t}");
  e.Line("\t\ttotalAffected += rowsAffected");
  e.Para("\t}");
  e.Line("\tif err := commit(tx); err != nil {");
  e.Line("\t\treturn 0, err");
  e.Para("\t}");
  e.Line("\treturn totalAffected, nil");
  e.Line("}");
}

// One statement per T key: the loop variable `ref` is the key itself for a
// single-key T, otherwise a T record.
static void EachRef(Emitter& e, const Link& l) {
  const AttributeCollection keys = l.link.PrimaryKeys();
  if (keys.Len() == 1) {
    e.Set("refs", utils::GoVariable(utils::MakeCamel(l.link.ModelName)) + keys[0].AttributeName);
  } else {
    std::string refs = "*";
    refs += utils::GoVariable(l.link.PluralVariable());
    e.Set("refs", refs);
  }
  e.Para("\tfor _, ref := range $refs$ {");
}

void Repository::linkCreate(Emitter& e, const RepositoryViews& v, const Link& l) const {
  const AttributeCollection columns = l.join.CreateColumns();
  head(e, LinkCreateMethod(v, l));
  e.Line("\tsqlx := \"INSERT INTO `$joinTable$` \" +");
  e.Put("\t\t\"(");
  stub::ColumnsNamePrintf(e.out(), columns);
  e.Line(") \" +");
  // A column the link itself has no value for keeps the default of its
  // declaration instead of a zero.
  std::string marks, values;
  for (const Attribute& c : columns) {
    const std::string value = JoinValue(v, l, c);
    const bool keepDefault = value == stub::ZeroLiteral(c.AttributeType) && !c.DefautValue().empty() &&
                             c.RefModelName() != v.Model && c.RefModelName() != l.link.ModelName;
    if (!marks.empty()) marks += ", ";
    marks += keepDefault ? "DEFAULT" : "?";
    if (keepDefault) continue;
    if (!values.empty()) values += ", ";
    values += value;
  }
  e.Put("\t\t\"VALUES(");
  e.out() += marks;
  e.Para(")\"");
  transactionHead(e);
  EachRef(e, l);
  e.Put("\t\tresult, err := stmtExec(stmt, ");
  e.out() += values;
  e.Para(")");
  transactionTail(e, refusedBy(l));
}

void Repository::linkDestroy(Emitter& e, const RepositoryViews& v, const Link& l) const {
  const AttributeCollection keys = l.join.ForeignKeys();
  head(e, LinkDestroyMethod(v, l));
  e.Put("\tsqlx := \"DELETE FROM `$joinTable$` WHERE ");
  stub::ColumnsWherePrintf(e.out(), keys);
  e.Para("\"");
  transactionHead(e);
  EachRef(e, l);
  e.Put("\t\tresult, err := stmtExec(stmt, ");
  e.out() += JoinValues(v, l, keys);
  e.Para(")");
  transactionTail(e, refusedBy(l));
}

void Repository::linkSubGet(Emitter& e, const RepositoryViews& v, const Link& l) const {
  const AttributeCollection keys = l.join.ForeignKeys();
  const AttributeCollection columns = l.join.ViewColumns();
  head(e, LinkSubGetMethod(v, l));
  e.Put("\tsqlx := \"SELECT ");
  stub::ColumnsNamePrintf(e.out(), columns);
  e.Line(" \" +");
  e.Line("\t\t\"FROM `$joinTable$` \" +");
  e.Put("\t\t\"WHERE ");
  stub::ColumnsWherePrintf(e.out(), keys);
  if (std::optional<Attribute> status = l.join.TableColumns().Name("Status")) {
    e.Set("status", status->ColumnName()).Put(" AND `$status$` >= 0");
  }
  e.Para("\"");
  e.Put("\trow := queryRow(sqlx, ");
  stub::AttrsVariableNamePrintf(e.out(), keys);
  e.Para(")");
  if (withoutPool) {
    e.Para("\t$camelJ$ := model.New$J$()");
  } else {
    e.Para("\t$camelJ$ := model.Create$J$()");
  }
  e.Put("\terr := row.Scan(");
  stub::AttrsScanPrintf(e.out(), utils::GoVariable(utils::MakeCamel(l.join.ModelName)), columns);
  e.Para(")");
  e.Line("\tif err != nil {");
  if (!withoutPool) e.Line("\t\t$camelJ$.Release()");
  notFound(e);
  e.Line("\t\treturn nil, err");
  e.Para("\t}");
  e.Line("\treturn $camelJ$, nil");
  e.Line("}");
}

void Repository::linkSubUpdate(Emitter& e, const RepositoryViews& v, const Link& l) const {
  const AttributeCollection keys = l.join.ForeignKeys();
  const AttributeCollection columns = l.join.UpdateColumns();
  const std::string camelJ = utils::GoVariable(utils::MakeCamel(l.join.ModelName));
  head(e, LinkSubUpdateMethod(v, l));
  if (columns.empty()) {
    nothingToUpdate(e);
    return;
  }
  e.Line("\tsqlx := \"UPDATE `$joinTable$` \" +");
  e.Put("\t\t\"SET ");
  stub::ColumnsNameMarkPrintf(e.out(), columns);
  e.Line(" \" +");
  e.Put("\t\t\"WHERE ");
  stub::ColumnsWherePrintf(e.out(), keys);
  e.Para("\"");
  if (std::optional<Attribute> updated = columns.Name("UpdatedAt")) {
    e.Set("now", NowValue(*updated)).Para("\t$camelJ$.UpdatedAt = $now$");
  }
  std::string set, where;
  stub::AttrsPrintf(set, camelJ, columns);
  stub::AttrsPrintf(where, camelJ, keys);
  e.Put("\tresult, err := exec(sqlx, ");
  e.out() += JoinLists(set, where);
  e.Para(")");
  execTail(e, false, refusedBy(l));
}

}  // namespace code
