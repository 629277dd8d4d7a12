// Against the throwaway MariaDB server: accounts and TLS, column types in
// both protocols, large rows, multi-statements, transactions, killed and
// restarted servers, cancellation and time-outs, concurrent use.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/log.h"
#include "mysql/config.h"
#include "mysql/connection.h"
#include "sqldb/db.h"
#include "support/require.h"
#include "testenv.h"

namespace mysql {
namespace {

using mysqltest::Env;
using sqldb::Args;

// Runs the client against a real server and compares what comes back with known values. Each test
// opens pools from DSN strings, often a second one whose extra parameter is the behaviour under
// test, next to the fixture's pool with parseTime on. A DSN that does not parse is recorded as a
// test failure and gives a null pool, not an abort. The tests share one database, so they drop and
// recreate the tables they use, and server-side state such as a killed session is polled for
// before the next step relies on it.
std::shared_ptr<sqldb::DB> OpenOrDie(const std::string& dsn, base::Logger* logger = nullptr) {
  auto cfg = ParseDSN(dsn);
  EXPECT_TRUE(cfg.ok()) << cfg.error().message();
  if (!cfg.ok()) return nullptr;
  if (logger) cfg->Logger = logger;
  return sqldb::OpenDB(newConnector(*cfg));
}

// Waits up to 30 s until the server's process list has (or no longer has) a
// row matching `where`; true when it came to that.
bool WaitForProcesslist(sqldb::DB& db, const std::string& where, bool present) {
  // The steady clock keeps the limit independent of changes to the wall clock. The deadline is
  // tested after the query, so the list is read at least once.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    int64_t n = 0;
    base::Error e = db.QueryRow("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE " + where).Scan(&n);
    // One comparison serves both directions: with `present` false, n must be 0. A failed query
    // counts as not there yet and is tried again.
    if (!e && (n > 0) == present) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Gives each test a pool on the shared database, or skips the test where no server is configured.
class MySQL : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mysqltest::HaveServer()) {
      // FAIL and GTEST_SKIP both return from SetUp, and the test body then does not run, so no
      // test sees a null `db`. The variable turns a silent skip into a failure where a server is
      // expected.
      if (Env("FWK_TEST_REQUIRE_MYSQL") == "1") FAIL() << "FWK_TEST_MYSQL_* variables missing";
      GTEST_SKIP() << "no test MySQL server";
    }
    // This first pool names no database, as the one for the tests may not exist until the next
    // statement has run.
    auto admin = OpenOrDie(mysqltest::RootDSN());
    ASSERT_FALSE(admin->Exec("CREATE DATABASE IF NOT EXISTS fwk_client_test").error());
    db = OpenOrDie(mysqltest::RootDSN("fwk_client_test", "parseTime=true"));
  }
  std::shared_ptr<sqldb::DB> db;
};

TEST_F(MySQL, AccountsSocketsAndTLS) {
  // Folds success and failure into one string, so that a login can be compared with an account
  // name or searched for an error number.
  auto q = [](const std::string& dsn) {
    auto db = OpenOrDie(dsn);
    // CURRENT_USER() gives the account the server matched, not the name the client sent, which is
    // why the expected values end in a host part: `@%` over TCP, `@localhost` over the socket.
    std::string user;
    base::Error e = db->QueryRow("SELECT CURRENT_USER()").Scan(&user);
    return e ? "error: " + e.message() : user;
  };
  std::string native = Env("FWK_TEST_MYSQL_NATIVE_USER") + ":" + Env("FWK_TEST_MYSQL_NATIVE_PASSWORD");
  EXPECT_EQ(q(native + "@tcp(" + mysqltest::TCPAddr() + ")/"), Env("FWK_TEST_MYSQL_NATIVE_USER") + "@%");
  EXPECT_EQ(q(Env("FWK_TEST_MYSQL_USER") + ":" + Env("FWK_TEST_MYSQL_PASSWORD") + "@unix(" +
              Env("FWK_TEST_MYSQL_SOCKET") + ")/"),
            "root@localhost");
  // The added x lengthens the password by one character, so the account is right and only the
  // password is wrong.
  EXPECT_NE(q(native + "x@tcp(" + mysqltest::TCPAddr() + ")/").find("Error 1045 (28000): Access denied"),
            std::string::npos);

  // TLS: verified against the test CA, and without verification.
  TLSSettings tls;
  // The settings are registered under a name, and the DSN refers to them by `tls=` and that name,
  // so registration must come before the pool is opened.
  tls.RootCAFile = Env("FWK_TEST_MYSQL_CA");
  ASSERT_FALSE(RegisterTLSConfig("fwk-test", tls));
  for (const char* mode : {"fwk-test", "skip-verify"}) {
    mysqltest::CapturedLog log;
    auto db = OpenOrDie(mysqltest::RootDSN("", std::string("tls=") + mode), log.logger());
    std::string cipher;
    std::string name;
    ASSERT_FALSE(db->QueryRow("SHOW SESSION STATUS LIKE 'Ssl_cipher'").Scan(&name, &cipher)) << mode;
    // The server leaves Ssl_cipher empty on an unencrypted session, so a value here proves that
    // TLS is in use and was not silently dropped.
    EXPECT_FALSE(cipher.empty()) << mode;
    // The pooled TLS connection passes the liveness probe and is reused.
    int64_t id1 = 0, id2 = 0;
    ASSERT_FALSE(db->QueryRow("SELECT CONNECTION_ID()").Scan(&id1));
    ASSERT_FALSE(db->QueryRow("SELECT CONNECTION_ID()").Scan(&id2));
    EXPECT_EQ(id1, id2) << log.Text();
  }
  // The CA does not vouch for another name.
  TLSSettings wrong = tls;
  // The copy keeps the right CA and changes the expected name alone, so the failure below can come
  // only from the name check.
  wrong.ServerName = "elsewhere.example";
  ASSERT_FALSE(RegisterTLSConfig("fwk-wrong-name", wrong));
  EXPECT_NE(q(mysqltest::RootDSN("", "tls=fwk-wrong-name")).find("tls"), std::string::npos);
}

