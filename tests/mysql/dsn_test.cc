/*
 * Checks how a MySQL data source name is turned into a Config and back, along with the helpers for
 * durations and collations. ParseDSN splits account, address, database name and parameters, fills
 * in defaults and returns either a Config or an error. FormatDSN must give back the same string
 * for names already in its own form. The error texts are compared word for word, so changing a
 * message means changing the table here.
 */
#include <gtest/gtest.h>

#include "mysql/config.h"

namespace mysql {
namespace {

TEST(ParseDSN, EmptyGivesDefaults) {
  auto c = ParseDSN("");
  ASSERT_TRUE(c.ok()) << c.error().message();
  EXPECT_EQ(c->Net, "tcp");
  EXPECT_EQ(c->Addr, "127.0.0.1:3306");
  EXPECT_EQ(c->DBName, "");
  // 64 << 20 is 67108864 bytes, or 64 MiB.
  EXPECT_EQ(c->MaxAllowedPacket, 64 << 20);
  EXPECT_TRUE(c->AllowNativePasswords);
  EXPECT_TRUE(c->CheckConnLiveness);
  EXPECT_EQ(c->Loc, nullptr);
  EXPECT_NE(c->Logger, nullptr);
}

TEST(ParseDSN, AccountAddressAndParameters) {
  // The user ends at the first colon and the account at the last @ before the address, so the
  // password may contain both characters unescaped.
  auto c = ParseDSN("us:er:p@ss:w@rd@tcp(db:3307)/app?parseTime=true&charset=utf8&foo&timeout=1m30s");
  ASSERT_TRUE(c.ok()) << c.error().message();
  EXPECT_EQ(c->User, "us");
  EXPECT_EQ(c->Passwd, "er:p@ss:w@rd");
  EXPECT_EQ(c->Net, "tcp");
  EXPECT_EQ(c->Addr, "db:3307");
  EXPECT_EQ(c->DBName, "app");
  EXPECT_TRUE(c->ParseTime);
  EXPECT_EQ(c->Params.at("charset"), "utf8");
  // A parameter without = is dropped silently, while an unrecognised one with a value, such as
  // charset, is kept in Params.
  EXPECT_EQ(c->Params.count("foo"), 0u);
  EXPECT_EQ(c->Timeout, std::chrono::seconds(90));

  // A missing port becomes 3306, and a bare IPv6 address gets brackets so that its colons cannot
  // be confused with the one before the port. Without an address the default depends on the
  // network.
  struct Case { const char* dsn; const char* net; const char* addr; } addrs[] = {
      {"user@tcp(db)/app", "tcp", "db:3306"},
      {"user@tcp(::1)/app", "tcp", "[::1]:3306"},
      {"user@tcp([::1]:3310)/app", "tcp", "[::1]:3310"},
      {"user@unix/app", "unix", "/tmp/mysql.sock"},
      {"user@unix(/run/my.sock)/app", "unix", "/run/my.sock"},
      {"/app", "tcp", "127.0.0.1:3306"},
  };
  for (const auto& a : addrs) {
    auto r = ParseDSN(a.dsn);
    ASSERT_TRUE(r.ok()) << a.dsn << ": " << r.error().message();
    EXPECT_EQ(r->Net, a.net) << a.dsn;
    EXPECT_EQ(r->Addr, a.addr) << a.dsn;
  }
  auto tls = ParseDSN("/app?tls=Skip-Verify");
  ASSERT_TRUE(tls.ok());
  EXPECT_EQ(tls->TLSConfig, "skip-verify");
  ASSERT_TRUE(tls->TLS);
  EXPECT_TRUE(tls->TLS->InsecureSkipVerify);
  auto pref = ParseDSN("/app?tls=preferred");
  ASSERT_TRUE(pref.ok());
  EXPECT_TRUE(pref->AllowFallbackToPlaintext);
  auto verify = ParseDSN("u@tcp(db.example:3306)/app?tls=true");
  ASSERT_TRUE(verify.ok());
  // The name to verify is the host of the address, without its port.
  EXPECT_EQ(verify->TLS->ServerName, "db.example");
  // The slash in a value has to be written as %2F; the plain form "Asia/Shanghai" is refused in
  // the table of errors below.
  auto loc = ParseDSN("/app?loc=Asia%2FShanghai");
  ASSERT_TRUE(loc.ok()) << loc.error().message();
  EXPECT_EQ(sqldb::LocationName(loc->Loc), "Asia/Shanghai");
  auto db = ParseDSN("/my%20db");
  ASSERT_TRUE(db.ok());
  EXPECT_EQ(db->DBName, "my db");
}

TEST(ParseDSN, Errors) {
  // Several texts follow Go's own errors for numbers, durations and URL escapes. A bad escape in
  // the database name is wrapped with that name, while one in a parameter is reported bare.
  struct Case { const char* dsn; const char* want; } cases[] = {
      {"user@tcp(db", "invalid DSN: missing the slash separating the database name"},
      {"user@tcp(db/app", "invalid DSN: network address not terminated (missing closing brace)"},
      {"user@tcp(db)/app?loc=Asia/Shanghai", "invalid DSN: did you forget to escape a param value?"},
      {"/app?parseTime=yes", "invalid bool value: yes"},
      {"/app?interpolateParams=true&collation=gbk_chinese_ci",
       "invalid DSN: interpolateParams can not be used with unsafe collations"},
      {"/app?tls=custom", "invalid value / unknown config name: custom"},
      {"/app?serverPubKey=nokey", "invalid value / unknown server pub key name: nokey"},
      {"/app?compress=true", "compression not implemented yet"},
      {"/app?timeout=5", "time: missing unit in duration \"5\""},
      {"/app?readTimeout=abc", "time: invalid duration \"abc\""},
      {"/app?maxAllowedPacket=x", "strconv.Atoi: parsing \"x\": invalid syntax"},
      {"/a%zzb", "invalid dbname \"a%zzb\": invalid URL escape \"%zz\""},
      {"/app?x=%g", "invalid URL escape \"%g\""},
      {"foo/", "default addr for network 'foo' unknown"},
  };
  for (const auto& c : cases) {
    auto r = ParseDSN(c.dsn);
    ASSERT_FALSE(r.ok()) << c.dsn;
    EXPECT_EQ(r.error().message(), c.want) << c.dsn;
  }
  auto strict = ParseDSN("/app?strict=true");
  ASSERT_FALSE(strict.ok());
  // rfind from position 0 can only match at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(strict.error().message().rfind("strict mode has been removed.", 0), 0u);
}

TEST(FormatDSN, RoundTripsAndOrdersParameters) {
  // These names are in the form FormatDSN writes: known parameters in a fixed order that is not
  // alphabetical, then the others, with slashes escaped. They also cover a missing account and an
  // empty database name.
  for (const char* dsn : {
           "u@tcp(h:1)/d?parseTime=true&sql_mode=ANSI",
           "u:p@unix(/tmp/s)/?allowNativePasswords=false&checkConnLiveness=false&collation=utf8_bin&"
           "loc=Europe%2FBerlin&readTimeout=1m30s&tls=skip-verify&maxAllowedPacket=0&a=x+y&b=%2F",
           "tcp(127.0.0.1:3306)/my%20db?timeout=500ms",
       }) {
    auto c = ParseDSN(dsn);
    ASSERT_TRUE(c.ok()) << dsn << ": " << c.error().message();
    EXPECT_EQ(c->FormatDSN(), dsn);
  }
}

TEST(Durations, ParseAndFormat) {
  EXPECT_EQ(FormatDuration(std::chrono::seconds(90)), "1m30s");
  // Smaller units are written out even when they are zero.
  EXPECT_EQ(FormatDuration(std::chrono::hours(1)), "1h0m0s");
  EXPECT_EQ(FormatDuration(std::chrono::milliseconds(1500)), "1.5s");
  // The two escapes are the UTF-8 bytes of the micro sign.
  EXPECT_EQ(FormatDuration(std::chrono::microseconds(2)), "2\xc2\xb5s");
  EXPECT_EQ(*ParseDuration("1.5h"), std::chrono::minutes(90));
  EXPECT_EQ(*ParseDuration("250ms"), std::chrono::milliseconds(250));
  EXPECT_EQ(ParseDuration("3x").error().message(), "time: unknown unit \"x\" in duration \"3x\"");
}

TEST(Config, CloneIsDeep) {
  auto c = ParseDSN("/app?tls=skip-verify&charset=utf8");
  ASSERT_TRUE(c.ok());
  Config copy = c->Clone();
  // Changes a nested object and a map entry of the copy; if either were shared, the change would
  // show in the original, whose ServerName is empty with skip-verify.
  copy.TLS->ServerName = "changed";
  copy.Params["charset"] = "latin1";
  EXPECT_EQ(c->TLS->ServerName, "");
  EXPECT_EQ(c->Params["charset"], "utf8");
}

TEST(Collations, IdsAndUnsafe) {
  EXPECT_EQ(CollationID("utf8_general_ci"), 33);
  EXPECT_EQ(CollationID("utf8mb4_general_ci"), 45);
  EXPECT_EQ(CollationID("binary"), 63);
  EXPECT_EQ(CollationID("utf8mb4_0900_ai_ci"), 255);
  // An unknown name gives 0 rather than an error, so callers have to test for it.
  EXPECT_EQ(CollationID("nope"), 0);
  // In sjis the second byte of a character can be a backslash, which upsets escaping done byte by
  // byte; in UTF-8 this cannot happen. ParseDSN refuses interpolateParams with such collations.
  EXPECT_TRUE(IsUnsafeCollation("sjis_bin"));
  EXPECT_FALSE(IsUnsafeCollation("utf8_bin"));
}

}  // namespace
}  // namespace mysql
