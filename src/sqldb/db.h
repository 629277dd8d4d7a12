// Database handles: a pool of connections opened through a named driver,
// with statements, transactions, rows and scanning. A DB is safe for use by
// several threads; Rows, Row and Tx belong to one thread at a time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "sqldb/context.h"
#include "sqldb/driver.h"
#include "sqldb/scan.h"
#include "sqldb/value.h"

namespace sqldb {

inline const base::Error ErrNoRows{"sql: no rows in result set"};
inline const base::Error ErrTxDone{"sql: transaction has already been committed or rolled back"};
inline const base::Error ErrConnDone{"sql: connection is already closed"};

class DB;
struct DriverConn;
struct StmtState;

// What a transaction shares with its statements and rows.
struct TxState {
  bool done = false;
  // Rows still open when the transaction ends are closed first; each Rows
  // removes its own when it closes.
  std::vector<driver::Rows*> rows;
  void Track(driver::Rows* r) { rows.push_back(r); }
  void Untrack(driver::Rows* r);
  void CloseRows();
};

using Args = std::vector<Arg>;

// The arguments of one call, seen without copying: an Args vector, or a
// braced list written in the call (st.QueryRow({id})). A parameter type
// only: it does not keep a braced list alive past the call.
class ArgsView {
 public:
  ArgsView() = default;
  ArgsView(const Args& args) : data_(args.data()), size_(args.size()) {}  // NOLINT
  // The list lives until the end of the call that it is written in.
  ArgsView(std::initializer_list<Arg> args) {  // NOLINT
    data_ = args.begin();
    size_ = args.size();
  }
  const Arg* begin() const { return data_; }
  const Arg* end() const { return data_ + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Arg& operator[](size_t i) const { return data_[i]; }

 private:
  const Arg* data_ = nullptr;
  size_t size_ = 0;
};

// Outcome of a statement that returns no rows.
class ExecResult {
 public:
  ExecResult() = default;
  explicit ExecResult(std::shared_ptr<driver::Result> r) : r_(std::move(r)) {}
  base::Result<int64_t> LastInsertId() const;
  base::Result<int64_t> RowsAffected() const;

 private:
  std::shared_ptr<driver::Result> r_;
};

struct ColumnType {
  std::string name;
  std::string database_type_name;
  bool nullable = false, nullable_known = false;
  int64_t precision = 0, scale = 0;
  bool precision_scale_known = false;
  driver::ScanType scan_type = driver::ScanType::kAny;
};

// The rows of a query. Closed on destruction; closing gives the connection
// back to its pool.
class Rows {
 public:
  Rows() = default;
  Rows(Rows&& o) noexcept
      : rows_(std::move(o.rows_)), release_(std::move(o.release_)), last_(std::move(o.last_)),
        columns_(o.columns_), err_(std::move(o.err_)), has_row_(o.has_row_), closed_(o.closed_) {
    o.closed_ = true;
  }
  Rows& operator=(Rows&& o) noexcept;
  ~Rows() { Close(); }

  // Advances to the next row; false at the end or on an error (see Err).
  bool Next();
  // Moves to the next result set; false when there is none.
  bool NextResultSet();
  // The error that ended the iteration, if any other than the end.
  base::Error Err() const { return err_; }
  base::Result<std::vector<std::string>> Columns();
  base::Result<std::vector<ColumnType>> ColumnTypes();
  base::Error Close();

  // Stores the current row's columns into the destinations, in order.
  template <typename... T>
  base::Error Scan(T*... dest) {
    if (auto e = CheckScan(sizeof...(T))) return e;
    size_t i = 0;
    base::Error err;
    ((err = err ? err : Wrap(i, ConvertAssign(dest, last_[i])), ++i), ...);
    return err;
  }
  // The current row as values (none once closed).
  const std::vector<Value>& Values() const { return last_; }

 private:
  friend class DB;
  friend class Tx;
  friend class Stmt;
  friend class Row;
  // What closing gives back: the connection to the pool (when `db` is set;
  // a transaction's rows only keep it alive), a statement to close and the
  // transaction that tracks these rows.
  struct Release {
    std::shared_ptr<DB> db;
    std::shared_ptr<DriverConn> dc;
    std::shared_ptr<driver::Stmt> stmt;
    std::shared_ptr<TxState> tx;
  };
  // Open rows over the driver's.
  Rows(std::unique_ptr<driver::Rows> rows, Release release);
  base::Error CheckScan(size_t n);
  base::Error Wrap(size_t i, base::Error e);

