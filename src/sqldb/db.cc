/*
 * Keeps a pool of driver connections and runs statements, transactions and row iteration on them.
 * A call takes a connection through Conn, converts its arguments into that connection's array,
 * calls the driver and hands the connection back through PutConn, with Retry around the whole path
 * to replace bad connections. Query results keep the connection until the Rows close, and a
 * transaction keeps it until End. The pool's counters and idle list are guarded by mu_, which is
 * not held during calls into the driver. CloseConn and PutConn lock it themselves, so they must be
 * called without it.
 */
#include "sqldb/db.h"

#include <algorithm>
#include <atomic>
#include <shared_mutex>

#include "base/quote.h"

namespace sqldb {

// Identity of a prepared statement, shared by the Stmt and, weakly, by the connections that have
// it prepared. The flag is atomic because a thread releasing a connection may read it while
// another closes the statement.
struct StmtState {
  uint64_t id = 0;
  std::string query;
  std::atomic<bool> closed{false};
};

// One open connection and what is remembered about it. It counts in num_open_ from before it is
// connected until it is closed.
struct DriverConn {
  std::unique_ptr<driver::Conn> ci;
  std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
  // Set on release and cleared on the next reuse, so a newly made connection skips ResetSession.
  bool need_reset = false;
  struct Prepared {
    // Weak, so that the cache does not keep a statement's state alive; PurgeStmts treats an
    // expired owner like a closed statement.
    std::weak_ptr<StmtState> owner;
    std::unique_ptr<driver::Stmt> stmt;
  };
  std::map<uint64_t, Prepared> stmts;  // statements of the DB prepared here
  uint64_t purged_at = 0;  // the DB's count of closed statements at the last purge
  // Arrays kept for reuse (one thread uses a connection at a time): the
  // arguments of the statement in progress, converted for the driver, and
  // the row array of the pool's rows.
  std::vector<driver::NamedValue> args;
  std::vector<Value> row;
};

namespace {

// Guards the driver table: shared for lookups, exclusive for Register.
std::shared_mutex drivers_mu;
// The table is built on the first call, so registering from another file's static initialiser
// finds it constructed.
std::map<std::string, std::shared_ptr<driver::Driver>>& DriverTable() {
  static std::map<std::string, std::shared_ptr<driver::Driver>> table;
  return table;
}

const base::Error kDBClosed{"sql: database is closed"};

// An idle connection keeps its arrays for reuse, but not large values.
constexpr size_t kKeptValueBytes = 4096;

// Measures capacity, not length, because a shortened string still holds its whole buffer. Types
// other than these three count as 0 and are kept.
size_t HeapBytes(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return s->capacity();
  if (auto* b = std::get_if<Bytes>(&v)) return b->data.capacity();
  if (auto* j = std::get_if<RawJSON>(&v)) return j->data.capacity();
  return 0;
}

// A buffer of exactly 4096 bytes stays and one of 4097 is replaced by Null, which frees it. The
// array keeps its length, so the smaller values remain for reuse.
void DropLargeValues(std::vector<driver::NamedValue>& args) {
  for (auto& a : args) {
    if (HeapBytes(a.value) > kKeptValueBytes) a.value = Null{};
  }
}

void DropLargeValues(std::vector<Value>& row) {
  for (auto& v : row) {
    if (HeapBytes(v) > kKeptValueBytes) v = Null{};
  }
}
const base::Error kRowsClosed{"sql: Rows are closed"};
const base::Error kStmtClosed{"sql: statement is closed"};

}  // namespace

bool Register(const std::string& name, std::shared_ptr<driver::Driver> d) {
  std::unique_lock<std::shared_mutex> lock(drivers_mu);
  // emplace does not overwrite: a second driver under the same name is refused with false and the
  // first stays.
  return DriverTable().emplace(name, std::move(d)).second;
}

std::vector<std::string> Drivers() {
  std::shared_lock<std::shared_mutex> lock(drivers_mu);
  std::vector<std::string> names;
  // The table is an ordered map, so the names come out sorted.
  for (const auto& [name, d] : DriverTable()) names.push_back(name);
  return names;
}

base::Result<std::shared_ptr<DB>> Open(std::string_view driver_name, std::string_view dsn) {
  std::shared_ptr<driver::Driver> d;
  {
    std::shared_lock<std::shared_mutex> lock(drivers_mu);
    auto it = DriverTable().find(std::string(driver_name));
    if (it == DriverTable().end())
      return base::Errorf("sql: unknown driver {} (forgotten import?)", base::Quote(driver_name));
    // Copying the shared pointer lets the lock go before the driver is called, so a slow
    // OpenConnector does not hold up Register.
    d = it->second;
  }
  auto c = d->OpenConnector(dsn);
  if (!c.ok()) return c.error();
  return OpenDB(std::move(*c));
}

std::shared_ptr<DB> OpenDB(std::shared_ptr<driver::Connector> connector) {
  // The DB must be owned by a shared_ptr, since Begin, Prepare and pooled queries call
  // shared_from_this.
  return std::make_shared<DB>(std::move(connector));
}

namespace {

base::Error ConvertArgs(driver::Conn* conn, ArgsView args, std::vector<driver::NamedValue>& out) {
  // Assigned in place: a reused array keeps its elements' storage.
  out.resize(args.size());
  // Ordinals start at 1 while the array starts at 0: the third argument goes to out[2] with
  // ordinal 3.
  int ordinal = 1;
  for (const Arg& a : args) {
    if (a.error) return a.error;
    driver::NamedValue& nv = out[static_cast<size_t>(ordinal - 1)];
    nv.name = a.name;
    nv.ordinal = ordinal;
    nv.value = a.value;
    // Without a connection the arguments are only copied and numbered. The driver's check works on
    // the element in out, so the caller's argument is not changed.
    if (conn != nullptr) {
      if (auto e = conn->CheckNamedValue(nv)) {
        // A second argument without a name is reported as "$2", a named one by its quoted name.
        // The first failure ends the conversion and leaves the array partly filled.
        return base::Errorf("sql: converting argument {} type: {}",
                            a.name.empty() ? fmt::format("${}", ordinal) : fmt::format("with name {}", base::Quote(a.name)),
                            e.message());
      }
    }
    ++ordinal;
  }
  return {};
}

// The arguments converted for the connection's driver, in its reused array.
base::Result<const std::vector<driver::NamedValue>*> ConnArgs(DriverConn& dc, ArgsView args) {
  if (auto e = ConvertArgs(dc.ci.get(), args, dc.args)) return e;
  // The pointer refers to the connection's own array, so it holds only until the next conversion
  // on this connection or its release.
  return &dc.args;
}

}  // namespace

base::Result<std::vector<driver::NamedValue>> DriverArgs(driver::Conn* conn, ArgsView args) {
  std::vector<driver::NamedValue> out;
  if (auto e = ConvertArgs(conn, args, out)) return e;
  return out;
}

// ---- ExecResult

base::Result<int64_t> ExecResult::LastInsertId() const {
  if (!r_) return base::Error("sql: no result");
  return r_->LastInsertId();
}

base::Result<int64_t> ExecResult::RowsAffected() const {
  if (!r_) return base::Error("sql: no result");
  return r_->RowsAffected();
}

// ---- Rows

Rows::Rows(std::unique_ptr<driver::Rows> rows, Release release)
    : rows_(std::move(rows)), release_(std::move(release)), closed_(false) {
  // Points into the driver's rows, so it has to be refreshed when the result set changes and
  // cleared before those rows are destroyed.
  columns_ = &rows_->Columns();
  // Rows of the pool have the connection to themselves until they close.
  if (release_.db) last_.swap(release_.dc->row);
}

Rows& Rows::operator=(Rows&& o) noexcept {
  if (this != &o) {
    // Closes the rows held so far first; otherwise their connection would not get back to the
    // pool.
    Close();
    rows_ = std::move(o.rows_);
    release_ = std::move(o.release_);
    o.release_ = Release{};
    last_ = std::move(o.last_);
    columns_ = std::move(o.columns_);
    err_ = std::move(o.err_);
    has_row_ = o.has_row_;
    closed_ = o.closed_;
    // Marks the source closed, so its destructor does not release the connection a second time.
    o.closed_ = true;
  }
  return *this;
}

bool Rows::Next() {
  has_row_ = false;
  if (closed_) return false;
  // The width is set on each call because a later result set may have a different number of
  // columns.
  last_.resize(columns_->size());
  base::Error e = rows_->Next(last_);
  if (!e) {
    has_row_ = true;
    return true;
  }
  // ErrEOF is the normal end and is not stored. Any other error is kept for Err and closes the
  // rows.
  if (!e.Is(ErrEOF)) {
    err_ = e;
    Close();
    return false;
  }
  // Stays open at the end of a result set only when another follows, so that NextResultSet can be
  // called. Otherwise the connection is released here, without waiting for the destructor.
  if (!rows_->HasNextResultSet()) Close();
  return false;
}

bool Rows::NextResultSet() {
  has_row_ = false;
  if (closed_) return false;
  base::Error e = rows_->NextResultSet();
  if (e) {
    // Running out of result sets is not an error for Err, but the rows are closed either way.
    if (!e.Is(ErrEOF)) err_ = e;
    Close();
    return false;
  }
  columns_ = &rows_->Columns();
  return true;
}

base::Result<std::vector<std::string>> Rows::Columns() {
  if (closed_) return kRowsClosed;
  return *columns_;
}

base::Result<std::vector<ColumnType>> Rows::ColumnTypes() {
  if (closed_) return kRowsClosed;
  std::vector<ColumnType> out;
  for (size_t i = 0; i < columns_->size(); ++i) {
    ColumnType t;
    t.name = (*columns_)[i];
    t.database_type_name = rows_->ColumnTypeDatabaseTypeName(i);
    std::tie(t.nullable, t.nullable_known) = rows_->ColumnTypeNullable(i);
    std::tie(t.precision, t.scale, t.precision_scale_known) = rows_->ColumnTypePrecisionScale(i);
    t.scan_type = rows_->ColumnTypeScanType(i);
    out.push_back(std::move(t));
  }
  return out;
}

base::Error Rows::Close() {
  if (closed_) return {};
  // Set before anything is released, so a second Close, or the destructor after an explicit one,
  // returns success and does nothing.
  closed_ = true;
  has_row_ = false;
  base::Error e = rows_ ? rows_->Close() : base::Error();
  // The local copy keeps the DB and the connection alive until the end of this function, even if
  // these rows held the last reference to them.
  Release r = std::move(release_);
  release_ = Release{};
  // The transaction tracks the rows by raw pointer, so the entry must go before the reset below
  // destroys them.
  if (r.tx) r.tx->Untrack(rows_.get());
  rows_.reset();
  columns_ = nullptr;
  if (r.db) {
    // The array goes back before PutConn, because after that another thread may already be using
    // the connection.
    r.dc->row.swap(last_);
    last_.clear();
  }
  // A statement prepared just for this query is closed after its rows and while the connection is
  // still ours.
  if (r.stmt) r.stmt->Close();
  // Passing the close error on makes PutConn discard the connection when the driver reported it
  // bad.
  if (r.db) r.db->PutConn(r.dc, e);
  return e;
}

base::Error Rows::CheckScan(size_t n) {
  if (closed_) return kRowsClosed;
  if (!has_row_) return base::Error("sql: Scan called without calling Next");
  // last_ has one element per column since Next sized it. With three columns and two destinations
  // the message says "expected 3 destination arguments in Scan, not 2".
  if (n != last_.size())
    return base::Errorf("sql: expected {} destination arguments in Scan, not {}", last_.size(), n);
  return {};
}

base::Error Rows::Wrap(size_t i, base::Error e) {
  // Success passes through unchanged, so Scan can wrap each conversion result without testing it
  // first. The index in the message counts from 0.
  if (!e) return e;
  return base::Errorf("sql: Scan error on column index {}, name {}: {}", i,
                      base::Quote((*columns_)[i]), e.message());
}

// ---- DB

DB::DB(std::shared_ptr<driver::Connector> connector) : connector_(std::move(connector)) {}

// Only idle connections can be left here: open pool rows and unfinished transactions hold a
// reference to the DB, which delays its destruction.
DB::~DB() { Close(); }

void DB::SetMaxIdleConns(int n) {
  std::vector<std::shared_ptr<DriverConn>> extra;
  {
    std::lock_guard<std::mutex> lock(mu_);
    max_idle_ = n < 0 ? 0 : n;
    if (max_open_ > 0 && max_idle_ > max_open_) max_idle_ = max_open_;
    // Takes from the front, where the connections idle longest are, as release and reuse both work
    // at the back. With five idle and a limit of two, three are closed.
    while (static_cast<int>(free_.size()) > max_idle_) {
      extra.push_back(free_.front());
      free_.pop_front();
    }
  }
  // Closed after the lock is released, because CloseConn locks mu_ and the mutex is not recursive.
  for (auto& dc : extra) CloseConn(dc);
}

void DB::SetMaxOpenConns(int n) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Lowering the limit does not interrupt connections in use; Conn just opens no more until the
    // count falls below it.
    max_open_ = n < 0 ? 0 : n;
  }
  if (n > 0) {
    int idle;
    {
      std::lock_guard<std::mutex> lock(mu_);
      idle = max_idle_;
    }
    // Keeps the idle limit within the open limit: with two idle allowed, a limit of one open
    // connection lowers idle to one. The lock is already released, as SetMaxIdleConns takes it
    // again.
    if (idle > n) SetMaxIdleConns(n);
  }
}

