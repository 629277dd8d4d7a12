// The database tool behind the `db` command: schema files from the models,
// migration of the live schema to them, dropping every table, creating the
// schema and its account, and running SQL files. Paths are relative to the
// project directory; the configuration and the handles of database.h are
// loaded before any operation runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "model/auth.h"
#include "model/table.h"
#include "web/client.h"

namespace repository {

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
  // Brings the live schema to the tables of create.json.
  base::Error Migrate() const;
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
  base::Error execMigrate(const model::TableCollection& targets, const model::TableCollection& currents) const;
};

// The process's DataRepository, made on the first call.
DataRepository& CreateDataRepository();

}  // namespace repository
