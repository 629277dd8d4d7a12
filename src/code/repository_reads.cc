// The reading sections of a repository file: key creation, the list and
// detail queries with their named forms, and the key parsing that filters
// and orderings go through at run time.
#include <fmt/core.h>

#include "base/log.h"
#include "code/repository.h"
#include "stub/printers.h"
#include "stub/type_rules.h"
#include "utils/expression.h"

namespace code {

namespace {

using model::AttributeCollection;

std::string Columns(const AttributeCollection& a) {
  std::string s;
  stub::ColumnsNamePrintf(s, a);
  return s;
}

// Gives an empty name when the model has no Status column, so its result may go into SQL only
// behind a check of status or numericStatus.
std::string StatusColumn(const RepositoryViews& v) { return v.status ? v.status->ColumnName() : ""; }

}  // namespace

// Keys congruent to AppID modulo AppNum: the largest stored one is loaded
// under the mutex on first use, then AppNum is added atomically. The
// counter is a uint64 (what max returns and AppNum is); a key of another
// numeric type is converted from it, a text key is its decimal form.
void Repository::modelCreateID(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const model::Attribute& k : v.generatedKeys) {
    if (!first) e.Line();
    first = false;
    e.Set("key", k.AttributeName).Set("column", k.ColumnName()).Set("zero", stub::ZeroLiteral(k.AttributeType));
    // The counter type picks the emitted atomic call, here atomic.AddUint64, and must stay the
    // type of the repository's counter field.
    e.Set("Counter", stub::CapitalizeType("uint64"));
    head(e, CreateIDMethod(v, k), false);
    e.Line("\tr.mu.Lock()");
    e.Line("\tif r.$camel$$key$ == 0 {");
    e.Line("\t\tvar err error");
    e.Line("\t\tr.$camel$$key$, err = max(\"$table$\", \"$column$\", config.App().AppID, config.App().AppNum)");
    e.Line("\t\tif err != nil {");
    // The emitted code unlocks by hand instead of deferring, so this early return needs its own
    // unlock; without it the next key creation would block forever.
    e.Line("\t\t\tr.mu.Unlock()");
    e.Line("\t\t\treturn $zero$, err");
    e.Line("\t\t}");
    e.Line("\t\tif r.$camel$$key$ == 0 {");
    // Starts one step below AppID because the atomic add below always runs. With AppID 3 and
    // AppNum 10 the uint64 wraps around on 3 - 10, and adding 10 brings it back to 3, the first
    // key. With a stored maximum of 23 this branch is skipped and the next key is 33.
    e.Line("\t\t\tr.$camel$$key$ = config.App().AppID - config.App().AppNum");
    e.Line("\t\t}");
    e.Line("\t}");
    e.Line("\tr.mu.Unlock()");
    e.Line("\t$camel$$key$ := atomic.Add$Counter$(&r.$camel$$key$, config.App().AppNum)");
    // Only uint64 can be returned as it is. A string key of 33 becomes "33" and an int64 key
    // becomes int64(33); ReadRepositoryViews has already refused key types that cannot be made
    // from the counter.
    if (k.AttributeType == "uint64") {
      e.Line("\treturn $camel$$key$, nil");
    } else if (k.AttributeType == "string") {
      e.Line("\treturn fmt.Sprint($camel$$key$), nil");
    } else {
      e.Set("type", k.AttributeType).Line("\treturn $type$($camel$$key$), nil");
    }
    e.Line("}");
  }
}