void DB::SetConnMaxLifetime(std::chrono::steady_clock::duration d) {
  std::lock_guard<std::mutex> lock(mu_);
  max_lifetime_ = d;
}

DB::Stats DB::Stat() {
  std::lock_guard<std::mutex> lock(mu_);
  Stats s;
  s.open = num_open_;
  s.idle = static_cast<int>(free_.size());
  // Includes connections still being opened, since Conn counts them before it connects.
  s.in_use = s.open - s.idle;
  return s;
}

// Takes an idle connection or opens a new one, waiting when the limit is reached. The caller owns
// the result and must hand it back with PutConn or pass it to something that does.
base::Result<std::shared_ptr<DriverConn>> DB::Conn(const Context& ctx, Strategy strategy) {
  std::unique_lock<std::mutex> lock(mu_);
  for (;;) {
    if (closed_) return kDBClosed;
    if (auto e = ctx.Err()) return e;
    if (strategy == Strategy::kCachedOrNew && !free_.empty()) {
      // The most recently released connection is reused first, so under light load the others age
      // at the front.
      auto dc = std::move(free_.back());
      free_.pop_back();
      bool expired = max_lifetime_.count() > 0 &&
                     std::chrono::steady_clock::now() - dc->created > max_lifetime_;
      lock.unlock();
      if (expired) {
        CloseConn(dc);
        // Reported as a bad connection so that Retry makes another attempt instead of failing the
        // caller's operation.
        return ErrBadConn;
      }
      if (dc->need_reset) {
        // Runs at reuse and not at release, so a connection that is never taken again costs no
        // reset.
        dc->need_reset = false;
        base::Error e = dc->ci->ResetSession(ctx);
        if (e.Is(ErrBadConn)) {
          CloseConn(dc);
          return ErrBadConn;
        }
      }
      return dc;
    }
    if (max_open_ > 0 && num_open_ >= max_open_) {
      // Wait for a release; wake up now and then to notice a done context.
      cv_.wait_for(lock, std::chrono::milliseconds(20));
      // Going round again rechecks the closed flag, the context and the idle list, since any of
      // them may have changed during the wait.
      continue;
    }
    // The slot is reserved before unlocking; otherwise several threads could pass the limit check
    // together and open too many. A failed connect gives it back and wakes one waiter.
    ++num_open_;
    lock.unlock();
    auto c = connector_->Connect(ctx);
    if (!c.ok()) {
      lock.lock();
      --num_open_;
      cv_.notify_one();
      return c.error();
    }
    auto dc = std::make_shared<DriverConn>();
    dc->ci = std::move(*c);
    return dc;
  }
}