// The server of the test packages has the ed25519 plugin; scripts/test-mariadb
// leaves the account out only when the plugin does not load.
TEST_F(MySQL, Ed25519Account) {
  const std::string user = Env("FWK_TEST_MYSQL_ED25519_USER");
  FWK_REQUIRE("MYSQL", !user.empty(), "the test server has no ed25519 account (plugin not loaded)");
  auto q = [](const std::string& dsn) {
    std::string current;
    // The pool is a temporary that lives to the end of this full expression, so it outlasts the
    // Scan that still needs its connection.
    base::Error e = OpenOrDie(dsn)->QueryRow("SELECT CURRENT_USER()").Scan(&current);
    return e ? "error: " + e.message() : current;
  };
  EXPECT_EQ(q(user + ":" + Env("FWK_TEST_MYSQL_ED25519_PASSWORD") + "@tcp(" + mysqltest::TCPAddr() + ")/"),
            user + "@%");
  EXPECT_NE(q(user + ":wrong@tcp(" + mysqltest::TCPAddr() + ")/").find("Error 1045"), std::string::npos);
}

// Row 1 has a value in each of the 26 columns, row 2 just its id. The same check then runs over
// both rows twice, once for a query without arguments (text protocol) and once for one with an
// argument (binary protocol), so that differences between the two decoders show up.
TEST_F(MySQL, ColumnTypesInBothProtocols) {
  ASSERT_FALSE(db->Exec("DROP TABLE IF EXISTS types").error());
  ASSERT_FALSE(db->Exec(R"(CREATE TABLE types (
      id INT PRIMARY KEY, ti TINYINT, tu TINYINT UNSIGNED, si SMALLINT, mi MEDIUMINT,
      i INT, iu INT UNSIGNED, bi BIGINT, bu BIGINT UNSIGNED, f FLOAT, d DOUBLE,
      dec1 DECIMAL(10,3), dt DATETIME(3), ts TIMESTAMP NULL, da DATE, tm TIME(2), yr YEAR,
      vc VARCHAR(20), ch CHAR(3), tx TEXT, bl BLOB, vb VARBINARY(8), bt BIT(8),
      en ENUM('a','b'), st SET('x','y'), js JSON))").error());
  // The 678 ms fit DATETIME(3) but not the plain TIMESTAMP, so one value tests both a kept and a
  // dropped fraction.
  auto t = sqldb::Time::Date(2024, 1, 2, 3, 4, 5, 678000000);
  Args row = {1, -8, 255, -300, 8000000, -2000000000, 4000000000u, int64_t{-9000000000000000000},
              uint64_t{18446744073709551615u}, 1.5f, 2.25, "12.345", t, t, sqldb::Time::Date(2024, 2, 29, 0, 0, 0, 0),
              "-51:04:05.12", 2024, "h\xc3\xa9llo", "abc", std::string("it's \"q\"\\"), sqldb::Bytes{std::string("\0\1\2", 3)},
              sqldb::Bytes{"\xff"}, sqldb::Bytes{"\x05"}, "b", "x,y", sqldb::RawJSON{"{\"k\": 1}"}};
  auto ins = db->Exec("INSERT INTO types VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", row);
  ASSERT_TRUE(ins.ok()) << ins.error().message();
  ASSERT_FALSE(db->Exec("INSERT INTO types (id) VALUES (2)").error());

  // Takes the rows by value, so they are released when the check ends. An ASSERT in here leaves
  // only the lambda; the test itself goes on.
  auto check = [&](sqldb::Rows rows, bool binary) {
    SCOPED_TRACE(binary ? "binary" : "text");
    ASSERT_TRUE(rows.Next()) << rows.Err().message();
    // The indexes follow the column order of the CREATE TABLE, with id at 0, so v[8] is bu and
    // v[17] is vc.
    const auto& v = rows.Values();
    EXPECT_EQ(std::get<int64_t>(v[1]), -8);
    EXPECT_EQ(std::get<int64_t>(v[2]), 255);
    EXPECT_EQ(std::get<int64_t>(v[3]), -300);
    EXPECT_EQ(std::get<int64_t>(v[4]), 8000000);
    EXPECT_EQ(std::get<int64_t>(v[5]), -2000000000);
    EXPECT_EQ(std::get<int64_t>(v[6]), 4000000000);
    EXPECT_EQ(std::get<int64_t>(v[7]), -9000000000000000000);
    // 18446744073709551615 is the largest 64-bit unsigned value and does not fit int64_t. The
    // binary path hands it over as decimal text, the text path as uint64_t; callers see this
    // difference, so both forms are pinned down.
    if (binary) {
      EXPECT_EQ(std::get<sqldb::Bytes>(v[8]).data, "18446744073709551615");
    } else {
      EXPECT_EQ(std::get<uint64_t>(v[8]), 18446744073709551615u);
    }
    // 1.5 and 2.25 have exact binary forms, so even the value that went through a FLOAT column can
    // be compared for equality.
    EXPECT_EQ(std::get<double>(v[9]), 1.5);
    EXPECT_EQ(std::get<double>(v[10]), 2.25);
    EXPECT_EQ(std::get<sqldb::Bytes>(v[11]).data, "12.345");
    EXPECT_TRUE(std::get<sqldb::Time>(v[12]).Equal(t));
    // TIMESTAMP without a precision keeps whole seconds, and the fraction is cut, not rounded:
    // 5.678 s reads back as 5, not 6.
    EXPECT_TRUE(std::get<sqldb::Time>(v[13]).Equal(sqldb::Time::Date(2024, 1, 2, 3, 4, 5, 0)));
    EXPECT_TRUE(std::get<sqldb::Time>(v[14]).Equal(sqldb::Time::Date(2024, 2, 29, 0, 0, 0, 0)));
    EXPECT_EQ(std::get<sqldb::Bytes>(v[15]).data, "-51:04:05.12");
    EXPECT_EQ(std::get<int64_t>(v[16]), 2024);
    EXPECT_EQ(std::get<sqldb::Bytes>(v[17]).data, "h\xc3\xa9llo");
    EXPECT_EQ(std::get<sqldb::Bytes>(v[18]).data, "abc");
    EXPECT_EQ(std::get<sqldb::Bytes>(v[19]).data, "it's \"q\"\\");
    // The length is given because the literal begins with a zero byte, at which a plain C string
    // would end.
    EXPECT_EQ(std::get<sqldb::Bytes>(v[20]).data, std::string("\0\1\2", 3));
    EXPECT_EQ(std::get<sqldb::Bytes>(v[21]).data, "\xff");
    EXPECT_EQ(std::get<sqldb::Bytes>(v[22]).data, "\x05");
    EXPECT_EQ(std::get<sqldb::Bytes>(v[23]).data, "b");
    EXPECT_EQ(std::get<sqldb::Bytes>(v[24]).data, "x,y");
    // Looks for the key alone, so the spacing of the returned JSON does not matter.
    EXPECT_NE(std::get<sqldb::Bytes>(v[25]).data.find("\"k\""), std::string::npos);
    // Scanning into host types.
    int8_t ti; uint8_t tu; int64_t bi; std::string vc; bool flag; double f; sqldb::Time dt;
    std::optional<std::string> tx;
    // Takes the columns that are of no interest here; the call passes one destination for each of
    // the 26 columns, in order.
    std::string skip;
    EXPECT_FALSE(rows.Scan(&skip, &ti, &tu, &skip, &skip, &skip, &skip, &bi, &skip, &f, &skip,
                           &skip, &dt, &skip, &skip, &skip, &skip, &vc, &skip, &tx, &skip, &skip,
                           &skip, &skip, &skip, &skip));
    EXPECT_EQ(ti, -8);
    EXPECT_EQ(tu, 255);
    EXPECT_EQ(bi, -9000000000000000000);
    EXPECT_EQ(vc, "h\xc3\xa9llo");
    EXPECT_EQ(*tx, "it's \"q\"\\");
    EXPECT_TRUE(dt.Equal(t));
    // Row 2: NULLs.
    ASSERT_TRUE(rows.Next());
    // Starts at 1 because id is the primary key and cannot be NULL.
    for (size_t i = 1; i < rows.Values().size(); ++i) {
      EXPECT_TRUE(std::holds_alternative<sqldb::Null>(rows.Values()[i])) << i;
    }
    // An optional accepts NULL, so column 1 scans into `ni` without trouble, and the first plain
    // string, at index 2, is where the Scan below must fail.
    std::optional<int64_t> ni;
    std::optional<sqldb::Time> nt;
    int64_t id;
    std::vector<std::string> cols = *rows.Columns();
    EXPECT_EQ(cols[17], "vc");
    (void)flag;
    std::string dummy;
    // NULL into a plain string is an error naming the column.
    base::Error e = rows.Scan(&id, &ni, &dummy, &dummy, &dummy, &dummy, &dummy, &dummy, &dummy,
                              &dummy, &dummy, &dummy, &nt, &dummy, &dummy, &dummy, &dummy, &dummy,
                              &dummy, &dummy, &dummy, &dummy, &dummy, &dummy, &dummy, &dummy);
    EXPECT_EQ(e.message(), "sql: Scan error on column index 2, name \"tu\": converting NULL to string is unsupported");
    // Next returns false at the end as well as on failure; the empty Err on the following line
    // tells that this was the end.
    EXPECT_FALSE(rows.Next());
    EXPECT_FALSE(rows.Err());
  };
  auto text = db->Query("SELECT * FROM types ORDER BY id");
  ASSERT_TRUE(text.ok()) << text.error().message();
  check(std::move(*text), false);
  // `id > 0` matches both rows. The condition is there to carry an argument, which moves the query
  // to the binary protocol.
  auto bin = db->Query("SELECT * FROM types WHERE id > ? ORDER BY id", {0});
  ASSERT_TRUE(bin.ok()) << bin.error().message();
  check(std::move(*bin), true);

  auto types = db->Query("SELECT ti, tu, bu, dec1, vc, bl, dt FROM types");
  ASSERT_TRUE(types.ok());
  auto ct = *types->ColumnTypes();
  EXPECT_EQ(ct[0].database_type_name, "TINYINT");
  EXPECT_EQ(ct[1].database_type_name, "UNSIGNED TINYINT");
  EXPECT_EQ(ct[2].database_type_name, "UNSIGNED BIGINT");
  EXPECT_EQ(ct[3].database_type_name, "DECIMAL");
  // Precision and scale come back as declared: DECIMAL(10,3) gives 10 and 3.
  EXPECT_EQ(ct[3].precision, 10);
  EXPECT_EQ(ct[3].scale, 3);
  EXPECT_EQ(ct[4].database_type_name, "VARCHAR");
  EXPECT_EQ(ct[5].database_type_name, "BLOB");
  EXPECT_EQ(ct[6].database_type_name, "DATETIME");
  EXPECT_TRUE(ct[0].nullable);
}

