// The access layer over a scripted driver: pooling, retries on bad
// connections, the prepare path, transactions, scanning and contexts.
#include <atomic>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "sqldb/db.h"

namespace sqldb {
namespace {

// One instance is shared through raw pointers by the connector and all it creates, so each test
// declares it before the database and it is destroyed after it. The counts are atomic because
// connections may be used from several threads; skip is plain and is set before the database is
// opened.
struct Counters {
  std::atomic<int> opened{0}, closed{0}, resets{0}, prepared{0}, stmts_closed{0}, open_now{0},
      max_open{0}, commits{0}, rollbacks{0};
  std::atomic<int> bad_execs{0};  // Exec calls that report a bad connection first
  bool skip = false;              // fast paths refuse, sending Exec to Prepare
};

class FakeResult : public driver::Result {
 public:
  base::Result<int64_t> LastInsertId() const override { return 7; }
  base::Result<int64_t> RowsAffected() const override { return 1; }
};

class FakeRows : public driver::Rows {
 public:
  FakeRows(std::vector<std::vector<Value>> rows, std::function<void()> onClose = nullptr)
      : rows_(std::move(rows)), on_close_(std::move(onClose)) {}
  const std::vector<std::string>& Columns() override { return cols_; }
  // At the end the index stays put, so further calls keep returning ErrEOF.
  base::Error Next(std::vector<Value>& dest) override {
    if (i_ >= rows_.size()) return ErrEOF;
    dest = rows_[i_++];
    return {};
  }
  base::Error Close() override {
    if (on_close_) on_close_();
    return {};
  }

 private:
  // Two fixed names mean each row given to the constructor needs two values; the Scan error texts
  // in the tests depend on this count and on the name "b".
  std::vector<std::string> cols_{"a", "b"};
  std::vector<std::vector<Value>> rows_;
  size_t i_ = 0;
  std::function<void()> on_close_;
};

class FakeStmt : public driver::Stmt {
 public:
  explicit FakeStmt(Counters* c) : c_(c) {}
  base::Error Close() override {
    ++c_->stmts_closed;
    return {};
  }
  // A negative count means the number of parameters is unknown, so one fake serves "k" without
  // arguments and "s ?" with one.
  int NumInput() const override { return -1; }
  base::Result<std::unique_ptr<driver::Result>> Exec(const Context&, const std::vector<driver::NamedValue>&) override {
    return std::unique_ptr<driver::Result>(std::make_unique<FakeResult>());
  }
  // The first argument comes back as column a, so a test can see that it reached the driver: 42
  // goes in and 42 is scanned. Without arguments the column is NULL.
  base::Result<std::unique_ptr<driver::Rows>> Query(const Context&, const std::vector<driver::NamedValue>& args) override {
    return std::unique_ptr<driver::Rows>(std::make_unique<FakeRows>(
        std::vector<std::vector<Value>>{{args.empty() ? Value(Null{}) : args[0].value, Value(std::string("x"))}}));
  }