// The emitted method builds its SQL at run time, since filter and orderBy arrive as arguments.
// Filter values enter args first and pageBlock appends the page size and offset last, which must
// stay the order of the "?" marks in the statement.
void Repository::modelGets(Emitter& e, const RepositoryViews& v) const {
  head(e, GetsMethod(v));
  e.Line("\tvar sqlx strings.Builder");
  e.Para("\tvar args []any");
  e.Put("\tsqlx.WriteString(\"SELECT ");
  e.out() += Columns(v.viewColumns);
  e.Line(" \")");
  e.Line("\tsqlx.WriteString(\"FROM `$table$` \")");
  // Set even when the name is empty, because the one line that uses it is emitted only for a
  // numeric status.
  e.Set("status", StatusColumn(v));
  if (v.numericStatus) e.Line("\tsqlx.WriteString(\"WHERE `$status$` >= 0 \")");
  e.Line();
  e.Line("\tif filter != \"\" {");
  // The generator knows whether a WHERE was already written: with a numeric status the filter
  // continues it with AND, otherwise the filter has to open the clause itself.
  if (v.numericStatus) {
    e.Line("\t\tsqlx.WriteString(\"AND \")");
  } else {
    e.Line("\t\tsqlx.WriteString(\"WHERE \")");
  }
  e.Line("\t\tif err := utils.SqlFilter(filter, &sqlx, &args, \"\", r.tryParse); err != nil {");
  e.Line("\t\t\treturn nil, err");
  e.Line("\t\t}");
  e.Line("\t\tsqlx.WriteString(\" \")");
  e.Para("\t}");
  e.Line("\tif orderBy != \"\" {");
  e.Line("\t\tsqlx.WriteString(\"ORDER BY \")");
  // An ordering has no value to parse, so it resolves names through tryParseKey, while the filter
  // above needs tryParse for typed values.
  e.Line("\t\tif err := utils.SqlOrderBy(orderBy, &sqlx, \"\", r.tryParseKey); err != nil {");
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

// Unlike modelGets, the whole statement is known at generation time and is emitted as one
// concatenated Go string. Only the values in args vary between calls.
void Repository::tagQueries(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const NamedOperation& op : v.queries) {
    if (!first) e.Line();
    first = false;
    head(e, QueryMethod(v, op));
    e.Put("\tsqlx := \"SELECT ");
    e.out() += Columns(op.columns);
    e.Line(" \" +");
    e.Line("\t\t\"FROM `$table$` \" +");
    e.Put("\t\t\"");
    // A where of "age > ?" with a numeric status column named status gives "WHERE age > ? AND
    // `status` >= 0 ". With neither, the emitted line is just an empty literal, which keeps the
    // chain of + operators valid.
    if (!op.where.empty() || v.numericStatus) {
      e.out() += fmt::format("WHERE {} ", op.where);
      if (v.numericStatus) e.out() += fmt::format("{}`{}` >= 0 ", op.where.empty() ? "" : "AND ", StatusColumn(v));
    }
    e.Line("\" +");
    if (!op.orderBy.empty()) e.Set("orderBy", orderBy(v, op)).Line("\t\t\"ORDER BY $orderBy$ \" +");
    e.Para("\t\t\"limit ? offset ?\"");
    e.Para("\tvar args []any");
    // Has to precede the append below, which names these variables next to the method's
    // parameters.
    constants(e, op);
    e.Line();
    e.Put("\targs = append(args, ");
    // Passes all where attributes, constants included, since each comparison is a "?" in the SQL.
    // ReadNamed gave them distinct variable names, so comparing Age twice passes age and age2 in
    // where order.
    stub::AttrsVariableNamePrintf(e.out(), op.whereAttributes);
    e.Para(")");
    pageBlock(e);
    e.Para("\trows, err := query(sqlx, args...)");
    queryError(e);
    e.Para("\tdefer rows.Close()");
    rowsLoop(e, v, op.columns);
  }
}

void Repository::modelGet(Emitter& e, const RepositoryViews& v) const {
  head(e, GetMethod(v));
  e.Put("\tsqlx := \"SELECT ");
  e.out() += Columns(v.viewColumns);
  e.Line(" \" +");
  e.Line("\t\t\"FROM `$table$` \" +");
  e.Put("\t\t\"WHERE ");
  // The condition and the queryRow arguments both come from primaryKeys, so a composite key binds
  // its values in the right order.
  stub::ColumnsWherePrintf(e.out(), v.primaryKeys);
  if (v.status) e.Set("status", StatusColumn(v)).Put(" AND `$status$` >= 0");
  e.Para("\"");
  e.Put("\trow := queryRow(sqlx, ");
  stub::AttrsVariableNamePrintf(e.out(), v.primaryKeys);
  e.Para(")");
  rowTail(e, v, v.viewColumns);
}

