// MySQL data-definition text from table records: CREATE TABLE for a new
// table, ALTER TABLE that brings a live table to a target's shape (columns
// are added, changed or renamed as a model declares, never dropped), and the
// column comparison behind it. No table options are written, so a new table
// takes its schema's defaults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/table.h"

namespace stub {

// "CREATE TABLE `t` (\n  ...\n);\n".
std::string CreateTable(const model::Table& table);

// How the server runs an ALTER TABLE, cheapest first: in the table's
// metadata alone, in place (an index built, rows rebuilt while the table
// stays writable), or by copying the table while writes to it wait.
enum class Algorithm { kInstant, kInplace, kCopy };

// "INSTANT", "INPLACE", "COPY".
std::string_view AlgorithmName(Algorithm algorithm);

// Values a statement can lose: the live rows that match `condition` (SQL
// over the live table's columns). Plans say "what: N rows ROWS; HINT".
struct Loss {
  std::string what;       // "`member`.`name` varchar(255) to varchar(64)"
  std::string rows;       // "longer than 64 characters"
  std::string condition;  // "CHAR_LENGTH(`name`) > 64"
  std::string hint;       // what to write instead, when there is a better way
};

struct AlterStatement {
  std::string text;  // "ALTER TABLE `t` \n  clause,\n  clause", no ";"
  Algorithm algorithm = Algorithm::kInstant;  // the cheapest MariaDB offers for every clause
  std::vector<Loss> losses;
};

// The statements that bring `current` to the shape of `target`: none when
// it has it already. A target column whose RenamedFrom names a live column
// (its name, or the snake form of a field name) takes that column over with
// its data, and its keys and indexes with it. A foreign key that keeps its name but changes is dropped by a
// statement of its own first: the server cannot drop and add a constraint
// of the same name in one statement.
std::vector<AlterStatement> AlterTable(const model::Table& target, const model::Table& current);

// The texts of AlterTable.
std::vector<std::string> UpdateTableStatements(const model::Table& target, const model::Table& current);

// `text` asking the server for `algorithm`; a copy is asked for by naming
// none, so that a server able to do better still does.
std::string WithAlgorithm(const std::string& text, Algorithm algorithm);

// The same statements as one text, joined by ";\n" (empty when none).
std::string UpdateTable(const model::Table& target, const model::Table& current);

// Builder steps, each appending to `out`.
void createColumn(const model::Column& column, std::string& out);
void createPrimaryKeys(const model::ColumnCollection& columns, std::string& out);
void createIndexes(const model::IndexCollection& indexes, std::string& out);
void createForeignKeys(const model::ForeignKeyCollection& foreignKeys, std::string& out);

// True when `a` needs no change to become `b` (nullptr: absent; two absent
// columns are equal). Types compare as the server stores them (see
// column_type.h); primary-key membership and former names are not compared.
bool compareColumn(const model::Column* a, const model::Column* b);

}  // namespace stub