// Closes the driver statements whose Stmt is closed or gone. The caller must have the connection
// to itself, as neither the map nor the driver statements are locked.
void DB::PurgeStmts(DriverConn& dc) {
  for (auto it = dc.stmts.begin(); it != dc.stmts.end();) {
    auto owner = it->second.owner.lock();
    if (!owner || owner->closed) {
      it->second.stmt->Close();
      it = dc.stmts.erase(it);
    } else {
      ++it;
    }
  }
}

void DB::CloseConn(const std::shared_ptr<DriverConn>& dc) {
  // Statements are closed before the connection they belong to, and the slot is freed last, so the
  // count covers the connection until it is closed.
  for (auto& [id, p] : dc->stmts) p.stmt->Close();
  dc->stmts.clear();
  dc->ci->Close();
  std::lock_guard<std::mutex> lock(mu_);
  --num_open_;
  cv_.notify_one();
}

void DB::PutConn(const std::shared_ptr<DriverConn>& dc, const base::Error& err) {
  if (err.Is(ErrBadConn) || !dc->ci->IsValid()) {
    CloseConn(dc);
    return;
  }
  dc->need_reset = true;
  DropLargeValues(dc->args);
  DropLargeValues(dc->row);
  // Read before purging: if the count goes from 7 to 8 during the purge, purged_at becomes 7 and
  // the next release purges again. Reading it afterwards could miss that statement.
  uint64_t closedStmts = stmts_closed_.load();
  if (dc->purged_at != closedStmts) {
    PurgeStmts(*dc);
    dc->purged_at = closedStmts;
  }
  {
    std::lock_guard<std::mutex> lock(mu_);
    bool expired = max_lifetime_.count() > 0 &&
                   std::chrono::steady_clock::now() - dc->created > max_lifetime_;
    // Decided under the lock so that a DB closed meanwhile gets no idle connection. With a limit
    // of two and two already idle, a third falls through and is closed.
    if (!closed_ && !expired && static_cast<int>(free_.size()) < max_idle_) {
      free_.push_back(dc);
      cv_.notify_one();
      return;
    }
  }
  CloseConn(dc);
}

