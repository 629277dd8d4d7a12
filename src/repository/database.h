// The process-wide database handles: one pool for writes and DDL and a list
// of pools for queries, opened once from the configuration's database
// section. Pools keep no idle connections, so every statement outside a
// transaction opens a connection of its own. Only the schema tools and the
// local web service use them, through the runners below.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "config/config.h"
#include "sqldb/db.h"

namespace repository {

// Opens the write pool, then the read pools, on the first call; the first
// error is returned. Later calls do nothing and return no error.
base::Error Init(const config::DatabaseCluster& cluster);

// Closes the write pool and then every read pool that was opened; the error
// of the last close that failed.
base::Error Close();

base::Result<std::shared_ptr<sqldb::DB>> openWriteDatabase(const config::DatabaseCluster& cluster);
base::Result<std::vector<std::shared_ptr<sqldb::DB>>> openReadDatabases(const config::DatabaseCluster& cluster);

// The connection string of `host` for the cluster's schema; the host's own
// account when both its parts are set, else the cluster's.
std::string databaseDSN(const config::DatabaseCluster& cluster, const config::DatabaseHost& host);

// A query on one read pool (chosen at random when there are several).
base::Result<sqldb::Rows> query(std::string_view statement, const sqldb::Args& args = {});
// A statement on the write pool.
base::Result<sqldb::ExecResult> exec(std::string_view statement, const sqldb::Args& args = {});
// A transaction on the write pool.
base::Result<sqldb::Tx> begin();
// A statement inside `tx`.
base::Result<sqldb::ExecResult> txExec(sqldb::Tx& tx, std::string_view statement, const sqldb::Args& args = {});
// Statements without arguments inside `tx`, in order, many to a round trip
// where the driver can; stops at the first failure, which is then the
// failure of statements[*done] and logged as txExec logs it.
base::Error txExecBatch(sqldb::Tx& tx, const std::vector<std::string_view>& statements, size_t* done);

}  // namespace repository
