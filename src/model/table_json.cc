/*
 * Converts table collections to JSON and back. Writing nests one function per record type through
 * List. Decoding mirrors it: DecodeList walks an array and hands each element to the decoder for
 * its type, which calls DecodeList again for the lists inside tables and indexes. Errors are
 * returned as values, and the first one stops the decoding and passes up through the callers.
 * Table type, table collation and a column's character set and collation are not written, so a
 * decoded record has them empty.
 */
#include "model/table_json.h"

#include <fmt/core.h>

#include "utils/json_fields.h"

namespace model {
namespace {

using utils::Json;
using utils::JsonFields;

// "renamedFrom" is written only where a model declares a rename, so the
// files of projects that never rename stay as they were.
Json ColumnJson(const Column& c) {
  Json out{{"columnName", c.ColumnName}, {"dataType", c.DataType},   {"defaultValue", c.DefaultValue},
           {"primaryKey", c.PrimaryKey}, {"notNull", c.NotNull},     {"autoIncrement", c.AutoIncrement},
           {"comment", c.Comment}};
  // DecodeNames accepts the missing member as an empty list, so leaving it out loses nothing.
  if (!c.RenamedFrom.empty()) out["renamedFrom"] = c.RenamedFrom;
  return out;
}

Json ForeignKeyJson(const ForeignKey& f) {
  return Json{{"foreignKeyName", f.ForeignKeyName},
              {"columnName", f.ColumnName},
              {"refTableName", f.RefTableName},
              {"refColumnName", f.RefColumnName}};
}

// The keys of an index are capitalized, unlike those of tables, columns and foreign keys.
// DecodeIndex and DecodeKeyColumn look for the same spelling, so a change here has to be made
// there too.
Json IndexJson(const Index& x) {
  Json columns = Json::array();
  for (const KeyColumn& k : x.Columns) columns.push_back(Json{{"ColumnName", k.ColumnName}});
  // columns is not used again, so its array is moved into the result rather than copied.
  return Json{{"IndexName", x.IndexName}, {"Unique", x.Unique}, {"Columns", std::move(columns)}};
}

// The caller passes the function that converts one record, so the same loop serves every level; an
// empty collection gives [].
template <typename C, typename F>
Json List(const C& items, F one) {
  Json out = Json::array();
  for (const auto& item : items) out.push_back(one(item));
  return out;
}

// Decodes the array member `key` of `fields` element by element; a missing
// or null member leaves `out` empty.
template <typename C, typename F>
base::Error DecodeList(const Json* value, const std::string& path, std::string_view type, C& out, F decode) {
  // Copies of a collection share one list, so a new collection is assigned: emptying the old list
  // in place would also empty it for its other holders.
  out = C();
  if (!value || value->is_null()) return {};
  if (!value->is_array()) return utils::JsonTypeError(*value, path, type);
  for (const Json& element : *value) {
    // A new item for each element keeps values from the previous one from carrying over.
    typename C::value_type item;
    // The element gets the path of the list itself, with no index added. After a failure out still
    // holds the elements decoded before it, so the caller has to check the error before using the
    // list.
    if (base::Error err = decode(element, path, item)) return err;
    out.Add(std::move(item));
  }
  return {};
}

base::Error DecodeNames(const Json* value, const std::string& path, std::vector<std::string>& out) {
  out.clear();
  if (!value) return {};
  // A null member is a type error here, whereas DecodeList takes null as an empty list.
  if (!value->is_array()) return utils::JsonTypeError(*value, path, "[]string");
  for (const Json& name : *value) {
    if (!name.is_string()) return utils::JsonTypeError(name, path, "string");
    out.push_back(name.get<std::string>());
  }
  return {};
}

base::Error DecodeColumn(const Json& v, const std::string& path, Column& c) {
  // The list names the same members as the reads below; keep the two in step, and ColumnJson with
  // them, when a member is added.
  JsonFields f(v, path, "model.Column",
               {"columnName", "dataType", "defaultValue", "primaryKey", "notNull", "autoIncrement", "comment",
                "renamedFrom"});
  base::Error err = f.error();
  // Each read runs only while err is empty, so the first failure is the one returned and the
  // members after it are left as they were. The other decoders chain their reads the same way.
  if (!err) err = f.Get("columnName", c.ColumnName);
  if (!err) err = f.Get("dataType", c.DataType);
  if (!err) err = f.Get("defaultValue", c.DefaultValue);
  if (!err) err = f.Get("primaryKey", c.PrimaryKey);
  if (!err) err = f.Get("notNull", c.NotNull);
  if (!err) err = f.Get("autoIncrement", c.AutoIncrement);
  if (!err) err = f.Get("comment", c.Comment);
  if (!err) err = DecodeNames(f.Find("renamedFrom"), f.Path("renamedFrom"), c.RenamedFrom);
  return err;
}

base::Error DecodeForeignKey(const Json& v, const std::string& path, ForeignKey& k) {
  JsonFields f(v, path, "model.ForeignKey", {"foreignKeyName", "columnName", "refTableName", "refColumnName"});
  base::Error err = f.error();
  if (!err) err = f.Get("foreignKeyName", k.ForeignKeyName);
  if (!err) err = f.Get("columnName", k.ColumnName);
  if (!err) err = f.Get("refTableName", k.RefTableName);
  if (!err) err = f.Get("refColumnName", k.RefColumnName);
  return err;
}

base::Error DecodeKeyColumn(const Json& v, const std::string& path, KeyColumn& k) {
  // A key column is an object with one member, as IndexJson writes it, not a bare string.
  JsonFields f(v, path, "model.KeyColumn", {"ColumnName"});
  base::Error err = f.error();
  if (!err) err = f.Get("ColumnName", k.ColumnName);
  return err;
}

base::Error DecodeIndex(const Json& v, const std::string& path, Index& x) {
  JsonFields f(v, path, "model.Index", {"IndexName", "Unique", "Columns"});
  base::Error err = f.error();
  if (!err) err = f.Get("IndexName", x.IndexName);
  if (!err) err = f.Get("Unique", x.Unique);
  if (!err)
    err = DecodeList(f.Find("Columns"), f.Path("Columns"), "model.KeyColumnCollection", x.Columns, DecodeKeyColumn);
  return err;
}

base::Error DecodeTable(const Json& v, const std::string& path, Table& t) {
  JsonFields f(v, path, "model.Table", {"tableName", "comment", "columns", "foreignKeys", "indexes"});
  base::Error err = f.error();
  if (!err) err = f.Get("tableName", t.TableName);
  if (!err) err = f.Get("comment", t.Comment);
  if (!err) err = DecodeList(f.Find("columns"), f.Path("columns"), "model.ColumnCollection", t.Columns, DecodeColumn);
  if (!err)
    err = DecodeList(f.Find("foreignKeys"), f.Path("foreignKeys"), "model.ForeignKeyCollection", t.ForeignKeys,
                     DecodeForeignKey);
  if (!err)
    err = DecodeList(f.Find("indexes"), f.Path("indexes"), "model.IndexCollection", t.Indexes, DecodeIndex);
  return err;
}

}  // namespace

Json TablesJson(const TableCollection& tables) {
  // Tables are written in collection order; a caller that wants dependency order has to call Sort
  // first.
  return List(tables, [](const Table& t) {
    return Json{{"tableName", t.TableName},
                {"comment", t.Comment},
                {"columns", List(t.Columns, ColumnJson)},
                {"foreignKeys", List(t.ForeignKeys, ForeignKeyJson)},
                {"indexes", List(t.Indexes, IndexJson)}};
  });
}

base::Error DecodeTables(const Json& value, TableCollection& tables) {
  // The top level is decoded like any inner list: null gives an empty collection and any other
  // value that is not an array is a type error. "Table" is the root path handed down to the
  // decoders.
  return DecodeList(&value, "Table", "model.TableCollection", tables, DecodeTable);
}

}  // namespace model