template <typename T, typename F>
base::Result<T> DB::Retry(F&& op) {
  // Two tries on pooled or new connections, then one on a fresh connection.
  for (int i = 0; i < 2; ++i) {
    base::Result<T> r = op(Strategy::kCachedOrNew);
    // Other errors return at once, so an operation is repeated only when the connection was
    // reported bad. Each call of op must take its own connection and give it back on failure.
    if (r.ok() || !r.error().Is(ErrBadConn)) return r;
  }
  return op(Strategy::kAlwaysNew);
}

base::Result<ExecResult> DB::ExecDC(const Context& ctx, const std::shared_ptr<DriverConn>& dc,
                                    std::string_view query, ArgsView args, bool release) {
  // Every exit goes through here, so a pooled connection is released exactly once. For a
  // transaction release is false and the connection stays with it.
  auto done = [&](base::Result<ExecResult> r) {
    if (release) PutConn(dc, r.ok() ? base::Error() : r.error());
    return r;
  };
  auto nv = ConnArgs(*dc, args);
  if (!nv.ok()) return done(nv.error());
  auto r = dc->ci->Exec(ctx, query, **nv);
  // ErrSkip means that the driver does not run this query directly, so it is prepared, run once
  // and closed.
  if (!r.ok() && r.error().Is(ErrSkip)) {
    auto st = dc->ci->Prepare(ctx, query);
    if (!st.ok()) return done(st.error());
    r = (*st)->Exec(ctx, **nv);
    base::Error ce = (*st)->Close();
    // An error from closing counts only when the execution succeeded; otherwise the execution's
    // error is the one returned.
    if (r.ok() && ce) return done(ce);
  }
  if (!r.ok()) return done(r.error());
  return done(ExecResult(std::shared_ptr<driver::Result>(std::move(*r))));
}

