// The skeleton's file list and the record its templates run with.
#include "stub/skeleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "embed/embed.h"

namespace {

TEST(NewAppFiles, ListsEveryEmbeddedFileOnceInWritingOrder) {
  const stub::AppDataCollection files = stub::NewAppFiles();
  // The count and the three positions checked below pin the writing order, so adding, removing or
  // moving a skeleton file means updating them.
  ASSERT_EQ(files.size(), 33u);
  EXPECT_EQ(files.front().Key, "LICENSE");
  EXPECT_EQ(files[18].Key, "go.mod");
  EXPECT_EQ(files.back().Key, "validator/validator.go");

  std::set<std::string> keys;
  for (const stub::AppData& f : files) {
    EXPECT_FALSE(f.Value.empty()) << f.Key;
    keys.insert(f.Key);
  }
  std::set<std::string> embedded;
  // substr(9) cuts the 9 characters of "app-stub/", so "app-stub/go.mod" is compared as "go.mod".
  // Comparing the sets finds both an embedded file that is not listed and a listed one that is not
  // embedded.
  for (const embed::File& f : embed::List("app-stub/")) embedded.insert(std::string(f.path.substr(9)));
  EXPECT_EQ(keys, embedded);
}

TEST(NewAppFiles, EachCallGivesItsOwnList) {
  stub::AppDataCollection first = stub::NewAppFiles();
  // This copy is taken before the first list is altered. The second list must show neither the
  // changed value nor the dropped entry.
  const std::string license = first[0].Value;
  first[0].Value = "changed";
  first.pop_back();
  const stub::AppDataCollection second = stub::NewAppFiles();
  EXPECT_EQ(second.size(), 33u);
  EXPECT_EQ(second[0].Value, license);
}

TEST(SkeletonData, DatabaseNamesFromTheKeyAndFreshPasswords) {
  const stub::SkeletonData a = stub::NewSkeletonData("shop", "team/shop");
  const stub::SkeletonData b = stub::NewSkeletonData("shop", "team/shop");
  EXPECT_EQ(a.Key, "shop");
  EXPECT_EQ(a.ModuleName, "team/shop");
  EXPECT_EQ(a.DatabaseName, "shop");
  EXPECT_EQ(a.DatabaseUser, "shop");
  EXPECT_EQ(a.DatabaseDriver, "mysql");
  EXPECT_EQ(a.DatabaseHost, "127.0.0.1");
  EXPECT_EQ(a.DatabaseCharset, "utf8");
  EXPECT_EQ(a.DatabaseCollation, "utf8_general_ci");
  EXPECT_EQ(a.StubVersion, "v0.1.9");
  // 40 characters is the length of a full SHA-1 Git revision in hexadecimal.
  EXPECT_EQ(a.StubGitRev.size(), 40u);
  for (const std::string& password : {a.DatabasePassword, a.DatabaseRootPassword, b.DatabasePassword}) {
    EXPECT_GE(password.size(), 16u);
    EXPECT_LE(password.size(), 31u);
    EXPECT_TRUE(std::all_of(password.begin(), password.end(), [](char c) { return std::isalnum(c); })) << password;
  }
  // Both records have the same key and module name, so different passwords show that they are not
  // derived from those inputs.
  EXPECT_NE(a.DatabasePassword, b.DatabasePassword);
  EXPECT_NE(a.DatabasePassword, a.DatabaseRootPassword);
}

}  // namespace