  std::unique_ptr<driver::Rows> rows_;
  Release release_;
  std::vector<Value> last_;
  const std::vector<std::string>* columns_ = nullptr;  // the driver's, while open
  base::Error err_;
  bool has_row_ = false;
  bool closed_ = true;
};

// The single row of QueryRow: an error is reported by Scan.
class Row {
 public:
  Row(base::Error err) : err_(std::move(err)) {}  // NOLINT
  Row(Rows&& rows) : rows_(std::move(rows)) {}  // NOLINT
  base::Error Err() const { return err_; }

  // Scans the first row and closes; ErrNoRows when there is none.
  template <typename... T>
  base::Error Scan(T*... dest) {
    if (err_) return err_;
    if (!rows_.Next()) {
      base::Error e = rows_.Err();
      rows_.Close();
      return e ? e : ErrNoRows;
    }
    base::Error e = rows_.Scan(dest...);
    base::Error c = rows_.Close();
    return e ? e : c;
  }

 private:
  base::Error err_;
  Rows rows_;
};

// A prepared statement. One of a DB is prepared again on each connection it
// runs on and is safe for use by several threads; one of a Tx runs on the
// transaction's connection.
class Stmt {
 public:
  Stmt() = default;
  Stmt(Stmt&&) noexcept = default;
  Stmt& operator=(Stmt&&) noexcept;
  ~Stmt() { Close(); }

  base::Result<ExecResult> Exec(ArgsView args = {}) { return Exec(Context(), args); }
  base::Result<ExecResult> Exec(const Context& ctx, ArgsView args);
  base::Result<Rows> Query(ArgsView args = {}) { return Query(Context(), args); }
  base::Result<Rows> Query(const Context& ctx, ArgsView args);
  Row QueryRow(ArgsView args = {}) { return QueryRow(Context(), args); }
  Row QueryRow(const Context& ctx, ArgsView args);
  base::Error Close();

 private:
  friend class DB;
  friend class Tx;
  std::shared_ptr<DB> db_;
  std::shared_ptr<StmtState> state_;
  // Transaction statements: the transaction's connection and its statement.
  std::shared_ptr<DriverConn> tx_conn_;
  std::shared_ptr<driver::Stmt> tx_stmt_;
  std::shared_ptr<TxState> tx_done_;
};

// A transaction on one connection, held until Commit or Rollback (or
// destruction, which rolls back).
class Tx {
 public:
  Tx() = default;
  Tx(Tx&&) noexcept = default;
  Tx& operator=(Tx&&) noexcept;
  ~Tx() { Rollback(); }

  base::Result<ExecResult> Exec(std::string_view query, ArgsView args = {}) {
    return Exec(Context(), query, args);
  }
  base::Result<ExecResult> Exec(const Context& ctx, std::string_view query, ArgsView args);
  // Runs statements without arguments in order and stops at the first that
  // fails: the error is then that of statements[*done]. A driver that can
  // sends many statements per round trip; otherwise each runs as by Exec.
  base::Error ExecBatch(const std::vector<std::string_view>& statements, size_t* done);
  base::Result<Rows> Query(std::string_view query, ArgsView args = {}) {
    return Query(Context(), query, args);
  }
  base::Result<Rows> Query(const Context& ctx, std::string_view query, ArgsView args);
  Row QueryRow(std::string_view query, ArgsView args = {}) {
    return QueryRow(Context(), query, args);
  }
  Row QueryRow(const Context& ctx, std::string_view query, ArgsView args);
  base::Result<Stmt> Prepare(std::string_view query) { return Prepare(Context(), query); }
  base::Result<Stmt> Prepare(const Context& ctx, std::string_view query);
  base::Error Commit();
  base::Error Rollback();