TEST_F(MySQL, InterpolatedArgumentsAndTextTimes) {
  auto idb = OpenOrDie(mysqltest::RootDSN("fwk_client_test", "interpolateParams=true"));
  std::string s;
  // With interpolateParams the client writes the arguments into the SQL text, so the quote in it's
  // must be escaped. The parts join to it's, 1.5 and 1 for true.
  ASSERT_FALSE(idb->QueryRow("SELECT CONCAT(?, ?, ?)", {"it's", 1.5, true}).Scan(&s));
  EXPECT_EQ(s, "it's1.51");
  std::optional<std::string> null;
  ASSERT_FALSE(idb->QueryRow("SELECT ?", {sqldb::Null{}}).Scan(&null));
  EXPECT_FALSE(null.has_value());
  std::optional<std::string> n;
  // The first argument ends in a backslash, which would swallow the closing quote if left
  // unescaped. The result is that text, a dash, -3, a dash and 7, hence the two dashes in a row.
  ASSERT_FALSE(idb->QueryRow("SELECT CONCAT(?, '-', ?, '-', ?)", {"it's \\", int64_t{-3}, uint64_t{7}}).Scan(&n));
  EXPECT_EQ(*n, "it's \\--3-7");
  // HEX shows the bytes the server received: 00, 01 and 27 for the quote, so neither the zero byte
  // nor the quote was lost or altered.
  ASSERT_FALSE(idb->QueryRow("SELECT HEX(?)", {sqldb::Bytes{std::string("\0\1'", 3)}}).Scan(&s));
  EXPECT_EQ(s, "000127");
  // 120000000 ns is written as .12, with the trailing zeros left off.
  ASSERT_FALSE(idb->QueryRow("SELECT ?", {sqldb::Time::Date(2024, 1, 2, 3, 4, 5, 120000000)}).Scan(&s));
  EXPECT_EQ(s, "2024-01-02 03:04:05.12");
  // Without parseTime a DATETIME(3) reads as text in both protocols.
  auto plain = OpenOrDie(mysqltest::RootDSN("fwk_client_test"));
  ASSERT_FALSE(plain->QueryRow("SELECT CAST('2024-01-02 03:04:05.678' AS DATETIME(3))").Scan(&s));
  EXPECT_EQ(s, "2024-01-02 03:04:05.678");
  ASSERT_FALSE(plain->QueryRow("SELECT CAST(? AS DATETIME(3))", {"2024-01-02 03:04:05.678"}).Scan(&s));
  EXPECT_EQ(s, "2024-01-02 03:04:05.678");
  // Loc: values are read and written in the configured zone.
  auto tokyo = OpenOrDie(mysqltest::RootDSN("fwk_client_test", "parseTime=true&loc=Asia%2FTokyo"));
  sqldb::Time t;
  // Tokyo is nine hours ahead of UTC, so 09:00 there is midnight UTC; the second query sends that
  // instant back and must give 09:00 again.
  ASSERT_FALSE(tokyo->QueryRow("SELECT CAST('2024-01-01 09:00:00' AS DATETIME)").Scan(&t));
  EXPECT_TRUE(t.Equal(sqldb::Time::Date(2024, 1, 1, 0, 0, 0, 0)));
  ASSERT_FALSE(tokyo->QueryRow("SELECT CAST(? AS CHAR)", {sqldb::Time::Date(2024, 1, 1, 0, 0, 0, 0)}).Scan(&s));
  EXPECT_EQ(s, "2024-01-01 09:00:00");
}