base::Result<Rows> DB::QueryDC(const Context& ctx, const std::shared_ptr<DriverConn>& dc,
                               std::string_view query, ArgsView args, bool toPool) {
  auto fail = [&](const base::Error& e) -> base::Result<Rows> {
    if (toPool) PutConn(dc, e);
    return e;
  };
  auto nv = ConnArgs(*dc, args);
  if (!nv.ok()) return fail(nv.error());
  auto r = dc->ci->Query(ctx, query, **nv);
  // Declared outside the branch because the statement must outlive this call: the rows read from
  // it, and Rows::Close closes it after them.
  std::shared_ptr<driver::Stmt> stmt;
  if (!r.ok() && r.error().Is(ErrSkip)) {
    auto st = dc->ci->Prepare(ctx, query);
    if (!st.ok()) return fail(st.error());
    stmt = std::move(*st);
    r = stmt->Query(ctx, **nv);
    if (!r.ok()) stmt->Close();
  }
  if (!r.ok()) return fail(r.error());
  // Without a DB in the release, closing the rows leaves the connection alone. Tx::Query adds the
  // transaction afterwards.
  return Rows(std::move(*r), Rows::Release{toPool ? shared_from_this() : nullptr, dc, std::move(stmt), nullptr});
}

base::Result<ExecResult> DB::Exec(const Context& ctx, std::string_view query, ArgsView args) {
  return Retry<ExecResult>([&](Strategy s) -> base::Result<ExecResult> {
    auto dc = Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    return ExecDC(ctx, *dc, query, args, true);
  });
}

