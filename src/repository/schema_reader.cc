// Reading the live schema from information_schema into table records. Every
// query runs on a read database with the configured schema name as its
// first argument.
#include <string>
#include <string_view>

#include "config/config.h"
#include "repository/data_repository.h"
#include "repository/database.h"

namespace repository {
namespace {

const char kTablesQuery[] =
    "SELECT TABLE_NAME, TABLE_TYPE, TABLE_COMMENT, IFNULL(TABLE_COLLATION, '') FROM information_schema.tables WHERE "
    "TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE'";

// The full type of every column, enum members included (their column name
// in its place would differ from every model's type and change the column
// on every migration), and its character set and collation.
const char kColumnsQuery[] =
    "SELECT\n\t\t\tCOLUMN_NAME,\n\t\tCOLUMN_TYPE AS DATA_TYPE,\n\t\tIF (IS_NULLABLE = 'YES', FALSE, TRUE) AS "
    "NOT_NULL,\n\t\tIFNULL(COLUMN_DEFAULT, '') AS DEFAULT_VALUE,\n\t\tIF (COLUMN_KEY = 'PRI', TRUE, FALSE) AS "
    "IS_PRIMARY_KEY,\n\t\tIF (EXTRA = 'auto_increment', TRUE, FALSE) AS IS_AUTO_INCREMENT,\n\t\tCOLUMN_COMMENT,\n\t\t"
    "IFNULL(CHARACTER_SET_NAME, '') AS CHARACTER_SET,\n\t\tIFNULL(COLLATION_NAME, '') AS COLLATION\n\t\tFROM\n\t\t\t"
    "information_schema.COLUMNS\n\t\tWHERE table_schema = ? AND table_name = ?\n\t\tORDER BY\n\t\t\tordinal_position";

const char kForeignKeysQuery[] =
    "SELECT\n\t\t\tconstraint_name AS foreign_key_name,\n\t\t\tcolumn_name AS column_name,\n\t\t\treferenced_table_name "
    "AS ref_table_name,\n\t\t\treferenced_column_name AS ref_column_name\n\t\tFROM "
    "information_schema.key_column_usage\n\t\tWHERE referenced_table_name IS NOT NULL AND table_schema = ? AND "
    "table_name = ?";

const char kIndexesQuery[] =
    "SELECT\n\t\t\tDISTINCT index_name,\n\t\t\tNOT non_unique AS is_unique\n\t\tFROM information_schema.statistics\n\t\t"
    "WHERE index_name <> 'PRIMARY' AND index_schema = ? AND table_name = ?";

const char kIndexColumnsQuery[] =
    "SELECT\n\t\t\tcolumn_name\n\t\tFROM information_schema.statistics\n\t\tWHERE index_schema = ? AND table_name = ? "
    "AND index_name = ?\n\t\tORDER BY seq_in_index";

// Runs `statement` and hands each row to `read` until it fails; the rows
// are closed on every way out, and their deferred error is returned last.
template <typename F>
base::Error EachRow(const char* statement, const sqldb::Args& args, F read) {
  base::Result<sqldb::Rows> rows = query(statement, args);
  if (!rows.ok()) return rows.error();
  while (rows->Next()) {
    if (base::Error err = read(*rows)) return err;
  }
  base::Error err = rows->Err();
  rows->Close();
  return err;
}

const std::string& Schema() { return config::Database().Database; }

// MariaDB reports a column default as SQL: a string literal quoted and
// escaped, and the bare word NULL for a nullable column without one; MySQL
// reports the value itself. Both are read as the value, the form the schema
// file holds, so a migration sees no change where there is none.
std::string DefaultValue(std::string_view reported) {
  if (reported == "NULL") return "";
  if (reported.size() < 2 || reported.front() != '\'' || reported.back() != '\'') return std::string(reported);
  std::string_view literal = reported.substr(1, reported.size() - 2);
  std::string value;
  for (size_t i = 0; i < literal.size(); ++i) {
    char c = literal[i];
    if (i + 1 < literal.size() && (c == '\'' || c == '\\')) {
      char next = literal[++i];
      if (c == '\\') {
        switch (next) {
          case '0': next = '\0'; break;
          case 'n': next = '\n'; break;
          case 'r': next = '\r'; break;
          case 't': next = '\t'; break;
          case 'b': next = '\b'; break;
          case 'Z': next = '\x1a'; break;
          default: break;
        }
      }
      c = next;
    }
    value += c;
  }
  return value;
}

}  // namespace

base::Result<model::TableCollection> DataRepository::getTables() const {
  model::TableCollection tables;
  base::Error err = EachRow(kTablesQuery, {Schema()}, [&](sqldb::Rows& rows) -> base::Error {
    model::Table t;
    if (base::Error e = rows.Scan(&t.TableName, &t.TableType, &t.Comment, &t.Collation)) return e;
    if (t.TableType != "BASE TABLE") return {};
    base::Result<model::ColumnCollection> columns = getColumns(t.TableName);
    if (!columns.ok()) return columns.error();
    t.Columns = std::move(*columns);
    base::Result<model::ForeignKeyCollection> keys = getForeignKeys(t.TableName);
    if (!keys.ok()) return keys.error();
    t.ForeignKeys = std::move(*keys);
    base::Result<model::IndexCollection> indexes = getIndexes(t.TableName);
    if (!indexes.ok()) return indexes.error();
    t.Indexes = std::move(*indexes);
    tables.Add(std::move(t));
    return {};
  });
  if (err) return err;
  return tables;
}

base::Result<model::ColumnCollection> DataRepository::getColumns(const std::string& table) const {
  model::ColumnCollection columns;
  base::Error err = EachRow(kColumnsQuery, {Schema(), table}, [&](sqldb::Rows& rows) -> base::Error {
    model::Column c;
    int64_t notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (base::Error e = rows.Scan(&c.ColumnName, &c.DataType, &notNull, &c.DefaultValue, &primaryKey,
                                  &autoIncrement, &c.Comment, &c.CharacterSet, &c.Collation))
      return e;
    c.DefaultValue = DefaultValue(c.DefaultValue);
    c.NotNull = notNull != 0;
    c.PrimaryKey = primaryKey != 0;
    c.AutoIncrement = autoIncrement != 0;
    columns.Add(std::move(c));
    return {};
  });
  if (err) return err;
  return columns;
}

base::Result<model::ForeignKeyCollection> DataRepository::getForeignKeys(const std::string& table) const {
  model::ForeignKeyCollection keys;
  base::Error err = EachRow(kForeignKeysQuery, {Schema(), table}, [&](sqldb::Rows& rows) -> base::Error {
    model::ForeignKey f;
    if (base::Error e = rows.Scan(&f.ForeignKeyName, &f.ColumnName, &f.RefTableName, &f.RefColumnName)) return e;
    keys.Add(std::move(f));
    return {};
  });
  if (err) return err;
  return keys;
}

base::Result<model::IndexCollection> DataRepository::getIndexes(const std::string& table) const {
  model::IndexCollection indexes;
  base::Error err = EachRow(kIndexesQuery, {Schema(), table}, [&](sqldb::Rows& rows) -> base::Error {
    model::Index x;
    int64_t unique = 0;
    if (base::Error e = rows.Scan(&x.IndexName, &unique)) return e;
    x.Unique = unique != 0;
    base::Result<model::KeyColumnCollection> columns = getIndexColumns(table, x.IndexName);
    if (!columns.ok()) return columns.error();
    x.Columns = std::move(*columns);
    indexes.Add(std::move(x));
    return {};
  });
  if (err) return err;
  return indexes;
}

base::Result<model::KeyColumnCollection> DataRepository::getIndexColumns(const std::string& table,
                                                                         const std::string& index) const {
  model::KeyColumnCollection columns;
  base::Error err = EachRow(kIndexColumnsQuery, {Schema(), table, index}, [&](sqldb::Rows& rows) -> base::Error {
    model::KeyColumn k;
    if (base::Error e = rows.Scan(&k.ColumnName)) return e;
    columns.Add(std::move(k));
    return {};
  });
  if (err) return err;
  return columns;
}

}  // namespace repository