TEST_F(MySQL, LargeRowsOver16MiB) {
  auto big = OpenOrDie(mysqltest::RootDSN("fwk_client_test", "maxAllowedPacket=0"));
  ASSERT_FALSE(big->Exec("DROP TABLE IF EXISTS big").error());
  ASSERT_FALSE(big->Exec("CREATE TABLE big (id INT, b LONGBLOB)").error());
  // 17 MiB and 5 bytes is 17825797, above the 16777215 bytes that one protocol packet can hold, so
  // the value has to be split when sent and joined when read.
  std::string payload(17 * 1024 * 1024 + 5, 'x');
  // A changing byte at each 4093rd position (77 at index 4093, for instance) makes a lost or
  // shifted piece visible, which a run of equal letters would hide.
  for (size_t i = 0; i < payload.size(); i += 4093) payload[i] = static_cast<char>(i % 251);
  ASSERT_FALSE(big->Exec("INSERT INTO big VALUES (1, ?)", {sqldb::Bytes{payload}}).error());
  for (const char* q : {"SELECT b FROM big", "SELECT b FROM big WHERE id = ?"}) {
    sqldb::Bytes got;
    Args args;
    // Only the query with a placeholder gets an argument, so the loop reads the row once through
    // each protocol.
    if (std::string(q).find('?') != std::string::npos) args.push_back(1);
    ASSERT_FALSE(big->QueryRow(q, args).Scan(&got)) << q;
    // Compared inside EXPECT_TRUE so that a mismatch prints the size and not two values of 17 MiB.
    EXPECT_TRUE(got.data == payload) << q << " size " << got.data.size();
  }
  // Exactly 16777215 bytes in one column, through the text protocol.
  std::string s;
  // A string of 16777211 bytes is preceded by a 4-byte length, which makes the row's payload
  // exactly 16777215. A packet of that size announces a continuation, so an empty one follows and
  // must be consumed.
  ASSERT_FALSE(big->QueryRow("SELECT REPEAT('y', 16777215 - 4)").Scan(&s));
  EXPECT_EQ(s.size(), 16777211u);
}