base::Result<Rows> DB::Query(const Context& ctx, std::string_view query, ArgsView args) {
  return Retry<Rows>([&](Strategy s) -> base::Result<Rows> {
    auto dc = Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    return QueryDC(ctx, *dc, query, args, true);
  });
}

Row DB::QueryRow(const Context& ctx, std::string_view query, ArgsView args) {
  auto r = Query(ctx, query, args);
  if (!r.ok()) return Row(r.error());
  return Row(std::move(*r));
}

base::Error DB::Ping(const Context& ctx) {
  // The bool only gives Retry a value type; the outcome is carried by the error.
  auto r = Retry<bool>([&](Strategy s) -> base::Result<bool> {
    auto dc = Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    base::Error e = (*dc)->ci->Ping(ctx);
    PutConn(*dc, e);
    if (e) return e;
    return true;
  });
  return r.ok() ? base::Error() : r.error();
}

base::Result<Tx> DB::Begin(const Context& ctx, const driver::TxOptions& opts) {
  auto self = shared_from_this();
  return Retry<Tx>([&](Strategy s) -> base::Result<Tx> {
    auto dc = Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    auto t = (*dc)->ci->Begin(ctx, opts);
    if (!t.ok()) {
      PutConn(*dc, t.error());
      return t.error();
    }
    // On success the connection is not released here: the Tx takes it over and End returns it.
    Tx tx;
    tx.db_ = self;
    tx.dc_ = *dc;
    tx.tx_ = std::move(*t);
    tx.done_ = std::make_shared<TxState>();
    return tx;
  });
}

base::Result<Stmt> DB::Prepare(const Context& ctx, std::string_view query) {
  auto st = std::make_shared<StmtState>();
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (closed_) return kDBClosed;
    // Ids are handed out under the lock and not reused, so they can serve as keys in each
    // connection's statement map.
    st->id = next_stmt_id_++;
  }
  st->query = std::string(query);
  // Prepare once now, so that errors in the statement show here.
  auto r = Retry<bool>([&](Strategy s) -> base::Result<bool> {
    auto dc = Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    // The driver statement stays cached on the connection, so a later run that gets the same
    // connection need not prepare it again.
    auto ds = StmtOn(ctx, *dc, st);
    PutConn(*dc, ds.ok() ? base::Error() : ds.error());
    if (!ds.ok()) return ds.error();
    return true;
  });
  if (!r.ok()) return r.error();
  Stmt s;
  s.db_ = shared_from_this();
  s.state_ = st;
  return s;
}

// The returned pointer belongs to the connection's map and is valid only until PutConn, which may
// purge or close it. A failed prepare adds no entry.
base::Result<driver::Stmt*> DB::StmtOn(const Context& ctx, const std::shared_ptr<DriverConn>& dc,
                                       const std::shared_ptr<StmtState>& st) {
  auto it = dc->stmts.find(st->id);
  if (it != dc->stmts.end()) return it->second.stmt.get();
  auto ds = dc->ci->Prepare(ctx, st->query);
  if (!ds.ok()) return ds.error();
  driver::Stmt* raw = ds->get();
  dc->stmts[st->id] = DriverConn::Prepared{st, std::move(*ds)};
  return raw;
}

base::Error DB::Close() {
  std::deque<std::shared_ptr<DriverConn>> idle;
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (closed_) return {};
    closed_ = true;
    idle.swap(free_);
    // Wakes all waiters in Conn, so that each sees the closed flag and returns an error.
    cv_.notify_all();
  }
  base::Error last;
  for (auto& dc : idle) {
    for (auto& [id, p] : dc->stmts) p.stmt->Close();
    dc->stmts.clear();
    // A failure does not stop the loop; the remaining connections are still closed and the last
    // error is returned.
    if (auto e = dc->ci->Close()) last = e;
    std::lock_guard<std::mutex> lock(mu_);
    --num_open_;
  }
  return last;
}

// ---- Stmt

Stmt& Stmt::operator=(Stmt&& o) noexcept {
  if (this != &o) {
    // The statement held so far is closed first, while its DB and connection can still be reached.
    Close();
    db_ = std::move(o.db_);
    state_ = std::move(o.state_);
    tx_conn_ = std::move(o.tx_conn_);
    tx_stmt_ = std::move(o.tx_stmt_);
    tx_done_ = std::move(o.tx_done_);
  }
  return *this;
}

