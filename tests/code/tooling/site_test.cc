// `fwkgen site` writing into a staging root (FWKGEN_ROOT) instead of "/".
#include <filesystem>

#include <gtest/gtest.h>

#include "code/site.h"
#include "support/process.h"
#include "tooling.h"

namespace {

using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::TempDir;

ProcessResult Site(const TempDir& root, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"site"};
  argv.insert(argv.end(), args.begin(), args.end());
  return testing_support::RunFwkgen(argv, tooling_test::In(root.path(), {"FWKGEN_ROOT=" + root.path()}));
}

bool IsDir(const std::string& path) { return std::filesystem::is_directory(path); }

TEST(SiteCommand, WritesOneSiteFilePerDomainAndTheWebRootTree) {
  TempDir root;
  std::filesystem::create_directories(root / "etc/nginx/conf.d");
  ProcessResult r = Site(root, {"-v", "shop.example", "api.shop.example"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "create " + root / "etc/nginx/conf.d/shop.example.conf\ncreate " +
                       root / "etc/nginx/conf.d/api.shop.example.conf\n");
  const std::string api = ReadFileOrDie(root / "etc/nginx/conf.d/api.shop.example.conf");
  EXPECT_EQ(api, ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/tests/code/tooling/testdata/api.shop.example.conf"));
  // Both share the certificate of shop.example.
  const std::string shop = ReadFileOrDie(root / "etc/nginx/conf.d/shop.example.conf");
  EXPECT_NE(shop.find("ssl_certificate /opt/local/www/conf/shop.example.ecc.chain.pem;\n"), std::string::npos);
  EXPECT_NE(shop.find("server unix:/opt/local/www/shop.example/log/unix.sock;\n"), std::string::npos);
  EXPECT_TRUE(IsDir(root / "opt/local/www/conf"));
  for (const char* domain : {"shop.example", "api.shop.example"}) {
    for (const char* dir : {"bin", "log", "public", "database/mysql"}) {
      EXPECT_TRUE(IsDir(root / "opt/local/www/" + domain + "/" + dir)) << domain << "/" << dir;
    }
  }

  // An existing site file needs -f.
  testing_support::WriteFileOrDie(root / "etc/nginx/conf.d/shop.example.conf", "mine");
  r = Site(root, {"shop.example"});
  EXPECT_EQ(r.err, "cmd(site): file `" + root / "etc/nginx/conf.d/shop.example.conf" + "` exists\n");
  EXPECT_EQ(ReadFileOrDie(root / "etc/nginx/conf.d/shop.example.conf"), "mine");
  r = Site(root, {"-f", "shop.example"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFileOrDie(root / "etc/nginx/conf.d/shop.example.conf"), shop);
}

TEST(SiteCommand, PrefixNamesTheCertificate) {
  TempDir root;
  std::filesystem::create_directories(root / "etc/nginx/conf.d");
  ProcessResult r = Site(root, {"--prefix", "cert.example", "api.shop.example"});
  EXPECT_EQ(r.err, "");
  const std::string text = ReadFileOrDie(root / "etc/nginx/conf.d/api.shop.example.conf");
  EXPECT_NE(text.find("ssl_certificate /opt/local/www/conf/cert.example.ecc.chain.pem;\n"
                      "    ssl_certificate_key /opt/local/www/conf/cert.example.ecc.key;\n"),
            std::string::npos);

  // The prefix lands inside directives: only a domain is taken.
  for (std::string bad : {"x.example;\n    include /etc/passwd", "../../etc.example", "cert"}) {
    r = Site(root, {"--prefix", bad, "shop.example"});
    EXPECT_NE(r.err.find("cmd(site): '" + bad + "' invalid"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(root / "etc/nginx/conf.d/shop.example.conf"));
}

TEST(SiteCommand, RefusesBadDomainsAndAMachineWithoutNginx) {
  TempDir root;
  ProcessResult r = Site(root, {"shop.example"});
  EXPECT_EQ(r.err, "cmd(site): dir `" + root / "etc/nginx/conf.d" + "` not exists\n");
  EXPECT_FALSE(std::filesystem::exists(root / "opt"));

  std::filesystem::create_directories(root / "etc/nginx/conf.d");
  for (std::string bad : {"localhost", "../x.example", "a/b.example", "-v x.example"}) {
    r = Site(root, {"--", bad});
    EXPECT_NE(r.err.find("invalid, must match regex"), std::string::npos) << bad << ": " << r.err;
  }
  EXPECT_TRUE(std::filesystem::is_empty(root / "etc/nginx/conf.d"));
  EXPECT_FALSE(std::filesystem::exists(root / "opt"));
}

TEST(SitePrefix, DropsTheFirstLabelOfLongerNames) {
  EXPECT_EQ(code::SitePrefix("api.shop.example"), "shop.example");
  EXPECT_EQ(code::SitePrefix("a.b.shop.example"), "b.shop.example");
  EXPECT_EQ(code::SitePrefix("shop.example"), "shop.example");
  EXPECT_EQ(code::SitePrefix("shop.example."), "shop.example.");
}

}  // namespace