TEST_F(MySQL, MultiStatementsAndResultSets) {
  auto multi = OpenOrDie(mysqltest::RootDSN("fwk_client_test", "multiStatements=true"));
  ASSERT_FALSE(multi->Exec("DROP TABLE IF EXISTS m; CREATE TABLE m (a INT); INSERT INTO m VALUES (1),(2)").error());
  // The UPDATE yields no rows, and the first Next already stands on the SELECT after it, with 1
  // and 2 raised to 2 and 3.
  auto rows = multi->Query("UPDATE m SET a = a + 1; SELECT a FROM m ORDER BY a; SELECT 'z'");
  ASSERT_TRUE(rows.ok()) << rows.error().message();
  std::vector<int64_t> got;
  while (rows->Next()) {
    int64_t a = 0;
    ASSERT_FALSE(rows->Scan(&a));
    got.push_back(a);
  }
  EXPECT_EQ(got, (std::vector<int64_t>{2, 3}));
  // Next stops at the end of its own result set; moving to the following one takes this explicit
  // call.
  ASSERT_TRUE(rows->NextResultSet());
  ASSERT_TRUE(rows->Next());
  std::string z;
  ASSERT_FALSE(rows->Scan(&z));
  EXPECT_EQ(z, "z");
  EXPECT_FALSE(rows->Next());
  EXPECT_FALSE(rows->NextResultSet());
  // An error in a later statement.
  auto bad = multi->Exec("SELECT 1; SELECT * FROM no_such_table");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().message().find("Error 1146"), std::string::npos);
  // Without the flag, several statements are a syntax error.
  EXPECT_NE(db->Exec("SELECT 1; SELECT 2").error().message().find("Error 1064"), std::string::npos);
}

TEST_F(MySQL, TransactionsAndStatements) {
  ASSERT_FALSE(db->Exec("DROP TABLE IF EXISTS tx").error());
  ASSERT_FALSE(db->Exec("CREATE TABLE tx (id INT AUTO_INCREMENT PRIMARY KEY, v VARCHAR(10)) ENGINE=InnoDB").error());
  {
    auto tx = db->Begin();
    ASSERT_TRUE(tx.ok()) << tx.error().message();
    auto r = tx->Exec("INSERT INTO tx (v) VALUES (?), (?)", {"a", "b"});
    ASSERT_TRUE(r.ok()) << r.error().message();
    EXPECT_EQ(*r->RowsAffected(), 2);
    // For an INSERT of several rows the server reports the id of the first one, here 1, although
    // id 2 was used as well.
    EXPECT_EQ(*r->LastInsertId(), 1);
    ASSERT_FALSE(tx->Rollback());
    // The first Rollback ended the transaction; another call must report that and send nothing
    // that could reach a later user of the connection.
    EXPECT_EQ(tx->Rollback().message(), sqldb::ErrTxDone.message());
  }
  // Starts at -1 so that a Scan that stored nothing could not pass for a count of 0.
  int64_t count = -1;
  ASSERT_FALSE(db->QueryRow("SELECT COUNT(*) FROM tx").Scan(&count));
  EXPECT_EQ(count, 0);
  {
    auto tx = db->Begin();
    ASSERT_TRUE(tx.ok());
    auto st = tx->Prepare("INSERT INTO tx (v) VALUES (?)");
    ASSERT_TRUE(st.ok()) << st.error().message();
    for (const char* v : {"x", "y", "z"}) ASSERT_FALSE(st->Exec({v}).error());
    // One placeholder and two arguments give an error, and the statement adds no row, as the count
    // of 3 below confirms.
    EXPECT_EQ(st->Exec({"1", "2"}).error().message(), "argument count mismatch (got: 2; has: 1)");
    ASSERT_FALSE(st->Close());
    ASSERT_FALSE(tx->Commit());
  }
  ASSERT_FALSE(db->QueryRow("SELECT COUNT(*) FROM tx").Scan(&count));
  EXPECT_EQ(count, 3);
  // The refused level appears in the message by its number, 5.
  auto snap = db->Begin(sqldb::Context(), {sqldb::driver::IsolationLevel::kSnapshot, false});
  ASSERT_FALSE(snap.ok());
  EXPECT_EQ(snap.error().message(), "mysql: unsupported isolation level: 5");
  // The second field asks for a read-only transaction, so the INSERT is turned down by the server
  // with error 1792.
  auto ro = db->Begin(sqldb::Context(), {sqldb::driver::IsolationLevel::kReadCommitted, true});
  ASSERT_TRUE(ro.ok()) << ro.error().message();
  EXPECT_NE(ro->Exec("INSERT INTO tx (v) VALUES ('r')").error().message().find("Error 1792"), std::string::npos);
  ASSERT_FALSE(ro->Rollback());

  // A statement of the pool, used from several threads.
  auto st = db->Prepare("SELECT v FROM tx WHERE id = ?");
  ASSERT_TRUE(st.ok());
  // Counts successes from all threads: 4 threads with 25 rounds of 2 queries make the 200 expected
  // below.
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        std::string v;
        // The ids run from 3 to 5. The rolled-back INSERT had used 1 and 2, and InnoDB does not
        // hand out such values again, so x, y and z got 3, 4 and 5.
        auto e = st->QueryRow({i % 3 + 3}).Scan(&v);
        if (!e && !v.empty()) ++ok;
        int64_t n = 0;
        if (!db->QueryRow("SELECT COUNT(*) FROM tx WHERE v <> ?", {"q"}).Scan(&n) && n == 3) ++ok;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok.load(), 200);
  // Rows left open when the transaction ends are closed first.
  {
    auto tx = db->Begin();
    ASSERT_TRUE(tx.ok());
    // Three rows match and just one is read, so the result is still open on the transaction's
    // connection when Commit is called.
    auto open = tx->Query("SELECT v FROM tx");
    ASSERT_TRUE(open.ok());
    ASSERT_TRUE(open->Next());
    EXPECT_FALSE(tx->Commit());
    EXPECT_FALSE(open->Next());
  }
  int64_t after = 0;
  ASSERT_FALSE(db->QueryRow("SELECT COUNT(*) FROM tx").Scan(&after));
  EXPECT_EQ(after, 3);
  // No rows.
  std::string v;
  EXPECT_TRUE(db->QueryRow("SELECT v FROM tx WHERE id = ?", {999}).Scan(&v).Is(sqldb::ErrNoRows));
}

