// The table records: a database schema as plain values, built from models,
// read from the live database, turned into DDL and stored in create.json.
// Names are compared exactly, byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/collection.h"

namespace model {

struct Column {
  std::string ColumnName;
  std::string DataType;      // full type text: "int(10) unsigned", "varchar(255)"
  std::string DefaultValue;  // empty when there is none
  bool PrimaryKey = false;
  bool NotNull = false;
  bool AutoIncrement = false;
  std::string Comment;
  // The names the column had before ("@RenamedFrom"): a migration renames
  // the first one the live table still has. Only models set it.
  std::vector<std::string> RenamedFrom = {};
  // As the live schema reports them (empty for types without); the schema
  // file keeps them in DataType where a model names them. (The members
  // added last have initialisers, so records listed without them are
  // still whole.)
  std::string CharacterSet = {};
  std::string Collation = {};
};

// One record per referencing column: a key over two columns is two records
// with the same name.
struct ForeignKey {
  std::string ForeignKeyName;
  std::string ColumnName;
  std::string RefTableName;
  std::string RefColumnName;
};

struct KeyColumn {
  std::string ColumnName;
};

class KeyColumnCollection : public Collection<KeyColumn, KeyColumnCollection> {
 public:
  using Collection::Collection;
  bool Less(int i, int j) const { return (*this)[i].ColumnName < (*this)[j].ColumnName; }
};

// A secondary index (never the primary key); columns in key order.
struct Index {
  std::string IndexName;
  bool Unique = false;
  KeyColumnCollection Columns;
};

class ColumnCollection : public Collection<Column, ColumnCollection> {
 public:
  using Collection::Collection;
  bool Less(int i, int j) const { return (*this)[i].ColumnName < (*this)[j].ColumnName; }
  bool Exists(std::string_view name) const { return Column(name).has_value(); }
  // A copy of the first column with that name.
  std::optional<model::Column> Column(std::string_view name) const;
  ColumnCollection NameFilter(const std::vector<std::string>& names) const;
};

class ForeignKeyCollection : public Collection<ForeignKey, ForeignKeyCollection> {
 public:
  using Collection::Collection;
  bool Less(int i, int j) const { return (*this)[i].ForeignKeyName < (*this)[j].ForeignKeyName; }
  bool Exists(std::string_view name) const { return ForeignKey(name).has_value(); }
  std::optional<model::ForeignKey> ForeignKey(std::string_view name) const;
  ForeignKeyCollection NameFilter(const std::vector<std::string>& names) const;
  // True when some foreign key references `table_name`.
  bool Ref(std::string_view table_name) const;
};

class IndexCollection : public Collection<Index, IndexCollection> {
 public:
  using Collection::Collection;
  bool Less(int i, int j) const { return (*this)[i].IndexName < (*this)[j].IndexName; }
  bool Exists(std::string_view name) const { return Index(name).has_value(); }
  std::optional<model::Index> Index(std::string_view name) const;
  IndexCollection NameFilter(const std::vector<std::string>& names) const;
};

struct Table {
  std::string TableName;
  std::string TableType;  // "BASE TABLE"; not part of create.json
  std::string Comment;
  std::string Collation;  // the live table's default; not part of create.json
  ColumnCollection Columns;  // in ordinal order
  ForeignKeyCollection ForeignKeys;
  IndexCollection Indexes;

  // The primary-key columns, in column order.
  ColumnCollection PrimaryKeys() const;
};

class TableCollection : public Collection<Table, TableCollection> {
 public:
  using Collection::Collection;
  // True when table i references table j.
  bool Less(int i, int j) const;
  bool Exists(std::string_view name) const;
  TableCollection NameFilter(const std::vector<std::string>& names) const;
  // A new list in dependency order: each table after the tables it
  // references (see model/order.h for cycles and self-references).
  TableCollection Sort() const;
  TableCollection Reverse() const;
};

// A key or index name within MySQL's limit: one longer than 64 bytes is cut
// to its first 63.
std::string LimitKeyName(std::string name);

}  // namespace model