void Repository::tagQueryRow(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const NamedOperation& op : v.queryRows) {
    if (!first) e.Line();
    first = false;
    head(e, QueryRowMethod(v, op));
    e.Put("\tsqlx := \"SELECT ");
    e.out() += Columns(op.columns);
    e.Line(" \" +");
    e.Line("\t\t\"FROM `$table$` \" +");
    e.Put("\t\t\"");
    if (!op.where.empty() || v.numericStatus) {
      e.out() += fmt::format("WHERE {} ", op.where);
      if (v.numericStatus) {
        // The trailing space is needed only when an ORDER BY literal is joined on after it.
        e.out() += fmt::format("{}`{}` >= 0{}", op.where.empty() ? "" : "AND ", StatusColumn(v),
                               op.orderBy.empty() ? "" : " ");
      }
    }
    e.Put("\"");
    // No limit follows here, so the + that continues the Go string is written only when an
    // ordering comes next; a dangling one would not compile.
    if (!op.orderBy.empty()) e.Line(" +").Set("orderBy", orderBy(v, op)).Put("\t\t\"ORDER BY $orderBy$ \"");
    e.Para("");
    if (!op.constants.empty()) {
      constants(e, op);
      e.Line();
    }
    e.Put("\trow := queryRow(sqlx, ");
    stub::AttrsVariableNamePrintf(e.out(), op.whereAttributes);
    e.Para(")");
    rowTail(e, v, op.columns);
  }
}

void Repository::modelTryParse(Emitter& e) const {
  e.Line("// tryParse return columnName, attributeValue, error");
  e.Para("func (r *$Model$Repository) tryParse(key string, val string) (string, any, error) {");
  // The key is resolved first because its attribute type decides how the text value is parsed.
  e.Para("\tcolumnName, _, attributeType, err := r.tryParseKey(key)");
  e.Line("\tif err != nil {");
  e.Line("\t\treturn \"\", nil, err");
  e.Para("\t}");
  e.Para("\tv, err := utils.TryParse(val, attributeType)");
  e.Line("\tif err != nil {");
  e.Line("\t\treturn \"\", nil, err");
  e.Para("\t}");
  e.Line("\treturn columnName, v, nil");
  e.Line("}");
}

// Filters and orderings name a column by its attribute name or its camel
// form; anything else is invalid input.
void Repository::modelTryParseKey(Emitter& e, const RepositoryViews& v) const {
  e.Line("// tryParseKey return columnName, attributeName, attributeType, error");
  e.Para("func (r *$Model$Repository) tryParseKey(key string) (string, string, string, error) {");
  e.Line("\tswitch key {");
  // Built from the view columns, so a table column left out of the list query cannot be filtered
  // or ordered by either; its name falls to the default case.
  for (const model::Attribute& c : v.viewColumns) {
    e.Set("attrCamel", c.VariableName()).Set("attr", c.AttributeName);
    e.Set("column", c.ColumnName()).Set("type", c.AttributeType);
    e.Line("\tcase \"$attrCamel$\", \"$attr$\":");
    e.Line("\t\treturn \"$column$\", \"$attr$\", \"$type$\", nil");
  }
  e.Line("\tdefault:");
  e.Line("\t\treturn \"\", \"\", \"\", web.ErrInvalid");
  e.Line("\t}");
  e.Line("}");
}

// Expects page, pageSize and args in the emitted method. The size is settled before the offset is
// computed from it: page 3 of size 20 gives offset 40, while page 1, 0 or a negative page gives 0.
// The size is appended before the offset to match "limit ? offset ?".
void Repository::pageBlock(Emitter& e) const {
  e.Line("\tif pageSize > _maxPageSize {");
  e.Line("\t\tpageSize = _maxPageSize");
  e.Line("\t} else if pageSize <= 0 {");
  e.Line("\t\tpageSize = _pageSize");
  e.Para("\t}");
  e.Para("\toffset := 0");
  e.Line("\tif page > 1 {");
  e.Line("\t\toffset = (page - 1) * pageSize");
  e.Para("\t}");
  e.Para("\targs = append(args, pageSize, offset)");
}

void Repository::queryError(Emitter& e) const {
  e.Line("\tif err != nil {");
  e.Line("\t\treturn nil, err");
  e.Para("\t}");
}