// A batch runs many statements per round trip inside a transaction: in
// order, stopping at the first failure, with statements the server could
// read otherwise run on their own, and several statements a syntax error
// again afterwards.
TEST_F(MySQL, BatchesStopAtTheFirstFailure) {
  ASSERT_FALSE(db->Exec("DROP TABLE IF EXISTS batch").error());
  ASSERT_FALSE(db->Exec("CREATE TABLE batch (id INT PRIMARY KEY, v VARCHAR(20)) ENGINE=InnoDB").error());
  using Statements = std::vector<std::string_view>;
  // Reads the table as strings such as 1|a in id order, so a case can state its expected content
  // as a plain list.
  auto values = [&] {
    std::vector<std::string> got;
    auto rows = db->Query("SELECT id, v FROM batch ORDER BY id");
    EXPECT_TRUE(rows.ok());
    while (rows.ok() && rows->Next()) {
      int64_t id = 0;
      std::string v;
      EXPECT_FALSE(rows->Scan(&id, &v));
      got.push_back(std::to_string(id) + "|" + v);
    }
    return got;
  };
  // 3000 statements with ids 100 to 3099. The string must outlive manyStatements, whose views
  // point into it.
  const std::string many = [] {
    std::string text;
    for (int i = 100; i < 3100; ++i) text += "INSERT INTO batch VALUES (" + std::to_string(i) + ", 'many');";
    return text;
  }();
  Statements manyStatements;
  for (size_t pos = 0; pos < many.size();) {
    // Each statement ends in a semicolon and none has one inside quotes, so the search finds an
    // end every time.
    size_t end = many.find(';', pos);
    manyStatements.push_back(std::string_view(many).substr(pos, end - pos));
    pos = end + 1;
  }
  // Each case starts from an empty table. In the fragment case, joining the two pieces with a
  // semicolon would give one well-formed INSERT into a table named `batch;`, and so another error
  // than the syntax error the first piece gives alone.
  struct Case {
    const char* name;
    Statements statements;
    // Equals the index of the failing statement, since the run stops there: with a failure at the
    // second one it is 1.
    size_t done;           // statements that ran
    std::string error;     // start of the error, "" for none
  } cases[] = {
      {"all run",
       {"INSERT INTO batch VALUES (1, 'a;b')", "insert into `batch` VALUES (2, 'it''s \"x;y\"')",
        "SELECT 'alone'", "UPDATE batch SET v = 'c' WHERE id = 1", "INSERT INTO batch VALUES (3, 'x') RETURNING id",
        "DELETE FROM batch WHERE id = 3", "INSERT INTO batch VALUES (4, 'd\\'e')"},
       7, ""},
      {"stops at a failure inside a batch",
       {"INSERT INTO batch VALUES (1, 'a')", "INSERT INTO batch VALUES (1, 'dup')", "INSERT INTO batch VALUES (2, 'b')"},
       1, "Error 1062"},
      {"a fragment cut inside a quoted name fails alone",
       {"INSERT INTO batch VALUES (1, 'a')", "INSERT INTO `batch", "` VALUES (2, 'b')"}, 1, "Error 1064"},
      {"thousands", manyStatements, manyStatements.size(), ""},
      {"a statement run alone between batches is one statement",
       {"INSERT INTO batch VALUES (1, 'a')", "INSERT INTO batch VALUES (2, 'b')", "SELECT 1; SELECT 2",
        "INSERT INTO batch VALUES (3, 'c')", "INSERT INTO batch VALUES (4, 'd')"},
       2, "Error 1064"},
      {"a syntax error",
       {"INSERT INTO batch VALUES (1, 'a')", "INSERT INTO batch VALUES (2,, 'b')", "INSERT INTO batch VALUES (3, 'c')"},
       1, "Error 1064"},
  };
  // Matched to the cases by index, so both lists must keep the same order. In the first, row 3 is
  // inserted and deleted again and row 1 is updated to c. The entry for the thousands stays empty
  // because that case is counted instead.
  const std::vector<std::vector<std::string>> want = {
      {"1|c", "2|it's \"x;y\"", "4|d'e"}, {"1|a"}, {"1|a"}, {}, {"1|a", "2|b"}, {"1|a"}};
  // The message a statement gives alone, which quotes nothing after it.
  const std::string alone = db->Exec("INSERT INTO batch VALUES (2,, 'b')").error().message();
  // The quoted text must stop at the end of the statement; otherwise the comparison in the last
  // case would prove nothing.
  ASSERT_NE(alone.find("near ' 'b')' at line 1"), std::string::npos) << alone;
  for (size_t c = 0; c < std::size(cases); ++c) {
    SCOPED_TRACE(cases[c].name);
    ASSERT_FALSE(db->Exec("DELETE FROM batch").error());
    auto tx = db->Begin();
    ASSERT_TRUE(tx.ok());
    // 99 is no case's expected count, so a call that leaves the variable untouched is noticed.
    size_t done = 99;
    base::Error err = tx->ExecBatch(cases[c].statements, &done);
    EXPECT_EQ(done, cases[c].done);
    if (cases[c].error.empty()) {
      EXPECT_FALSE(err) << err.message();
    } else {
      EXPECT_TRUE(err.message().starts_with(cases[c].error)) << err.message();
    }
    // Index 5 is the syntax error in mid-batch. Its message must match the one given alone,
    // without text of the statements that follow it.
    if (c == 5) {
      EXPECT_EQ(err.message(), alone);
    }
    // Sent through the transaction, and so on the very connection that ran the batch.
    EXPECT_NE(tx->Exec("SELECT 1; SELECT 2").error().message().find("Error 1064"), std::string::npos);
    // Commits after a failed batch too: what ran before the failure stays in the table, as the
    // expected rows show.
    ASSERT_FALSE(tx->Commit());
    if (c == 3) {
      int64_t n = 0;
      ASSERT_FALSE(db->QueryRow("SELECT COUNT(*) FROM batch").Scan(&n));
      EXPECT_EQ(n, 3000);
    } else {
      EXPECT_EQ(values(), want[c]);
    }
  }
}

