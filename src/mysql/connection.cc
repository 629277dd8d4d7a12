// The connection's life (cancellation, closing, liveness, ping) and the
// text-protocol statements.
#include "mysql/connection.h"

#include <algorithm>

namespace mysql {

// Stops the watcher first, so its callback isn't left pointing at an object that is going away.
mysqlConn::~mysqlConn() {
  finish();
  cleanup();
}

// Runs once: whichever thread flips closed first does the work, later calls return at once.
// netConn is closed but not reset, since the owning thread may still be inside a read on it when a
// watcher calls this.
void mysqlConn::cleanup(bool fromWatcher) {
  if (closed.exchange(true)) return;
  if (netConn) {
    if (auto e = netConn->Close()) log(e.message());
  }
  // The watcher only aborts; the owning thread clears the results.
  if (!fromWatcher) clearResult();
}

// Runs on the watcher's side. The reason is stored before closed is set, so a thread that sees the
// connection closed can find the reason through error().
void mysqlConn::cancel(base::Error err) {
  canceled.Set(std::move(err));
  cleanup(true);
}

base::Error mysqlConn::error() const {
  if (closed.load()) {
    if (auto e = canceled.Value()) return e;
    return ErrInvalidConn;
  }
  return {};
}

// Once this has started a watcher, finish() must follow on each path. Otherwise the next call
// finds watching set and closes the connection. It reports no error in that case, leaving closed
// as the sign.
base::Error mysqlConn::watchCancel(const sqldb::Context& ctx) {
  if (watching) {
    // The previous operation never finished: the state is unknown.
    cleanup();
    return {};
  }
  // An already expired context is refused before anything is sent, so the connection stays usable.
  if (auto e = ctx.Err()) return e;
  if (!ctx.CanBeDone()) return {};
  if (closed.load()) return {};
  watching = true;
  sqldb::Context c = ctx;
  watcher = ctx.OnDone([this, c] { cancel(c.Err()); });
  return {};
}

void mysqlConn::finish() {
  if (!watching) return;
  watcher.Stop();
  watching = false;
}

base::Error mysqlConn::Close() {
  base::Error err;
  if (!closed.load()) err = writeCommandPacket(comQuit);
  cleanup();
  return err;
}

base::Error mysqlConn::Ping(const sqldb::Context& ctx) {
  if (closed.load()) {
    log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  if (auto e = watchCancel(ctx)) return e;
  clearResult();
  base::Error err = writeCommandPacket(comPing);
  if (err.Is(errBadConnNoWrite)) err = sqldb::ErrBadConn;
  if (!err) err = readResultOK();
  finish();
  return err;
}

// Checks a connection before reuse. A failed probe only returns ErrBadConn; closing is left to the
// caller. rawConn is probed instead of netConn when it is set.
base::Error mysqlConn::ResetSession(const sqldb::Context&) {
  if (closed.load()) return sqldb::ErrBadConn;
  if (!cfg->CheckConnLiveness) return {};
  NetConn* conn = rawConn ? rawConn : netConn.get();
  base::Error err = conn->CheckAlive();
  if (err) {
    log("closing bad idle connection: " + err.message());
    return sqldb::ErrBadConn;
  }
  return {};
}

base::Error mysqlConn::CheckNamedValue(sqldb::driver::NamedValue&) {
  // Arguments arrive as values of the kinds the protocol can send.
  return {};
}

namespace {

base::Error namedArgs(const std::vector<sqldb::driver::NamedValue>& args,
                      std::vector<sqldb::Value>* out) {
  out->reserve(args.size());
  for (const auto& a : args) {
    if (!a.name.empty()) return base::Error("mysql: driver does not support the use of Named Parameters");
    out->push_back(a.value);
  }
  return {};
}

}  // namespace

// The inner Exec reads the whole reply before it returns, so the watcher can be stopped here,
// unlike in Query.
base::Result<std::unique_ptr<sqldb::driver::Result>> mysqlConn::Exec(
    const sqldb::Context& ctx, std::string_view query,
    const std::vector<sqldb::driver::NamedValue>& args) {
  std::vector<sqldb::Value> values;
  if (auto e = namedArgs(args, &values)) return e;
  if (auto e = watchCancel(ctx)) return e;
  auto r = Exec(query, values);
  finish();
  if (!r.ok()) return r.error();
  return std::unique_ptr<sqldb::driver::Result>(std::move(*r));
}

base::Result<std::unique_ptr<mysqlResult>> mysqlConn::Exec(std::string_view query,
                                                           const std::vector<sqldb::Value>& args) {
  if (closed.load()) {
    log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  // Lives outside the branch because query becomes a view of it.
  std::string interpolated;
  if (!args.empty()) {
    if (!cfg->InterpolateParams) return sqldb::ErrSkip;
    auto q = interpolateParams(query, args);
    if (!q.ok()) return q.error();
    interpolated = std::move(*q);
    query = interpolated;
  }
  base::Error err = exec(query);
  if (err.Is(errBadConnNoWrite)) return sqldb::ErrBadConn;
  if (err) return err;
  auto res = std::make_unique<mysqlResult>();
  res->affectedRows = result.affectedRows;
  res->insertIds = result.insertIds;
  return res;
}

// Sends a statement and drains its whole reply. With columns present, the first readUntilEOF
// passes the column definitions and the second the rows; discardResults deals with any further
// result sets. Packets left unread would be taken for the answer to the next command.
base::Error mysqlConn::exec(std::string_view query) {
  clearResult();
  if (auto e = writeCommandPacketStr(comQuery, query)) return e;
  auto count = readResultSetHeaderPacket();
  if (!count.ok()) return count.error();
  if (*count > 0) {
    if (auto e = readUntilEOF()) return e;
    if (auto e = readUntilEOF()) return e;
  }
  return discardResults();
}

base::Result<std::unique_ptr<sqldb::driver::Rows>> mysqlConn::Query(
    const sqldb::Context& ctx, std::string_view q, const std::vector<sqldb::driver::NamedValue>& args) {
  std::vector<sqldb::Value> values;
  if (auto e = namedArgs(args, &values)) return e;
  if (auto e = watchCancel(ctx)) return e;
  auto rows = query(q, values);
  if (!rows.ok()) {
    finish();
    return rows.error();
  }
  // The rows are still to be read, so the watcher stays on until they call finish. The cast holds
  // because query() builds a mysqlRows on each successful path.
  if (watching) static_cast<mysqlRows*>(rows->get())->finish = [this] { finish(); };
  return rows;
}

base::Result<std::unique_ptr<sqldb::driver::Rows>> mysqlConn::Query(
    std::string_view q, const std::vector<sqldb::Value>& args) {
  return query(q, args);
}

base::Result<std::unique_ptr<sqldb::driver::Rows>> mysqlConn::query(
    std::string_view q, const std::vector<sqldb::Value>& args) {
  if (closed.load()) {
    log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  std::string interpolated;
  if (!args.empty()) {
    if (!cfg->InterpolateParams) return sqldb::ErrSkip;
    auto r = interpolateParams(q, args);
    if (!r.ok()) return r.error();
    interpolated = std::move(*r);
    q = interpolated;
  }
  clearResult();
  base::Error err = writeCommandPacketStr(comQuery, q);
  if (err.Is(errBadConnNoWrite)) return sqldb::ErrBadConn;
  if (err) return err;
  auto count = readResultSetHeaderPacket();
  if (!count.ok()) return count.error();
  auto rows = std::make_unique<mysqlRows>(this, false);
  // Only the column definitions are read here; the rows stay unread and are fetched through the
  // returned object, which keeps using this connection.
  if (*count > 0) {
    if (auto e = readColumns(*count, rows->rs.columns)) return e;
    return std::unique_ptr<sqldb::driver::Rows>(std::move(rows));
  }
  // No columns: move on to a later result set that has some.
  rows->rs.done = true;
  if (status & statusMoreResultsExists) {
    // ErrEOF is not a failure here: the rows object is still returned, just without data.
    base::Error e = rows->NextResultSet();
    if (e && !e.Is(sqldb::ErrEOF)) return e;
  } else {
    rows->mc = nullptr;
  }
  return std::unique_ptr<sqldb::driver::Rows>(std::move(rows));
}

// Replaces each '?' with a literal. With arguments 5 and "x", "a=? AND b=?" becomes "a=5 AND
// b='x'". Question marks are counted without regard to quotes, so "SELECT '?', ?" with one
// argument counts 2 and returns ErrSkip.
base::Result<std::string> mysqlConn::interpolateParams(std::string_view query,
                                                       const std::vector<sqldb::Value>& args) {
  if (static_cast<size_t>(std::count(query.begin(), query.end(), '?')) != args.size()) {
    return sqldb::ErrSkip;
  }
  if (buf.busy()) {
    log(ErrBusyBuffer.message());
    return ErrInvalidConn;
  }
  std::string out;
  out.reserve(query.size() + args.size() * 8);
  // With NO_BACKSLASH_ESCAPES on, the server reads a backslash as an ordinary character, so the
  // escaping has to follow the current status flag.
  const bool noBackslash = status & statusNoBackslashEscapes;
  auto esc = [&](std::string_view v) {
    if (noBackslash) escapeBytesQuotes(out, v); else escapeBytesBackslash(out, v);
  };
  size_t argPos = 0;
  for (size_t i = 0; i < query.size(); ++i) {
    size_t q = query.find('?', i);
    if (q == std::string_view::npos) {
      out.append(query.substr(i));
      break;
    }
    out.append(query.substr(i, q - i));
    i = q;
    const sqldb::Value& arg = args[argPos++];
    if (std::holds_alternative<sqldb::Null>(arg)) {
      out += "NULL";
    } else if (auto* v = std::get_if<int64_t>(&arg)) {
      out += std::to_string(*v);
    } else if (auto* u = std::get_if<uint64_t>(&arg)) {
      out += std::to_string(*u);
    } else if (auto* d = std::get_if<double>(&arg)) {
      out += formatFloat(*d);
    } else if (auto* b = std::get_if<bool>(&arg)) {
      out += *b ? '1' : '0';
    } else if (auto* t = std::get_if<sqldb::Time>(&arg)) {
      if (t->IsZero()) {
        out += "'0000-00-00'";
      } else {
        out += '\'';
        if (auto e = appendDateTime(out, t->In(cfg->Loc))) return e;
        out += '\'';
      }
    } else if (auto* by = std::get_if<sqldb::Bytes>(&arg)) {
      // _binary marks the literal as raw bytes, so the server doesn't read it in the connection's
      // character set.
      out += "_binary'";
      esc(by->data);
      out += '\'';
    } else if (auto* j = std::get_if<sqldb::RawJSON>(&arg)) {
      out += '\'';
      esc(j->data);
      out += '\'';
    } else if (auto* s = std::get_if<std::string>(&arg)) {
      out += '\'';
      esc(*s);
      out += '\'';
    } else {
      return sqldb::ErrSkip;
    }
    // Tested after each argument, so an oversized statement is given up early with ErrSkip.
    if (static_cast<int64_t>(out.size()) + 4 > maxAllowedPacket) return sqldb::ErrSkip;
  }
  if (argPos != args.size()) return sqldb::ErrSkip;
  return out;
}

base::Result<std::unique_ptr<sqldb::driver::Stmt>> mysqlConn::Prepare(const sqldb::Context& ctx,
                                                                      std::string_view query) {
  if (auto e = watchCancel(ctx)) return e;
  auto stmt = prepare(query);
  finish();
  if (!stmt.ok()) return stmt.error();
  // The context may have ended while preparing; the statement is closed so that it doesn't stay
  // allocated on the server.
  if (auto e = ctx.Err()) {
    (*stmt)->Close();
    return e;
  }
  return std::unique_ptr<sqldb::driver::Stmt>(std::move(*stmt));
}

base::Result<std::unique_ptr<mysqlStmt>> mysqlConn::prepare(std::string_view query) {
  if (closed.load()) {
    log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  // Any write failure becomes ErrBadConn here; the original is kept only in the log.
  base::Error err = writeCommandPacketStr(comStmtPrepare, query);
  if (err) {
    log(err.message());
    return sqldb::ErrBadConn;
  }
  auto stmt = std::make_unique<mysqlStmt>(this);
  uint16_t columnCount = 0;
  if (auto e = stmt->readPrepareResultPacket(&columnCount)) return e;
  // Parameter definitions come before column definitions, and a group is sent only if its count
  // isn't zero. Reading one that wasn't sent would wait for a packet that never comes.
  if (stmt->paramCount > 0) {
    if (auto e = readUntilEOF()) return e;
  }
  if (columnCount > 0) {
    if (auto e = readUntilEOF()) return e;
  }
  return stmt;
}

base::Result<std::unique_ptr<sqldb::driver::Tx>> mysqlConn::Begin(
    const sqldb::Context& ctx, const sqldb::driver::TxOptions& opts) {
  if (closed.load()) return sqldb::ErrBadConn;
  if (auto e = watchCancel(ctx)) return e;
  if (opts.isolation != sqldb::driver::IsolationLevel::kDefault) {
    auto level = mapIsolationLevel(opts.isolation);
    if (!level.ok()) {
      finish();
      return level.error();
    }
    // Without SESSION or GLOBAL this setting covers just the next transaction, so it has to be
    // sent before START TRANSACTION.
    if (auto e = exec("SET TRANSACTION ISOLATION LEVEL " + *level)) {
      finish();
      return e;
    }
  }
  auto tx = begin(opts.read_only);
  finish();
  return tx;
}

base::Result<std::unique_ptr<sqldb::driver::Tx>> mysqlConn::begin(bool readOnly) {
  if (closed.load()) {
    log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  base::Error err = exec(readOnly ? "START TRANSACTION READ ONLY" : "START TRANSACTION");
  if (err.Is(errBadConnNoWrite)) return sqldb::ErrBadConn;
  if (err) return err;
  return std::unique_ptr<sqldb::driver::Tx>(std::make_unique<mysqlTx>(this));
}

// mc is dropped even if COMMIT fails, so a transaction ends once: a second Commit or a later
// Rollback returns ErrInvalidConn.
base::Error mysqlTx::Commit() {
  if (mc == nullptr || mc->closed.load()) return ErrInvalidConn;
  base::Error err = mc->exec("COMMIT");
  mc = nullptr;
  return err;
}

base::Error mysqlTx::Rollback() {
  if (mc == nullptr || mc->closed.load()) return ErrInvalidConn;
  base::Error err = mc->exec("ROLLBACK");
  mc = nullptr;
  return err;
}

}  // namespace mysql
