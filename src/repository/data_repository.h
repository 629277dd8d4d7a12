// The database tool behind the `db` command: schema files from the models,
// migration of the live schema to them, dropping every table, creating the
// schema and its account, and running SQL files. Paths are relative to the
// project directory; the configuration and the handles of database.h are
// loaded before any operation runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "model/auth.h"
#include "model/table.h"
#include "stub/ddl.h"
#include "web/client.h"

namespace repository {

struct MigrateOptions {
  bool verbose = false;  // print each statement as it runs
  bool force = false;    // run statements that can lose data
};

// One statement of a migration and what it does to the live table.
struct MigrationStep {
  std::string table;
  std::string text;                         // without an ALGORITHM clause
  std::optional<stub::Algorithm> algorithm;  // none for CREATE TABLE
  std::vector<std::string> losses;          // in the rows there are now: "what: N rows ..."
  int64_t tableRows = 0;                    // the server's estimate, for a copy
};

class DataRepository {
 public:
  // Drops every live table, each before the tables it references.
  base::Error Clean() const;
  // Writes database/<driver>/create.json from the models.
  base::Error CreateJson() const;
  // Creates the schema and the application's account (allowed from `addr`)
  // as the administrator `username`.
  base::Error CreateSchema(const std::string& username, const std::string& password, const std::string& addr) const;
  // Writes database/<driver>/create.sql from the models.
  base::Error CreateSql() const;
  // Runs the SQL files named by `keys` in one transaction.
  base::Error Exec(const std::vector<std::string>& keys) const;
  // Brings the live schema to the tables of create.json. Refuses, changing
  // nothing, when a statement can lose values the tables hold, unless forced.
  base::Error Migrate(const MigrateOptions& options = {}) const;
  // Prints the statements Migrate would run as an SQL script, with what each
  // can lose and which copy a table; changes nothing.
  base::Error Plan() const;
  // Asks the token-verification service of the configuration for the user
  // behind `accessToken`, on `loop` and by `deadline`, and tells `handler`
  // the answer or its transport, status or decoding error.
  void GetAuthByAccessToken(const web::Loop& loop, web::ClientClock::time_point deadline,
                            const std::string& accessToken,
                            std::function<void(base::Result<model::Auth>)> handler) const;

  // The live schema, read from information_schema.
  base::Result<model::TableCollection> getTables() const;
  base::Result<model::ColumnCollection> getColumns(const std::string& table) const;
  base::Result<model::ForeignKeyCollection> getForeignKeys(const std::string& table) const;
  base::Result<model::IndexCollection> getIndexes(const std::string& table) const;
  base::Result<model::KeyColumnCollection> getIndexColumns(const std::string& table, const std::string& index) const;

  // The schema file create.json.
  base::Error readSchema(model::TableCollection& tables) const;
  base::Error writeSchema(const model::TableCollection& tables) const;

 private:
  // The entity models with a table name, in dependency order, as tables.
  base::Result<model::TableCollection> targetTables() const;
  // The statements of a migration, for the action named (in warnings).
  base::Result<std::vector<MigrationStep>> planMigration(std::string_view action) const;
  base::Error runMigration(const std::vector<MigrationStep>& steps, bool verbose) const;
};

// database/<driver>/create.json, relative to the project directory.
std::string SchemaFile();

// The process's DataRepository, made on the first call.
DataRepository& CreateDataRepository();

}  // namespace repository
