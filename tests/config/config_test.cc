/*
 * Checks how config.json in the working directory becomes a config::webConfig, and what the loaded
 * configuration answers. Each test starts in a directory of its own, so readConfig meets either no
 * file or the one the test wrote. The tests call readConfig directly and look at its Result,
 * except the last one, which goes through Init and then asks App and AuthUrl. Init keeps its state
 * for the whole process, so a further test of loading has to use readConfig. The table of error
 * cases compares whole messages, so rewording one in the reader breaks it.
 */
#include "config/config.h"

#include <unistd.h>

#include <set>

#include <gtest/gtest.h>

#include "support/process.h"

namespace {

using testing_support::TempDir;

// Runs the test in an empty directory, optionally with a config.json.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old directory is noted before the change because TearDown returns to it. TearDown runs
    // before the fixture's members are destroyed, so the process has left the temporary directory
    // by the time dir_ goes.
    ASSERT_NE(::getcwd(start_, sizeof start_), nullptr);
    ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(::chdir(start_), 0); }
  void Write(const std::string& json) { testing_support::WriteFileOrDie(dir_ / "config.json", json); }
  // Gives the message of a failed read and an empty string for a successful one, so a test expects
  // "" for a valid file.
  std::string Error(const std::string& json) {
    Write(json);
    base::Result<config::webConfig> c = config::readConfig();
    return c.ok() ? "" : c.error().message();
  }

  TempDir dir_;
  char start_[4096];
};

TEST_F(ConfigTest, WithoutAFileEverySectionTakesItsDefaults) {
  base::Result<config::webConfig> c = config::readConfig();
  ASSERT_TRUE(c.ok()) << c.error().message();
  EXPECT_EQ(c->App.AppID, 1u);
  EXPECT_EQ(c->App.AppNum, 4u);
  EXPECT_EQ(c->App.AppName, "code");
  EXPECT_EQ(c->App.AppEnv, "local");
  // The key is random, so only its length can be checked; the database password below is treated
  // the same way.
  EXPECT_EQ(c->App.AppKey.size(), 32u);
  EXPECT_FALSE(c->App.AppDebug);
  EXPECT_FALSE(c->App.Domain.empty());
  EXPECT_EQ(c->App.TimeLocation, "Asia/Shanghai");
  EXPECT_EQ(c->App.TimeLayout, "2006-01-02 15:04:05");
  EXPECT_EQ(c->App.TokenExpireDuration, 7200u);
  EXPECT_EQ(c->App.RefreshTokenExpireDuration, 31536000u);
  EXPECT_EQ(c->App.PublicDir + c->App.StorageDir + c->App.ResourceDir, "publicstorageresource");

  EXPECT_EQ(c->Server.Network, "unix");
  EXPECT_EQ(c->Server.Addr, "./log/fwkgen.sock");
  EXPECT_EQ(c->Server.ReadTimeout, 32);
  EXPECT_EQ(c->Server.ReadHeaderTimeout, 8);
  EXPECT_EQ(c->Server.WriteTimeout, 32);
  EXPECT_EQ(c->Server.IdleTimeout, 8);

  const config::DatabaseCluster& d = c->Database;
  EXPECT_EQ(d.Driver, "mysql");
  EXPECT_EQ(d.Database, "fwkgen");
  EXPECT_EQ(d.Username, "fwkgen");
  EXPECT_EQ(d.Password.size(), 16u);
  EXPECT_EQ(d.Charset, "utf8");
  EXPECT_EQ(d.Collation, "utf8_general_ci");
  EXPECT_EQ(d.Write.Host, "database");
  EXPECT_EQ(d.Write.Port, 3306);
  // Stops the test on any other size, because the next line indexes the second host.
  ASSERT_EQ(d.Read.size(), 2u);
  EXPECT_EQ(d.Read[1].Host, "database");

  ASSERT_EQ(c->Auth.Addr.size(), 1u);
  // The expected address is built from the domain just read, as the default domain is only known
  // to be non-empty.
  EXPECT_EQ(c->Auth.Addr[0], "https://auth." + c->App.Domain + "/authorize/fwkgen");
  EXPECT_TRUE(c->Rbac.empty());

  // The secrets are drawn anew on every read.
  base::Result<config::webConfig> again = config::readConfig();
  ASSERT_TRUE(again.ok());
  EXPECT_NE(again->Database.Password, d.Password);
  EXPECT_NE(again->App.AppKey, c->App.AppKey);
}

