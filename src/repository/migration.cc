// `db plan` and `db migrate`: the statements that bring the live schema to
// create.json, what each can lose in the rows the tables hold now, and which
// copy a table. A migration that can lose data runs only when forced; one
// whose tables already have the models' shape sends nothing.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "base/log.h"
#include "config/config.h"
#include "mysql/errors.h"
#include "repository/data_repository.h"
#include "repository/database.h"
#include "stub/ddl.h"
#include "utils/files.h"
#include "utils/sql_text.h"

namespace repository {
namespace {

void Print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// A schema file written before the last change of a model migrates to the
// old shape: said in one line, and the migration goes on with the file.
void WarnIfStale(std::string_view action, const std::string& schema) {
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(schema, ec);
  if (ec) return;
  for (const auto& entry : std::filesystem::directory_iterator("model", ec)) {
    if (entry.path().extension() != ".go") continue;
    const auto changed = std::filesystem::last_write_time(entry.path(), ec);
    if (!ec && changed > written) {
      base::Log().Printf("db {}: {} is older than {}; `fwkgen db json` writes it from the models", action, schema,
                         entry.path().string());
      return;
    }
  }
}

base::Result<int64_t> CountRows(const std::string& statement, const sqldb::Args& args = {}) {
  base::Result<sqldb::Rows> rows = query(statement, args);
  if (!rows.ok()) return rows.error();
  int64_t count = 0;
  base::Error err;
  if (rows->Next()) err = rows->Scan(&count);
  if (!err) err = rows->Err();
  rows->Close();
  if (err) return err;
  return count;
}

// "what: 3 rows longer than 64 characters (hint)".
std::string LossText(const stub::Loss& loss, int64_t rows) {
  std::string text = fmt::format("{}: {} {} {}", loss.what, rows, rows == 1 ? "row" : "rows", loss.rows);
  if (!loss.hint.empty()) text += " (" + loss.hint + ")";
  return text;
}

// The server could not run the statement with the algorithm asked for; a
// costlier one may still do.
bool AlgorithmRefused(const base::Error& err) {
  std::shared_ptr<const mysql::MySQLError> server = mysql::AsMySQLError(err);
  return server && (server->Number == 1845 || server->Number == 1846);
}

// A statement as a line of an SQL script.
std::string Script(const std::string& statement) { return statement.ends_with(";\n") ? statement : statement + ";\n"; }

std::string Comments(const MigrationStep& step) {
  std::string out;
  for (const std::string& loss : step.losses) out += "-- loses data: " + loss + "\n";
  if (step.algorithm == stub::Algorithm::kCopy) {
    out += fmt::format("-- copies {} (about {} rows); writes to it wait until the copy is done\n",
                       utils::SqlName(step.table), step.tableRows);
  }
  return out;
}

}  // namespace

base::Result<std::vector<MigrationStep>> DataRepository::planMigration(std::string_view action) const {
  const std::string schema = SchemaFile();
  if (!utils::FileExist(schema)) return base::Errorf("no schema file {}: run `fwkgen db json` first", schema);
  model::TableCollection targets;
  if (base::Error err = readSchema(targets)) return err;
  WarnIfStale(action, schema);
  base::Result<model::TableCollection> currents = getTables();
  if (!currents.ok()) return currents.error();

  std::vector<MigrationStep> steps;
  for (const model::Table& target : targets) {
    auto current = std::find_if(currents->begin(), currents->end(),
                                [&](const model::Table& t) { return t.TableName == target.TableName; });
    if (current == currents->end()) {
      steps.push_back(MigrationStep{target.TableName, stub::CreateTable(target), std::nullopt, {}, 0});
      continue;
    }
    for (stub::AlterStatement& alter : stub::AlterTable(target, *current)) {
      MigrationStep step{target.TableName, std::move(alter.text), alter.algorithm, {}, 0};
      // Losses are counted in the rows there are: a change that would cut
      // values no row holds loses nothing.
      for (const stub::Loss& loss : alter.losses) {
        base::Result<int64_t> rows =
            CountRows("SELECT COUNT(*) FROM " + utils::SqlName(target.TableName) + " WHERE " + loss.condition);
        if (!rows.ok()) return rows.error();
        if (*rows > 0) step.losses.push_back(LossText(loss, *rows));
      }
      if (step.algorithm == stub::Algorithm::kCopy) {
        base::Result<int64_t> rows = CountRows(
            "SELECT IFNULL(TABLE_ROWS, 0) FROM information_schema.tables WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
            {config::Database().Database, target.TableName});
        if (!rows.ok()) return rows.error();
        step.tableRows = *rows;
      }
      steps.push_back(std::move(step));
    }
  }
  return steps;
}

base::Error DataRepository::Plan() const {
  base::Result<std::vector<MigrationStep>> steps = planMigration("plan");
  if (!steps.ok()) return steps.error();
  if (steps->empty()) {
    Print("-- nothing to change\n");
    return {};
  }
  for (const MigrationStep& step : *steps) {
    Print(Comments(step) + Script(step.algorithm ? stub::WithAlgorithm(step.text, *step.algorithm) : step.text));
  }
  return {};
}

base::Error DataRepository::Migrate(const MigrateOptions& options) const {
  base::Result<std::vector<MigrationStep>> steps = planMigration("migrate");
  if (!steps.ok()) return steps.error();
  std::string losses;
  for (const MigrationStep& step : *steps)
    for (const std::string& loss : step.losses) losses += (losses.empty() ? "" : "; ") + loss;
  if (!losses.empty() && !options.force) {
    return base::Errorf(
        "migrate can lose data and changed nothing: {}; `fwkgen db plan` shows the statements, `fwkgen db -f migrate` "
        "runs them anyway",
        losses);
  }
  return runMigration(*steps, options.verbose);
}

base::Error DataRepository::runMigration(const std::vector<MigrationStep>& steps, bool verbose) const {
  base::Result<sqldb::Tx> tx = begin();
  if (!tx.ok()) return tx.error();
  for (const MigrationStep& step : steps) {
    if (verbose) Print(Comments(step));
    // Each algorithm the server refuses gives way to the next costlier one;
    // a copy is always possible.
    for (stub::Algorithm algorithm = step.algorithm.value_or(stub::Algorithm::kCopy);;
         algorithm = static_cast<stub::Algorithm>(static_cast<int>(algorithm) + 1)) {
      const std::string statement = step.algorithm ? stub::WithAlgorithm(step.text, algorithm) : step.text;
      if (verbose) Print(Script(statement));
      base::Result<sqldb::ExecResult> r = txExec(*tx, statement);
      if (r.ok()) break;
      if (algorithm != stub::Algorithm::kCopy && AlgorithmRefused(r.error())) {
        if (verbose) Print(fmt::format("-- refused: {}\n", r.error()));
        continue;
      }
      tx->Rollback();
      return base::Errorf("err({}) sqlx({})", r.error(), statement);
    }
  }
  return tx->Commit();
}

}  // namespace repository