 private:
  friend class DB;
  base::Error End(bool commit);
  std::shared_ptr<DB> db_;
  std::shared_ptr<DriverConn> dc_;
  std::unique_ptr<driver::Tx> tx_;
  std::shared_ptr<TxState> done_;
};

class DB : public std::enable_shared_from_this<DB> {
 public:
  explicit DB(std::shared_ptr<driver::Connector> connector);
  ~DB();
  DB(const DB&) = delete;
  DB& operator=(const DB&) = delete;

  base::Result<ExecResult> Exec(std::string_view query, ArgsView args = {}) {
    return Exec(Context(), query, args);
  }
  base::Result<ExecResult> Exec(const Context& ctx, std::string_view query, ArgsView args);
  base::Result<Rows> Query(std::string_view query, ArgsView args = {}) {
    return Query(Context(), query, args);
  }
  base::Result<Rows> Query(const Context& ctx, std::string_view query, ArgsView args);
  Row QueryRow(std::string_view query, ArgsView args = {}) {
    return QueryRow(Context(), query, args);
  }
  Row QueryRow(const Context& ctx, std::string_view query, ArgsView args);
  base::Result<Stmt> Prepare(std::string_view query) { return Prepare(Context(), query); }
  base::Result<Stmt> Prepare(const Context& ctx, std::string_view query);
  base::Result<Tx> Begin() { return Begin(Context(), {}); }
  base::Result<Tx> Begin(const Context& ctx, const driver::TxOptions& opts);
  base::Error Ping(const Context& ctx = Context());
  // Closes the idle connections and refuses new work; busy connections are
  // closed when they are released.
  base::Error Close();

  // At most n idle connections are kept (default 2); 0 or less keeps none,
  // so a connection is closed when it is released.
  void SetMaxIdleConns(int n);
  // At most n open connections (0 or less: no limit).
  void SetMaxOpenConns(int n);
  // Connections older than d are not reused (0: no limit).
  void SetConnMaxLifetime(std::chrono::steady_clock::duration d);

  struct Stats {
    int open = 0, idle = 0, in_use = 0;
  };
  Stats Stat();

 private:
  friend class Rows;
  friend class Stmt;
  friend class Tx;
  enum class Strategy { kCachedOrNew, kAlwaysNew };

  base::Result<std::shared_ptr<DriverConn>> Conn(const Context& ctx, Strategy s);
  void PutConn(const std::shared_ptr<DriverConn>& dc, const base::Error& err);
  void CloseConn(const std::shared_ptr<DriverConn>& dc);
  // Runs op, retrying on another connection while it reports a bad one.
  template <typename T, typename F>
  base::Result<T> Retry(F&& op);

  base::Result<ExecResult> ExecDC(const Context& ctx, const std::shared_ptr<DriverConn>& dc,
                                  std::string_view query, ArgsView args, bool release);
  // Rows on dc; with toPool the connection goes back to the pool when they
  // close (or at once on failure).
  base::Result<Rows> QueryDC(const Context& ctx, const std::shared_ptr<DriverConn>& dc,
                             std::string_view query, ArgsView args, bool toPool);
  // The statement's driver statement on dc, prepared on first use.
  base::Result<driver::Stmt*> StmtOn(const Context& ctx, const std::shared_ptr<DriverConn>& dc,
                                     const std::shared_ptr<StmtState>& st);
  void PurgeStmts(DriverConn& dc);

  std::shared_ptr<driver::Connector> connector_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::shared_ptr<DriverConn>> free_;
  int num_open_ = 0;
  int max_idle_ = 2;
  int max_open_ = 0;
  std::chrono::steady_clock::duration max_lifetime_{0};
  bool closed_ = false;
  uint64_t next_stmt_id_ = 1;
  // Counts closed statements, so that releasing a connection looks for
  // statements to close on it only after one was closed.
  std::atomic<uint64_t> stmts_closed_{0};
};

// Opens a handle for the named driver and connection string. No connection
// is made until one is needed.
base::Result<std::shared_ptr<DB>> Open(std::string_view driver, std::string_view dsn);
std::shared_ptr<DB> OpenDB(std::shared_ptr<driver::Connector> connector);

// Converts the arguments for a driver connection (names, ordinals, the
// driver's own checks).
base::Result<std::vector<driver::NamedValue>> DriverArgs(driver::Conn* conn, ArgsView args);

}  // namespace sqldb