TEST_F(ConfigTest, SectionsAreDefaultedWholeAndKeysMatchWithoutCase) {
  Write(R"({"app": {"domain": "shop.test", "APPDEBUG": true}, "privateKey": "ignored",
            "Database": {"write": {"host": "w", "port": 3307}, "read": [{"host": "r"}]}})");
  base::Result<config::webConfig> c = config::readConfig();
  ASSERT_TRUE(c.ok()) << c.error().message();
  EXPECT_EQ(c->App.Domain, "shop.test");
  EXPECT_TRUE(c->App.AppDebug);
  EXPECT_EQ(c->App.AppName, "");  // a present section keeps its missing keys empty
  EXPECT_EQ(c->App.AppID, 0u);
  // There is no auth section, so its default is derived, and from the domain in the file rather
  // than from the default domain.
  EXPECT_EQ(c->Auth.Addr, std::vector<std::string>{"https://auth.shop.test/authorize/fwkgen"});
  EXPECT_EQ(c->Database.Charset, "");
  EXPECT_EQ(c->Database.Write.Port, 3307);
  // The host is given without a port. The port stays 0 instead of taking the default 3306, as the
  // section is present.
  EXPECT_EQ(c->Database.Read[0].Port, 0);
  EXPECT_EQ(c->Server.Network, "unix");  // a missing section is defaulted
}

TEST_F(ConfigTest, ChecksAndReadErrors) {
  // A missing read list and a null one both count as nil, while [] is reported by its length. For
  // auth.addr a missing list and an empty one give the same message.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"database": {"write": {"host": "w"}}})", "config.Database.Read is nil"},
      {R"({"database": {"write": {"host": "w"}, "read": null}})", "config.Database.Read is nil"},
      {R"({"database": {"write": {"host": "w"}, "read": []}})", "config.Database.Read len is 0"},
      {R"({"database": {"read": [{}]}})", "config.Database.Write is nil"},
      {R"({"auth": {"addr": []}})", "config.Auth.Addr len is 0"},
      {R"({"auth": {}})", "config.Auth.Addr len is 0"},
      {R"({"app": {"appID": "1"}})",
       "json: cannot unmarshal string into Go struct field webConfig.App.appID of type uint64"},
      {R"({"app": {"appID": 1.5}})",
       "json: cannot unmarshal number 1.5 into Go struct field webConfig.App.appID of type uint64"},
      {R"({"app": {"appNum": -1}})",
       "json: cannot unmarshal number -1 into Go struct field webConfig.App.appNum of type uint64"},
      {R"({"server": {"readTimeout": true}})",
       "json: cannot unmarshal bool into Go struct field webConfig.Server.readTimeout of type int64"},
      {R"({"database": {"read": {}}})",
       "json: cannot unmarshal object into Go struct field webConfig.Database.read of type []*config.DatabaseHost"},
      {R"([])", "json: cannot unmarshal array into Go value of type config.webConfig"},
  };
  for (const Case& c : cases) EXPECT_EQ(Error(c.json), c.message) << c.json;
  EXPECT_NE(Error("{"), "");  // malformed: the reader's own message
  // Empty objects are enough to pass: the checks ask whether the hosts are there, not what they
  // contain.
  EXPECT_EQ(Error(R"({"database": {"write": {}, "read": [{}]}, "auth": {"addr": ["a"]}})"), "");
}

TEST_F(ConfigTest, RightsAreSortedAndSearchedByKey) {
  Write(R"({"rbac": [{"Key": "write", "Value": 2}, {"key": "admin", "value": 4}, {"Key": "read", "Value": 1},
                     {"Key": "none", "Value": -8}]})");
  base::Result<config::webConfig> c = config::readConfig();
  ASSERT_TRUE(c.ok()) << c.error().message();
  const config::RightCollection& r = c->Rbac;
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].Key, "admin");
  EXPECT_EQ(r[3].Key, "write");
  EXPECT_EQ(r.Search("read"), 1);
  EXPECT_EQ(r.Search("admin"), 4);
  EXPECT_EQ(r.Search("writer"), 0);
  EXPECT_EQ(r.Search(""), 0);
  // In key order the values are 4, -8, 1 and 2, and 4 - 8 + 1 + 2 = -1.
  EXPECT_EQ(r.Sum(), -1);
  EXPECT_EQ(r.Keys(0), "");
  EXPECT_EQ(r.Keys(-1), "admin,read,write");  // "none" has no positive shared bit
  // 6 is 4 + 2, so admin (4) and write (2) share a bit with it; 6 & 1 and 6 & -8 are both 0.
  EXPECT_EQ(r.Keys(6), "admin,write");
  EXPECT_EQ(config::RightCollection().Sum(), 0);
}

// Init runs once per process, so its whole life is one test.
TEST_F(ConfigTest, InitLoadsOnceAndReportsAnUnknownZone) {
  Write(R"({"app": {"timeLocation": "Nowhere/Atlantis"}, "auth": {"addr": ["a", "b", "c"]}})");
  base::Error err = config::Init();
  EXPECT_EQ(err.message(), "unknown time zone Nowhere/Atlantis");
  // The second call returns no error even though the first one failed on the zone, and the
  // configuration stays loaded with the zone name as written.
  EXPECT_FALSE(config::Init());  // later calls do nothing
  EXPECT_EQ(config::App().TimeLocation, "Nowhere/Atlantis");

  std::set<std::string> seen;
  // With an even random choice, the chance that 200 calls miss one of three addresses is about 3 *
  // (2/3)^200, far below anything a test run would meet.
  for (int i = 0; i < 200; ++i) seen.insert(config::AuthUrl());
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