base::Result<ExecResult> Stmt::Exec(const Context& ctx, ArgsView args) {
  // A set tx_stmt_ marks a transaction's statement, which runs on that one connection without
  // retry, since another connection would be outside the transaction.
  if (tx_stmt_) {
    if (tx_done_->done) return ErrTxDone;
    auto nv = ConnArgs(*tx_conn_, args);
    if (!nv.ok()) return nv.error();
    auto r = tx_stmt_->Exec(ctx, **nv);
    if (!r.ok()) return r.error();
    return ExecResult(std::shared_ptr<driver::Result>(std::move(*r)));
  }
  // A default-constructed, moved-from or closed statement has no state and is reported as closed.
  if (!state_ || state_->closed) return kStmtClosed;
  return db_->Retry<ExecResult>([&](DB::Strategy s) -> base::Result<ExecResult> {
    auto dc = db_->Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    auto ds = db_->StmtOn(ctx, *dc, state_);
    if (!ds.ok()) {
      db_->PutConn(*dc, ds.error());
      return ds.error();
    }
    auto nv = ConnArgs(**dc, args);
    if (!nv.ok()) {
      // Released as good, because an argument that cannot be converted says nothing about the
      // connection.
      db_->PutConn(*dc, {});
      return nv.error();
    }
    auto r = (*ds)->Exec(ctx, **nv);
    db_->PutConn(*dc, r.ok() ? base::Error() : r.error());
    if (!r.ok()) return r.error();
    return ExecResult(std::shared_ptr<driver::Result>(std::move(*r)));
  });
}

base::Result<Rows> Stmt::Query(const Context& ctx, ArgsView args) {
  if (tx_stmt_) {
    if (tx_done_->done) return ErrTxDone;
    auto nv = ConnArgs(*tx_conn_, args);
    if (!nv.ok()) return nv.error();
    auto r = tx_stmt_->Query(ctx, **nv);
    if (!r.ok()) return r.error();
    // Lets the end of the transaction close these rows if the caller still has them open.
    tx_done_->Track(r->get());
    return Rows(std::move(*r), Rows::Release{nullptr, tx_conn_, nullptr, tx_done_});
  }
  if (!state_ || state_->closed) return kStmtClosed;
  auto db = db_;
  return db_->Retry<Rows>([&](DB::Strategy s) -> base::Result<Rows> {
    auto dc = db->Conn(ctx, s);
    if (!dc.ok()) return dc.error();
    auto ds = db->StmtOn(ctx, *dc, state_);
    if (!ds.ok()) {
      db->PutConn(*dc, ds.error());
      return ds.error();
    }
    auto nv = ConnArgs(**dc, args);
    if (!nv.ok()) {
      db->PutConn(*dc, {});
      return nv.error();
    }
    auto r = (*ds)->Query(ctx, **nv);
    if (!r.ok()) {
      db->PutConn(*dc, r.error());
      return r.error();
    }
    // No statement is passed for closing, since the driver statement stays in the connection's
    // cache for later runs.
    return Rows(std::move(*r), Rows::Release{db, *dc, nullptr, nullptr});
  });
}

Row Stmt::QueryRow(const Context& ctx, ArgsView args) {
  auto r = Query(ctx, args);
  if (!r.ok()) return Row(r.error());
  return Row(std::move(*r));
}

base::Error Stmt::Close() {
  if (tx_stmt_) {
    base::Error e;
    // Once the transaction has ended its connection may be in use elsewhere, so the statement is
    // then not closed through the driver here.
    if (!tx_done_->done) e = tx_stmt_->Close();
    tx_stmt_.reset();
    tx_conn_.reset();
    return e;
  }
  if (!state_) return {};
  // The flag is set before the count goes up, so a release that sees the new count also finds the
  // statement closed.
  state_->closed = true;
  ++db_->stmts_closed_;
  // Statements on idle connections close now, the others when released.
  std::deque<std::shared_ptr<DriverConn>> idle;
  {
    std::lock_guard<std::mutex> lock(db_->mu_);
    idle.swap(db_->free_);
  }
  for (auto& dc : idle) db_->PurgeStmts(*dc);
  {
    std::lock_guard<std::mutex> lock(db_->mu_);
    for (auto& dc : idle) db_->free_.push_back(dc);
  }
  state_.reset();
  return {};
}

