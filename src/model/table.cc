/*
 * Implements the lookups, filters and ordering of the table records. Single lookups return a copy
 * of the first record whose name matches, and name filters keep collection order whatever the
 * order of the names asked for. Sort turns the references between tables into index lists, passes
 * them to DependencyOrder and copies the tables in the order it returns.
 */
#include "model/table.h"

#include <algorithm>

#include "model/order.h"

namespace model {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// key is a pointer to the member holding the name, which lets one scan serve columns, foreign keys
// and indexes.
template <typename C, typename T = typename C::value_type, typename Key>
std::optional<T> FindFirst(const C& items, std::string_view name, Key key) {
  for (const T& item : items)
    if (item.*key == name) return item;
  return std::nullopt;
}

}  // namespace

std::optional<Column> ColumnCollection::Column(std::string_view name) const {
  return FindFirst(*this, name, &model::Column::ColumnName);
}

ColumnCollection ColumnCollection::NameFilter(const std::vector<std::string>& names) const {
  return Filter([&](const model::Column& c) { return Contains(names, c.ColumnName); });
}

// A key over two columns has two records under one name: this returns the first, while NameFilter
// returns both.
std::optional<ForeignKey> ForeignKeyCollection::ForeignKey(std::string_view name) const {
  return FindFirst(*this, name, &model::ForeignKey::ForeignKeyName);
}

ForeignKeyCollection ForeignKeyCollection::NameFilter(const std::vector<std::string>& names) const {
  return Filter([&](const model::ForeignKey& f) { return Contains(names, f.ForeignKeyName); });
}

bool ForeignKeyCollection::Ref(std::string_view table_name) const {
  return std::any_of(begin(), end(), [&](const model::ForeignKey& f) { return f.RefTableName == table_name; });
}

std::optional<Index> IndexCollection::Index(std::string_view name) const {
  return FindFirst(*this, name, &model::Index::IndexName);
}

IndexCollection IndexCollection::NameFilter(const std::vector<std::string>& names) const {
  return Filter([&](const model::Index& x) { return Contains(names, x.IndexName); });
}

ColumnCollection Table::PrimaryKeys() const {
  return Columns.Filter([](const Column& c) { return c.PrimaryKey; });
}

// This is a reference test, not an ordering: two tables that reference each other are each Less
// than the other, and a self-referencing table is Less than itself. It must not be used as a
// std::sort comparator.
bool TableCollection::Less(int i, int j) const { return (*this)[i].ForeignKeys.Ref((*this)[j].TableName); }

bool TableCollection::Exists(std::string_view name) const {
  return std::any_of(begin(), end(), [&](const Table& t) { return t.TableName == name; });
}

TableCollection TableCollection::NameFilter(const std::vector<std::string>& names) const {
  return Filter([&](const Table& t) { return Contains(names, t.TableName); });
}

TableCollection TableCollection::Sort() const {
  const size_t n = size();
  // With orders at 0 referencing users at 1, refers is {{1}, {}} and the order comes back as 1, 0,
  // so users goes first. A referenced table that is not in this collection adds no entry.
  std::vector<std::vector<size_t>> refers(n);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      if (Less(static_cast<int>(i), static_cast<int>(j))) refers[i].push_back(j);
  std::vector<Table> out;
  out.reserve(n);
  for (size_t i : DependencyOrder(refers)) out.push_back((*this)[i]);
  return TableCollection(std::move(out));
}

TableCollection TableCollection::Reverse() const {
  return TableCollection(std::vector<Table>(items().rbegin(), items().rend()));
}

std::string LimitKeyName(std::string name) {
  // A name of exactly 64 bytes passes unchanged; one of 65 comes out with 63.
  if (name.size() > 64) name.resize(63);
  return name;
}

}  // namespace model