// Scans every row into a record appended to the model's collection.
void Repository::rowsLoop(Emitter& e, const RepositoryViews& v, const AttributeCollection& scan) const {
  if (withoutPool) {
    e.Para("\t$pluralVariable$ := model.New$plural$()");
  } else {
    // Uses pageSize as already bounded by pageBlock, which therefore has to be emitted earlier in
    // the method.
    e.Para("\t$pluralVariable$ := model.Create$plural$(pageSize)");
  }
  e.Para("\tfor rows.Next() {");
  if (withoutPool) {
    e.Para("\t\t$camel$ := model.New$Model$()");
  } else {
    e.Para("\t\t$camel$ := model.Create$Model$()");
  }
  e.Put("\t\terr := rows.Scan(");
  // Scan matches by position, so the collection passed as scan must be the one whose columns were
  // written into the SELECT.
  stub::AttrsScanPrintf(e.out(), v.camel, scan);
  e.Para(")");
  e.Line("\t\tif err != nil {");
  // On failure neither the record nor the collection reaches the caller, so pooled ones are
  // released here.
  if (!withoutPool) {
    e.Line("\t\t\t$camel$.Release()");
    e.Line("\t\t\t$pluralVariable$.Release()");
  }
  e.Line("\t\t\treturn nil, err");
  e.Para("\t\t}");
  e.Line("\t\t*$pluralVariable$ = append(*$pluralVariable$, *$camel$)");
  e.Para("\t}");
  // Next also returns false when iteration breaks off, and rows.Err() is what tells that from a
  // normal end. No rows at all gives an empty collection without an error, unlike rowTail.
  e.Line("\treturn $pluralVariable$, rows.Err()");
  e.Line("}");
}

// Scans the one row into a record; no row is the framework's not-found.
void Repository::rowTail(Emitter& e, const RepositoryViews& v, const AttributeCollection& scan) const {
  if (withoutPool) {
    e.Para("\t$camel$ := model.New$Model$()");
  } else {
    e.Para("\t$camel$ := model.Create$Model$()");
  }
  e.Put("\terr := row.Scan(");
  stub::AttrsScanPrintf(e.out(), v.camel, scan);
  e.Para(")");
  e.Line("\tif err != nil {");
  // Released before the error is told apart, so both the not-found and the plain error return are
  // covered.
  if (!withoutPool) e.Line("\t\t$camel$.Release()");
  e.Line("\t\tif err == sql.ErrNoRows {");
  e.Line("\t\t\treturn nil, web.ErrNotFound");
  e.Line("\t\t}");
  e.Line("\t\treturn nil, err");
  e.Para("\t}");
  e.Line("\treturn $camel$, nil");
  e.Line("}");
}

// A variable per constant of a named query or delete.
void Repository::constants(Emitter& e, const NamedOperation& op) const {
  for (const Constant& c : op.constants) {
    // A text attribute compared with bob yields a quoted "bob", a number stays as written. The
    // false asks for the variable form, where now stays now() even for a plain time.Time.
    e.Set("var", c.attribute.VariableName()).Set("value", ConstantLiteral(c.attribute, c.value, false));
    e.Line("\t$var$ := $value$");
  }
}

// The ordering of a named query, translated now against the table
// columns. Reading the views refused every ordering that does not
// translate; should one slip through, it is logged and left out.
std::string Repository::orderBy(const RepositoryViews& v, const NamedOperation& op) const {
  std::string sql;
  base::Error err = utils::SqlOrderBy(op.orderBy, sql, "", [&](std::string_view key) -> base::Result<utils::OrderKey> {
    // Searches the table columns, not the view columns as tryParseKey does, so a named query may
    // order by a column that the list query leaves out.
    for (const model::Attribute& c : v.tableColumns) {
      if (c.VariableName() == key || c.AttributeName == key) {
        return utils::OrderKey{c.ColumnName(), c.AttributeName, c.AttributeType};
      }
    }
    return base::Errorf("'{}.{}' not exists", v.camel, key);
  });
  if (err) base::Log().Printf("err: {}", err);
  return sql;
}

}  // namespace code