 private:
  Counters* c_;
};

class FakeTx : public driver::Tx {
 public:
  explicit FakeTx(Counters* c) : c_(c) {}
  base::Error Commit() override { ++c_->commits; return {}; }
  base::Error Rollback() override { ++c_->rollbacks; return {}; }
  Counters* c_;
};

class FakeConn : public driver::Conn {
 public:
  explicit FakeConn(Counters* c) : c_(c) {
    int now = ++c_->open_now;
    int m = c_->max_open;
    // Raises the high-water mark without a lock. A failed exchange reloads m, so the loop ends
    // either when this thread stores its count or when another has stored one at least as high.
    // With now at 2 and m at 1, it stores 2.
    while (now > m && !c_->max_open.compare_exchange_weak(m, now)) {
    }
  }
  base::Result<std::unique_ptr<driver::Stmt>> Prepare(const Context&, std::string_view) override {
    ++c_->prepared;
    return std::unique_ptr<driver::Stmt>(std::make_unique<FakeStmt>(c_));
  }
  base::Error Close() override {
    ++c_->closed;
    --c_->open_now;
    return {};
  }
  base::Result<std::unique_ptr<driver::Tx>> Begin(const Context&, const driver::TxOptions&) override {
    return std::unique_ptr<driver::Tx>(std::make_unique<FakeTx>(c_));
  }
  base::Result<std::unique_ptr<driver::Result>> Exec(const Context&, std::string_view,
                                                     const std::vector<driver::NamedValue>& args) override {
    // The countdown is shared by all connections, so a fresh connection can fail as well. The
    // connection that failed stays invalid for good, which IsValid reports to the pool.
    if (c_->bad_execs > 0) {
      --c_->bad_execs;
      valid_ = false;
      return ErrBadConn;
    }
    // Calls without arguments still run directly; only those with arguments are pushed to Prepare.
    if (c_->skip && !args.empty()) return ErrSkip;
    return std::unique_ptr<driver::Result>(std::make_unique<FakeResult>());
  }
  base::Result<std::unique_ptr<driver::Rows>> Query(const Context&, std::string_view q,
                                                    const std::vector<driver::NamedValue>& args) override {
    if (c_->skip && !args.empty()) return ErrSkip;
    // The pause makes queries from different threads overlap, so they compete for connections.
    if (q == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The second row has NULL in column b for the tests of nullable destinations.
    return std::unique_ptr<driver::Rows>(std::make_unique<FakeRows>(std::vector<std::vector<Value>>{
        {Value(int64_t{1}), Value(Bytes{"one"})}, {Value(int64_t{2}), Value(Null{})}}));
  }
  base::Error Ping(const Context&) override { return {}; }
  base::Error ResetSession(const Context&) override {
    ++c_->resets;
    return {};
  }
  bool IsValid() const override { return valid_; }

 private:
  Counters* c_;
  bool valid_ = true;
};

class FakeConnector : public driver::Connector {
 public:
  explicit FakeConnector(Counters* c) : c_(c) {}
  base::Result<std::unique_ptr<driver::Conn>> Connect(const Context&) override {
    ++c_->opened;
    return std::unique_ptr<driver::Conn>(std::make_unique<FakeConn>(c_));
  }
  Counters* c_;
};

TEST(DB, PoolsAndKeepsNoIdleConnectionsWhenAsked) {
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  ASSERT_TRUE(db->Exec("x").ok());
  ASSERT_TRUE(db->Exec("x").ok());
  EXPECT_EQ(c.opened, 1);  // reused
  EXPECT_EQ(c.resets, 1);  // checked before reuse
  EXPECT_EQ(db->Stat().idle, 1);
  // Lowering the limit closes the idle connection at once. The two calls that follow each open one
  // and close it on release, so both counts go from 1 to 3 in total.
  db->SetMaxIdleConns(0);
  EXPECT_EQ(c.closed, 1);
  ASSERT_TRUE(db->Exec("x").ok());
  ASSERT_TRUE(db->Exec("x").ok());
  EXPECT_EQ(c.opened, 3);
  EXPECT_EQ(c.closed, 3);  // each closed on release
  EXPECT_EQ(db->Stat().open, 0);
}

TEST(DB, RetriesOnBadConnections) {
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  // The first two connections fail and are closed; the third succeeds and stays in the pool, hence
  // 3 opened and 2 closed.
  c.bad_execs = 2;
  auto r = db->Exec("x");
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(c.opened, 3);
  EXPECT_EQ(c.closed, 2);
  // More failures than the retries can absorb: the last error reaches the caller, and the counter
  // drops from 10 to 7.
  c.bad_execs = 10;
  auto bad = db->Exec("x");
  ASSERT_FALSE(bad.ok());
  EXPECT_TRUE(bad.error().Is(ErrBadConn));
  EXPECT_EQ(c.bad_execs, 7);  // three tries
}

TEST(DB, ArgumentsTakeThePreparePathWhenTheDriverSkips) {
  Counters c;
  c.skip = true;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  // The driver refuses the direct call, so a statement is prepared, run and closed within this one
  // Exec.
  ASSERT_TRUE(db->Exec("x ?", {1}).ok());
  EXPECT_EQ(c.prepared, 1);
  EXPECT_EQ(c.stmts_closed, 1);
  auto rows = db->Query("q ?", {int16_t{42}});
  ASSERT_TRUE(rows.ok());
  EXPECT_EQ(c.stmts_closed, 1);  // open while the rows are
  ASSERT_TRUE(rows->Next());
  int64_t a = 0;
  std::string b;
  ASSERT_FALSE(rows->Scan(&a, &b));
  EXPECT_EQ(a, 42);
  EXPECT_EQ(b, "x");
  // Reaching the end closes the rows, and with them the one-off statement, without an explicit
  // Close.
  EXPECT_FALSE(rows->Next());
  EXPECT_EQ(c.stmts_closed, 2);
  // A statement of the pool is prepared once per connection.
  auto st = db->Prepare("s ?");
  ASSERT_TRUE(st.ok());
  for (int i = 0; i < 3; ++i) {
    int64_t v = 0;
    std::string s;
    ASSERT_FALSE(st->QueryRow({i}).Scan(&v, &s));
    EXPECT_EQ(v, i);
  }
  // Two one-off statements plus one for st: the three QueryRow calls share it, since each Scan
  // gives the connection back for the next.
  EXPECT_EQ(c.prepared, 3);
  ASSERT_FALSE(st->Close());
  EXPECT_EQ(c.stmts_closed, 3);
}

// A statement closed while its connection is busy is closed on that
// connection when the connection comes back; other statements stay.
TEST(DB, StatementClosedWhileItsConnectionIsBusy) {
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  auto keep = db->Prepare("k");
  auto st = db->Prepare("s ?");
  ASSERT_TRUE(keep.ok() && st.ok());
  auto rows = st->Query({1});
  ASSERT_TRUE(rows.ok());
  // The open rows hold the connection, so Close succeeds but the driver's statement is not closed
  // yet; closing the rows below releases the connection and completes it.
  ASSERT_FALSE(st->Close());
  EXPECT_EQ(c.stmts_closed, 0);
  ASSERT_FALSE(rows->Close());
  EXPECT_EQ(c.stmts_closed, 1);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(keep->Exec().ok());
  EXPECT_EQ(c.prepared, 2);
  EXPECT_EQ(c.stmts_closed, 1);
  EXPECT_EQ(c.opened, 1);
}

TEST(DB, RowsScanAndNullableForms) {
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  auto rows = db->Query("q");
  ASSERT_TRUE(rows.ok());
  EXPECT_EQ(rows->Scan().message(), "sql: Scan called without calling Next");
  ASSERT_TRUE(rows->Next());
  int64_t a;
  std::optional<std::string> b;
  // A wrong number of destinations leaves the row current, so the next Scan still reads it.
  EXPECT_EQ(rows->Scan(&a).message(), "sql: expected 2 destination arguments in Scan, not 1");
  ASSERT_FALSE(rows->Scan(&a, &b));
  EXPECT_EQ(*b, "one");
  ASSERT_TRUE(rows->Next());
  ASSERT_FALSE(rows->Scan(&a, &b));
  // NULL clears the optional, which still held "one" from the first row.
  EXPECT_FALSE(b.has_value());
  std::string s;
  EXPECT_EQ(rows->Scan(&a, &s).message(),
            "sql: Scan error on column index 1, name \"b\": converting NULL to string is unsupported");
  EXPECT_FALSE(rows->Next());
  EXPECT_FALSE(rows->Err());
  EXPECT_EQ(rows->Scan(&a, &s).message(), "sql: Rows are closed");
  EXPECT_EQ(db->Stat().idle, 1);  // given back at the end
}

TEST(Scan, Conversions) {
  std::string s;
  // An error converts to true when it is set, so EXPECT_FALSE means the conversion succeeded.
  EXPECT_FALSE(ConvertAssign(&s, Value(int64_t{-5})));
  EXPECT_EQ(s, "-5");
  EXPECT_FALSE(ConvertAssign(&s, Value(Time::Date(2024, 1, 2, 3, 4, 5, 500000000))));
  EXPECT_EQ(s, "2024-01-02T03:04:05.5Z");
  bool b = false;
  EXPECT_FALSE(ConvertAssign(&b, Value(Bytes{"1"})));
  EXPECT_TRUE(b);
  EXPECT_FALSE(ConvertAssign(&b, Value(int64_t{0})));
  EXPECT_FALSE(b);
  EXPECT_EQ(ConvertAssign(&b, Value(int64_t{2})).message(), "sql/driver: couldn't convert 2 into type bool");
  int8_t i8;
  // Out of range and not a number are reported apart: 300 parses but exceeds 127, while "x" does
  // not parse at all.
  EXPECT_EQ(ConvertAssign(&i8, Value(int64_t{300})).message(),
            "converting driver.Value type int64 (\"300\") to a int8: value out of range");
  EXPECT_EQ(ConvertAssign(&i8, Value(Bytes{"x"})).message(),
            "converting driver.Value type []uint8 (\"x\") to a int8: invalid syntax");
  uint32_t u32 = 0;
  // This value is above the signed 32-bit maximum, 2147483647, but fits the unsigned type; the
  // next case does the same with the largest 64-bit value.
  EXPECT_FALSE(ConvertAssign(&u32, Value(Bytes{"4000000000"})));
  EXPECT_EQ(u32, 4000000000u);
  uint64_t u64 = 0;
  EXPECT_FALSE(ConvertAssign(&u64, Value(Bytes{"18446744073709551615"})));
  EXPECT_EQ(u64, 18446744073709551615u);
  double d = 0;
  EXPECT_FALSE(ConvertAssign(&d, Value(Bytes{"2.5"})));
  EXPECT_EQ(d, 2.5);
  Bytes by;
  EXPECT_FALSE(ConvertAssign(&by, Value(std::string("raw"))));
  EXPECT_EQ(by.data, "raw");
  Time t;
  // Text is not parsed into a time; the destination type is refused whatever the bytes hold.
  EXPECT_EQ(ConvertAssign(&t, Value(Bytes{"2024"})).message(),
            "unsupported Scan, storing driver.Value type []uint8 into type *time.Time");
  std::optional<int32_t> oi;
  EXPECT_FALSE(ConvertAssign(&oi, Value(Bytes{"12"})));
  EXPECT_EQ(*oi, 12);
}

TEST(DB, TransactionsHoldOneConnection) {
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  {
    auto tx = db->Begin();
    ASSERT_TRUE(tx.ok());
    ASSERT_TRUE(tx->Exec("a").ok());
    ASSERT_TRUE(tx->Exec("b").ok());
    size_t done = 0;
    EXPECT_FALSE(tx->ExecBatch({"x", "y"}, &done));  // a driver without batches runs each alone
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(db->Stat().in_use, 1);
    ASSERT_FALSE(tx->Commit());
    // The first Commit ended the transaction, so later calls are refused before they reach the
    // driver, and the commit count below stays at 1.
    EXPECT_TRUE(tx->Commit().Is(ErrTxDone));
    EXPECT_TRUE(tx->Exec("c").error().Is(ErrTxDone));
    EXPECT_TRUE(tx->ExecBatch({"z"}, &done).Is(ErrTxDone));
    // The count is written on failure too, replacing the 2 left by the earlier batch.
    EXPECT_EQ(done, 0u);
  }
  { auto tx = db->Begin(); }  // dropped: rolled back
  EXPECT_EQ(c.commits, 1);
  EXPECT_EQ(c.rollbacks, 1);
  // The second transaction reused the connection that the first gave back on commit.
  EXPECT_EQ(c.opened, 1);
}

TEST(DB, OpenErrorsAndClose) {
  auto r = Open("nope", "");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().message(), "sql: unknown driver \"nope\" (forgotten import?)");
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  ASSERT_TRUE(db->Exec("x").ok());
  // Closing the database closes its idle connection, and later calls fail instead of opening a new
  // one.
  ASSERT_FALSE(db->Close());
  EXPECT_EQ(c.closed, 1);
  EXPECT_EQ(db->Exec("x").error().message(), "sql: database is closed");
}

TEST(DB, ManyThreadsWithinTheOpenLimit) {
  Counters c;
  auto db = OpenDB(std::make_shared<FakeConnector>(&c));
  db->SetMaxOpenConns(2);
  std::vector<std::thread> threads;
  std::atomic<int> rows{0};
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 20; ++i) {
        auto r = db->Query("slow");
        // A failed query is skipped here but not hidden, because its two missing rows break the
        // exact total checked after the join.
        if (!r.ok()) continue;
        while (r->Next()) ++rows;
      }
    });
  }
  for (auto& t : threads) t.join();
  // Six threads, 20 queries each, two rows per query: 240.
  EXPECT_EQ(rows.load(), 6 * 20 * 2);
  EXPECT_LE(c.max_open.load(), 2);
}

