// MySQL data-definition text from table records: CREATE TABLE for a new
// table, ALTER TABLE that brings a live table to a target's shape (columns
// are added or changed, never dropped), and the column comparison behind it.
// No table options are written, so a new table takes its schema's defaults.
#pragma once

#include <string>
#include <vector>

#include "model/table.h"

namespace stub {

// "CREATE TABLE `t` (\n  ...\n);\n".
std::string CreateTable(const model::Table& table);

// The statements that bring `current` to the shape of `target`: none when
// it has it already, else "ALTER TABLE `t` \n  clause,\n  clause" without a
// final ";". A foreign key that keeps its name but changes is dropped by a
// statement of its own first: the server cannot drop and add a constraint
// of the same name in one statement.
std::vector<std::string> UpdateTableStatements(const model::Table& target, const model::Table& current);

// The same statements as one text, joined by ";\n" (empty when none).
std::string UpdateTable(const model::Table& target, const model::Table& current);

// Builder steps, each appending to `out`.
void createColumn(const model::Column& column, std::string& out);
void createPrimaryKeys(const model::ColumnCollection& columns, std::string& out);
void createIndexes(const model::IndexCollection& indexes, std::string& out);
void createForeignKeys(const model::ForeignKeyCollection& foreignKeys, std::string& out);

// True when `a` needs no change to become `b` (nullptr: absent; two absent
// columns are equal). Primary-key membership is not compared.
bool compareColumn(const model::Column* a, const model::Column* b);

}  // namespace stub
