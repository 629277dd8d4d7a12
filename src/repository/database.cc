/*
 * Holds the process's database pools and runs statements on them: queries go to the read pools,
 * everything else to the write pool. Init fills the shared handles once, and until then the
 * runners answer with a not-open error instead of touching a pool. begin hands out a transaction,
 * which the caller passes to txExec or txExecBatch and ends itself. In debug mode a failed
 * statement is logged; its error goes back to the caller either way.
 */
#include "repository/database.h"

#include <mutex>
#include <random>

#include <fmt/core.h>

#include "base/log.h"
#include "base/url_escape.h"

namespace repository {
namespace {

struct Handles {
  std::shared_ptr<sqldb::DB> write;
  std::vector<std::shared_ptr<sqldb::DB>> read;
};

Handles& Databases() {
  static Handles handles;
  return handles;
}

// Failed statements are logged when the application is in debug mode.
bool Debug() { return config::App().AppDebug; }

// "[a b c]": the arguments in their plain text form.
std::string ArgsText(const sqldb::Args& args) {
  std::string out = "[";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ' ';
    out += sqldb::ToString(args[i].value);
  }
  return out + "]";
}

base::Result<std::shared_ptr<sqldb::DB>> OpenPool(const config::DatabaseCluster& cluster,
                                                  const config::DatabaseHost& host) {
  base::Result<std::shared_ptr<sqldb::DB>> db = sqldb::Open(cluster.Driver, databaseDSN(cluster, host));
  if (!db.ok()) return db.error();
  (*db)->SetMaxIdleConns(0);
  return db;
}

// The list must not be empty, since front() on an empty vector is undefined; query checks that
// first. With several pools the draw runs under a lock, because it changes generator state that
// all threads share.
const std::shared_ptr<sqldb::DB>& ReadDatabase() {
  const std::vector<std::shared_ptr<sqldb::DB>>& read = Databases().read;
  if (read.size() <= 1) return read.front();
  static std::mutex mu;
  static std::mt19937_64 prng{std::random_device{}()};
  std::lock_guard<std::mutex> lock(mu);
  return read[std::uniform_int_distribution<size_t>(0, read.size() - 1)(prng)];
}

base::Error NotOpen() { return base::Error("repository: database is not open"); }

}  // namespace

std::string databaseDSN(const config::DatabaseCluster& cluster, const config::DatabaseHost& host) {
  // The account is taken as a pair: a host with a username but an empty password uses the
  // cluster's username and password, never a mix of the two.
  const bool own = !host.Username.empty() && !host.Password.empty();
  // The schema name and character set are escaped so that neither can end
  // its part of the string or add connection parameters.
  return fmt::format("{}:{}@tcp({}:{})/{}?charset={}&parseTime=true", own ? host.Username : cluster.Username,
                     own ? host.Password : cluster.Password, host.Host, host.Port, base::PathEscape(cluster.Database),
                     base::QueryEscape(cluster.Charset));
}

base::Result<std::shared_ptr<sqldb::DB>> openWriteDatabase(const config::DatabaseCluster& cluster) {
  return OpenPool(cluster, cluster.Write);
}

base::Result<std::vector<std::shared_ptr<sqldb::DB>>> openReadDatabases(const config::DatabaseCluster& cluster) {
  std::vector<std::shared_ptr<sqldb::DB>> pools;
  for (const config::DatabaseHost& host : cluster.Read) {
    base::Result<std::shared_ptr<sqldb::DB>> db = OpenPool(cluster, host);
    if (!db.ok()) {
      // One failing host fails the whole list, so the pools opened before it are closed here; the
      // caller never receives them.
      for (auto& opened : pools) opened->Close();
      return db.error();
    }
    pools.push_back(std::move(*db));
  }
  return pools;
}

base::Error Init(const config::DatabaseCluster& cluster) {
  // A failed first call also uses up the flag, because the lambda returns normally, so Init does
  // not try again.
  static std::once_flag once;
  base::Error err;
  std::call_once(once, [&] {
    // Otherwise the driver registry would answer with an unknown driver "".
    if (cluster.Driver.empty()) {
      err = base::Error("config.json: the \"database\" section has no \"driver\" key (\"mysql\")");
      return;
    }
    base::Result<std::shared_ptr<sqldb::DB>> write = openWriteDatabase(cluster);
    if (!write.ok()) {
      err = write.error();
      return;
    }
    // Stored before the read pools are opened, so that Close still reaches the write pool when one
    // of them fails.
    Databases().write = std::move(*write);
    base::Result<std::vector<std::shared_ptr<sqldb::DB>>> read = openReadDatabases(cluster);
    if (!read.ok()) {
      err = read.error();
      return;
    }
    Databases().read = std::move(*read);
  });
  return err;
}

base::Error Close() {
  base::Error last;
  Handles& h = Databases();
  if (h.write)
    if (base::Error err = h.write->Close()) last = err;
  for (const auto& db : h.read)
    if (base::Error err = db->Close()) last = err;
  return last;
}

base::Result<sqldb::Rows> query(std::string_view statement, const sqldb::Args& args) {
  if (Databases().read.empty()) return NotOpen();
  base::Result<sqldb::Rows> rows = ReadDatabase()->Query(statement, args);
  if (!rows.ok() && Debug()) base::Log().Printf("query: {}\n", statement);
  return rows;
}

base::Result<sqldb::ExecResult> exec(std::string_view statement, const sqldb::Args& args) {
  if (!Databases().write) return NotOpen();
  base::Result<sqldb::ExecResult> result = Databases().write->Exec(statement, args);
  if (!result.ok() && Debug()) {
    base::Log().Printf("exec: {}\n", statement);
    base::Log().Printf("args: {}\n", ArgsText(args));
  }
  return result;
}

base::Result<sqldb::Tx> begin() {
  if (!Databases().write) return NotOpen();
  return Databases().write->Begin();
}

base::Result<sqldb::ExecResult> txExec(sqldb::Tx& tx, std::string_view statement, const sqldb::Args& args) {
  base::Result<sqldb::ExecResult> result = tx.Exec(statement, args);
  if (!result.ok() && Debug()) {
    base::Log().Printf("txExec: {}\n", statement);
    base::Log().Printf("args: {}\n", ArgsText(args));
  }
  return result;
}

base::Error txExecBatch(sqldb::Tx& tx, const std::vector<std::string_view>& statements, size_t* done) {
  base::Error err = tx.ExecBatch(statements, done);
  // done must not be null, as it is read here after a failure in debug mode. The bound check
  // covers an error that comes with every statement counted as done, when statements[*done] would
  // lie past the end.
  if (err && Debug() && *done < statements.size()) {
    base::Log().Printf("txExec: {}\n", statements[*done]);
    // Batched statements carry no arguments, so this prints "[]" and keeps the two-line form of
    // txExec.
    base::Log().Printf("args: {}\n", ArgsText({}));
  }
  return err;
}

}  // namespace repository