TEST(Context, CancelDeadlineAndCallbacks) {
  auto [ctx, cancel] = Context::WithCancel(Context());
  EXPECT_TRUE(ctx.CanBeDone());
  EXPECT_FALSE(ctx.Err());
  std::atomic<int> ran{0};
  auto w = ctx.OnDone([&] { ++ran; });
  auto [child, cancelChild] = Context::WithCancel(ctx);
  cancel();
  // The callback has run by the time cancel returns, and the child is canceled along with its
  // parent.
  EXPECT_EQ(ran.load(), 1);
  EXPECT_TRUE(ctx.Err().Is(ErrCanceled));
  EXPECT_TRUE(child.Err().Is(ErrCanceled));
  auto late = ctx.OnDone([&] { ++ran; });  // already done: runs at once
  EXPECT_EQ(ran.load(), 2);
  auto [tctx, tcancel] = Context::WithTimeout(Context(), std::chrono::milliseconds(30));
  // Returns true because the context is done after 30 milliseconds, long before the 30-second
  // limit of the wait.
  EXPECT_TRUE(tctx.WaitUntil(Context::Clock::now() + std::chrono::seconds(30)));
  EXPECT_TRUE(tctx.Err().Is(ErrDeadlineExceeded));
  tcancel();
  // The first reason stays: canceling after the deadline does not turn the error into ErrCanceled.
  EXPECT_TRUE(tctx.Err().Is(ErrDeadlineExceeded));
  Context bg;
  EXPECT_FALSE(bg.CanBeDone());
  // A default context can't be done, so this callback does not run and the count stays at 2.
  auto none = bg.OnDone([&] { ++ran; });
  EXPECT_EQ(ran.load(), 2);
  cancelChild();
}

}  // namespace
}  // namespace sqldb