// ---- Tx

void TxState::Untrack(driver::Rows* r) {
  // Finding nothing is normal: after CloseRows has emptied the list, the Rows objects still come
  // here when they close.
  auto it = std::find(rows.begin(), rows.end(), r);
  if (it != rows.end()) rows.erase(it);
}

void TxState::CloseRows() {
  // Closes the driver's rows directly, as the Rows objects belong to the caller and are not known
  // here.
  for (driver::Rows* r : rows) r->Close();
  rows.clear();
}

Tx& Tx::operator=(Tx&& o) noexcept {
  if (this != &o) {
    // A transaction still running in the target is rolled back; for an empty or finished one this
    // returns ErrTxDone, which is ignored.
    Rollback();
    db_ = std::move(o.db_);
    dc_ = std::move(o.dc_);
    tx_ = std::move(o.tx_);
    done_ = std::move(o.done_);
  }
  return *this;
}

base::Result<ExecResult> Tx::Exec(const Context& ctx, std::string_view query, ArgsView args) {
  // done_ is null in a default-constructed or moved-from Tx, which is thus treated as finished.
  if (!done_ || done_->done) return ErrTxDone;
  return db_->ExecDC(ctx, dc_, query, args, false);
}

base::Error Tx::ExecBatch(const std::vector<std::string_view>& statements, size_t* done) {
  *done = 0;
  if (!done_ || done_->done) return ErrTxDone;
  // Batching is an optional interface of the driver's connection, found by the cast; without it
  // the loop below runs the statements one by one.
  if (auto* batch = dynamic_cast<driver::BatchExecer*>(dc_->ci.get())) {
    return batch->ExecBatch(Context(), statements, done);
  }
  for (std::string_view statement : statements) {
    base::Result<ExecResult> r = Exec(statement);
    if (!r.ok()) return r.error();
    // Counts successes only, so it ends as the index of the failure: if the third of five fails,
    // *done is 2.
    ++*done;
  }
  return {};
}

base::Result<Rows> Tx::Query(const Context& ctx, std::string_view query, ArgsView args) {
  if (!done_ || done_->done) return ErrTxDone;
  // The rows keep the connection object alive even if the transaction ends
  // first (they then report it closed).
  auto rows = db_->QueryDC(ctx, dc_, query, args, false);
  if (rows.ok()) {
    done_->Track(rows->rows_.get());
    // Gives the rows the shared transaction state, so that closing them removes the entry just
    // tracked.
    rows->release_.tx = done_;
  }
  return rows;
}

Row Tx::QueryRow(const Context& ctx, std::string_view query, ArgsView args) {
  auto r = Query(ctx, query, args);
  if (!r.ok()) return Row(r.error());
  return Row(std::move(*r));
}

base::Result<Stmt> Tx::Prepare(const Context& ctx, std::string_view query) {
  if (!done_ || done_->done) return ErrTxDone;
  auto ds = dc_->ci->Prepare(ctx, query);
  if (!ds.ok()) return ds.error();
  Stmt s;
  s.db_ = db_;
  s.tx_conn_ = dc_;
  // Owned by the Stmt and not entered in the connection's cache, so PurgeStmts does not see it.
  // With state_ left null, Stmt takes its transaction path.
  s.tx_stmt_ = std::shared_ptr<driver::Stmt>(std::move(*ds));
  s.tx_done_ = done_;
  return s;
}

base::Error Tx::Commit() { return End(true); }
base::Error Tx::Rollback() { return End(false); }

base::Error Tx::End(bool commit) {
  if (!done_ || done_->done) return ErrTxDone;
  // Set before the outcome is known: even a failed commit ends the transaction, and a later
  // Rollback, such as the destructor's, returns ErrTxDone without touching the driver.
  done_->done = true;
  // Open rows are closed while the transaction still has its connection, before the driver is
  // asked to commit or roll back.
  done_->CloseRows();
  base::Error e = commit ? tx_->Commit() : tx_->Rollback();
  // The result decides the connection's fate: ErrBadConn closes it, while other errors let it
  // return to the pool if it is still valid.
  db_->PutConn(dc_, e);
  dc_.reset();
  tx_.reset();
  return e;
}

}  // namespace sqldb