TEST_F(MySQL, PoolKeepsNoIdleConnectionsWhenAsked) {
  ASSERT_FALSE(db->Ping());
  EXPECT_EQ(db->Stat().idle, 1);
  db->SetMaxIdleConns(0);
  // Lowering the limit closes the idle connection at once, not at its next use.
  EXPECT_EQ(db->Stat().open, 0);
  ASSERT_FALSE(db->Ping());
  EXPECT_EQ(db->Stat().open, 0);
  auto rows = db->Query("SELECT 1");
  ASSERT_TRUE(rows.ok());
  // Unread rows hold on to their connection; closing them gives it back, and with no idle places
  // it is closed.
  EXPECT_EQ(db->Stat().open, 1);
  rows->Close();
  EXPECT_EQ(db->Stat().open, 0);
}

TEST_F(MySQL, KilledConnectionIsReplaced) {
  mysqltest::CapturedLog log;
  auto pool = OpenOrDie(mysqltest::RootDSN("fwk_client_test"), log.logger());
  int64_t id = 0;
  ASSERT_FALSE(pool->QueryRow("SELECT CONNECTION_ID()").Scan(&id));
  ASSERT_FALSE(db->Exec("KILL " + std::to_string(id)).error());
  // KILL may return before the session is gone. Waiting makes sure the pool's next query meets a
  // closed connection.
  ASSERT_TRUE(WaitForProcesslist(*db, "ID = " + std::to_string(id), false));
  int64_t id2 = 0;
  ASSERT_FALSE(pool->QueryRow("SELECT CONNECTION_ID()").Scan(&id2));
  EXPECT_NE(id, id2);
  // The caller saw no error, so the log line is the evidence that the dead connection was found
  // and replaced.
  EXPECT_NE(log.Text().find("closing bad idle connection: EOF"), std::string::npos) << log.Text();

  // KILL QUERY of a running statement: the server's error comes back.
  // Killed once the server runs it, however long the start takes.
  auto conn2 = OpenOrDie(mysqltest::RootDSN());
  // Kills from a separate pool, since the connection under test is busy sleeping. The INFO
  // condition holds the kill back until the SLEEP has started; sent earlier, it would hit nothing
  // and the query would last 60 s.
  std::thread killer([&] {
    if (WaitForProcesslist(*conn2, "ID = " + std::to_string(id2) + " AND INFO LIKE 'SELECT SLEEP(%'", true)) {
      conn2->Exec("KILL QUERY " + std::to_string(id2));
    }
  });
  int64_t slept = 0;
  base::Error e = pool->QueryRow("SELECT SLEEP(60)").Scan(&slept);
  killer.join();
  // An interrupted SLEEP may end in error 1317 or return 1 as its value, so either one proves that
  // the kill arrived.
  EXPECT_TRUE(e ? e.message().find("Error 1317") != std::string::npos : slept == 1) << e.message();
}

TEST_F(MySQL, CancellationAndReadTimeout) {
  auto [ctx, cancel] = sqldb::Context::WithTimeout(sqldb::Context(), std::chrono::milliseconds(200));
  auto start = std::chrono::steady_clock::now();
  int64_t v;
  base::Error e = db->QueryRow(ctx, "SELECT SLEEP(30)", {}).Scan(&v);
  cancel();
  EXPECT_TRUE(e.Is(sqldb::ErrDeadlineExceeded)) << e.message();
  // Well short of the statement's 30 s, with room for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  // The pool is still usable.
  ASSERT_FALSE(db->QueryRow("SELECT 1").Scan(&v));

  mysqltest::CapturedLog log;
  auto slow = OpenOrDie(mysqltest::RootDSN("", "readTimeout=300ms"), log.logger());
  start = std::chrono::steady_clock::now();
  e = slow->QueryRow("SELECT SLEEP(30)").Scan(&v);
  // The caller gets the general error; the time-out that caused it is found only in the log,
  // checked below.
  EXPECT_EQ(e.message(), "invalid connection");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_NE(log.Text().find("i/o timeout"), std::string::npos);

  // The time limit of connecting ends with the greeting: without a read
  // timeout, a connection older than it still reads.
  auto lasting = OpenOrDie(mysqltest::RootDSN("", "timeout=200ms"));
  ASSERT_FALSE(lasting->QueryRow("SELECT 1").Scan(&v));
  // 400 ms puts the connection's age past the 200 ms limit, and the 0.3 s query then makes a
  // single read wait longer than it too.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(lasting->QueryRow("SELECT SLEEP(0.3)").Scan(&v));
}

TEST_F(MySQL, SessionSettings) {
  // The server has no character set called latin9, so the next name in the list is used. %27 is an
  // escaped quote, as the value goes into the SET statement as written.
  auto cs = OpenOrDie(mysqltest::RootDSN("", "charset=latin9,utf8mb4&sql_mode=%27ANSI_QUOTES%27"));
  std::string v;
  ASSERT_FALSE(cs->QueryRow("SELECT @@character_set_client").Scan(&v));
  EXPECT_EQ(v, "utf8mb4");
  ASSERT_FALSE(cs->QueryRow("SELECT @@sql_mode").Scan(&v));
  EXPECT_EQ(v, "ANSI_QUOTES");
  auto col = OpenOrDie(mysqltest::RootDSN("", "collation=utf8mb4_bin&charset=utf8mb4"));
  ASSERT_FALSE(col->QueryRow("SELECT @@collation_connection").Scan(&v));
  EXPECT_EQ(v, "utf8mb4_bin");
  auto found = OpenOrDie(mysqltest::RootDSN("fwk_client_test", "clientFoundRows=true"));
  ASSERT_FALSE(found->Exec("DROP TABLE IF EXISTS fr").error());
  ASSERT_FALSE(found->Exec("CREATE TABLE fr (a INT)").error());
  ASSERT_FALSE(found->Exec("INSERT INTO fr VALUES (1)").error());
  // The row already holds 1, so the UPDATE matches one row and changes none. clientFoundRows
  // reports the matches (1), the default the changes (0).
  EXPECT_EQ(*found->Exec("UPDATE fr SET a = 1").value().RowsAffected(), 1);
  EXPECT_EQ(*db->Exec("UPDATE fr SET a = 1").value().RowsAffected(), 0);
  // LOAD DATA LOCAL INFILE of a file that is not permitted.
  auto load = db->Exec("LOAD DATA LOCAL INFILE '/tmp/x.csv' INTO TABLE fr");
  ASSERT_FALSE(load.ok());
  EXPECT_EQ(load.error().message(), "local file '/tmp/x.csv' is not registered");
  // After the refusal the exchange must have been finished properly, or this query would read
  // leftovers of the LOAD DATA.
  ASSERT_FALSE(db->QueryRow("SELECT 'still usable'").Scan(&v));
  EXPECT_EQ(v, "still usable");

  // Permitted files and registered readers.
  std::string path = "/tmp/fwk-infile-" + std::to_string(::getpid()) + ".csv";
  {
    // The inner block ends the stream's life, which flushes and closes the file before it is
    // loaded.
    std::ofstream out(path);
    for (int i = 0; i < 5000; ++i) out << i << "\n";
  }
  RegisterLocalFile(path);
  auto file = db->Exec("LOAD DATA LOCAL INFILE '" + path + "' INTO TABLE fr");
  ASSERT_TRUE(file.ok()) << file.error().message();
  EXPECT_EQ(*file->RowsAffected(), 5000);
  DeregisterLocalFile(path);
  std::remove(path.c_str());
  // Registers a function that makes a new stream, here with three lines and so three rows. The
  // part after `Reader::` in the statement selects it by name.
  RegisterReaderHandler("rows", [] { return std::make_unique<std::istringstream>("7\n8\n9\n"); });
  auto reader = db->Exec("LOAD DATA LOCAL INFILE 'Reader::rows' INTO TABLE fr");
  ASSERT_TRUE(reader.ok()) << reader.error().message();
  EXPECT_EQ(*reader->RowsAffected(), 3);
  EXPECT_EQ(db->Exec("LOAD DATA LOCAL INFILE 'Reader::none' INTO TABLE fr").error().message(),
            "reader 'none' is not registered");
  DeregisterReaderHandler("rows");
}

TEST_F(MySQL, ServerRestartMidPool) {
  std::string restart = Env("FWK_TEST_MYSQL_RESTART");
  FWK_REQUIRE("MYSQL", !restart.empty(), "no restart command (FWK_TEST_MYSQL_RESTART)");
  auto pool = OpenOrDie(mysqltest::RootDSN("fwk_client_test"));
  pool->SetMaxIdleConns(4);
  std::vector<sqldb::Rows> held;
  // Each open result keeps its connection busy, so three queries force the pool to open three.
  for (int i = 0; i < 3; ++i) held.push_back(std::move(*pool->Query("SELECT 1")));
  held.clear();  // three idle connections
  EXPECT_EQ(pool->Stat().idle, 3);
  // The restart command must have finished before the queries start; a non-zero status ends the
  // test here.
  ASSERT_EQ(std::system((restart + " >/dev/null 2>&1").c_str()), 0);
  // Five queries outnumber the three connections the restart broke, so the pool has to get past
  // all of them without passing an error to the caller.
  for (int i = 0; i < 5; ++i) {
    int64_t v = 0;
    base::Error e = pool->QueryRow("SELECT ?", {i}).Scan(&v);
    EXPECT_FALSE(e) << e.message();
    EXPECT_EQ(v, i);
  }
}

}  // namespace
}  // namespace mysql
