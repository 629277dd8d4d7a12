#include "stub/project.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "stub/copyright.h"
#include "support/process.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFileOrDie;

// Runs `body` with the working directory set to `dir`, then restores it.
template <typename F>
void InDir(const std::string& dir, F body) {
  char old[PATH_MAX];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  // A failed ASSERT in body returns from body alone, so the line after it still restores the
  // directory. That matters because the working directory belongs to the whole process and the
  // caller's TempDir is removed later.
  body();
  ASSERT_EQ(chdir(old), 0);
}

std::string Cwd() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? buf : "";
}

// The key is the part after the last slash: github.com/a/b gives b. A name with no slash, or with
// nothing after it, is still a module name but has no key, so "shop" succeeds in ParseModuleName
// and fails in ParseKey. An empty name or key in a case means that call must fail with the given
// error.
TEST(ModuleName, FirstWordAfterModule) {
  struct Case {
    std::string gomod, name, key, error;
  } cases[] = {
      {"module example/shop\n\ngo 1.19\n", "example/shop", "shop", ""},
      {"// comment\n  module\tgithub.com/a/b  \n", "github.com/a/b", "b", ""},
      {"module shop\n", "shop", "", "moduleName `shop` invalid"},
      {"module example/\n", "example/", "", "moduleName `example/` invalid"},
      {"go 1.19\n", "", "", "module name not found in go.mod"},
      {"module", "", "", "module name not found in go.mod"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFileOrDie(dir / "go.mod", c.gomod);
    InDir(dir.path(), [&] {
      auto name = stub::ParseModuleName();
      auto key = stub::ParseKey();
      if (c.name.empty()) {
        EXPECT_EQ(name.error().message(), c.error);
      } else {
        EXPECT_EQ(*name, c.name);
      }
      if (c.key.empty()) {
        EXPECT_EQ(key.error().message(), c.error);
      } else {
        EXPECT_EQ(*key, c.key);
      }
    });
  }
  TempDir empty;
  InDir(empty.path(), [] {
    // Only the mention of go.mod is checked here, not the full message.
    EXPECT_NE(stub::ParseModuleName().error().message().find("go.mod"), std::string::npos);
  });
}

TEST(ProjectWalk, VisitsVisibleProjectsAndComesBack) {
  TempDir dir;
  WriteFileOrDie(dir / "a/go.mod", "module x/alpha\n");
  WriteFileOrDie(dir / "b/go.mod", "module x/beta\n");
  WriteFileOrDie(dir / ".hidden/go.mod", "module x/hidden\n");
  WriteFileOrDie(dir / "c/readme", "not a project");
  WriteFileOrDie(dir / "file", "x");
  symlink((dir / "a").c_str(), (dir / "link").c_str());  // links are not followed
  InDir(dir.path(), [&] {
    // The start is taken from getcwd and not from dir.path(), because the temp path may run
    // through a symbolic link and then has another length. Cutting start.size() characters from
    // Cwd() leaves "/a" or "/b".
    const std::string start = Cwd();
    std::vector<std::string> seen;
    ASSERT_FALSE(stub::Go([&](const std::string& key) {
      seen.push_back(key + "@" + Cwd().substr(start.size()));
      // A default base::Error means no error, which lets the walk go on to the next project.
      return base::Error();
    }));
    // Sorting keeps the test independent of the order in which the directories are visited.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"alpha@/a", "beta@/b"}));
    EXPECT_EQ(Cwd(), start);
  });
}

TEST(ProjectWalk, CurrentProjectFirstAndErrorsStopTheWalk) {
  TempDir dir;
  WriteFileOrDie(dir / "go.mod", "module x/top\n");
  WriteFileOrDie(dir / "sub/go.mod", "module x/sub\n");
  InDir(dir.path(), [&] {
    std::vector<std::string> seen;
    ASSERT_FALSE(stub::Go([&](const std::string& key) {
      seen.push_back(key);
      return base::Error();
    }));
    // The starting directory is itself a project, so the walk ends there and sub is not visited.
    EXPECT_EQ(seen, std::vector<std::string>{"top"});
  });

  TempDir several;
  WriteFileOrDie(several / "a/go.mod", "module x/a\n");
  WriteFileOrDie(several / "b/go.mod", "module x/b\n");
  InDir(several.path(), [&] {
    int calls = 0;
    base::Error err = stub::Go([&](const std::string&) {
      ++calls;
      return base::Error("boom");
    });
    EXPECT_EQ(err.message(), "boom");
    // Whichever of a and b comes first, its error ends the walk and is returned unchanged, so the
    // other is not called.
    EXPECT_EQ(calls, 1);
  });

  TempDir bad_key;
  WriteFileOrDie(bad_key / "p/go.mod", "module plain\n");
  InDir(bad_key.path(), [&] {
    // The callback would succeed, so the error comes from the key: "plain" has no slash.
    EXPECT_EQ(stub::Go([](const std::string&) { return base::Error(); }).message(),
              "moduleName `plain` invalid");
  });

  // No project at all: the command says where it looked.
  TempDir nothing;
  InDir(nothing.path(), [&] {
    bool called = false;
    base::Error err = stub::Go([&](const std::string&) {
      called = true;
      return base::Error();
    });
    EXPECT_TRUE(err.message().starts_with("no project here")) << err.message();
    EXPECT_FALSE(called);
  });
}

TEST(ProjectKinds, GoAndNext) {
  TempDir dir;
  EXPECT_FALSE(stub::IsGo(dir.path()));
  EXPECT_FALSE(stub::IsNext(dir.path()));
  WriteFileOrDie(dir / "go.mod", "module a/b\n");
  WriteFileOrDie(dir / "package.json", "{}");
  EXPECT_TRUE(stub::IsGo(dir.path()));
  // A package.json alone does not make a Next project. The config file does, even when empty, and
  // IsGo and IsNext are checked separately, so one directory can be both.
  EXPECT_FALSE(stub::IsNext(dir.path()));
  WriteFileOrDie(dir / "next.config.mjs", "");
  EXPECT_TRUE(stub::IsNext(dir.path()));
}

TEST(CopyRight, FiveLinesWithYearRange) {
  std::string header = stub::CopyRightText(2026);
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 5);
  EXPECT_EQ(header.substr(0, header.find('\n')).find("2020-2026") != std::string::npos, true);
  EXPECT_NE(header.find("\n// NOTE: This file should not be edited\n"), std::string::npos);
  // For 2020 the range would start and end in the same year, so the year stands alone between
  // spaces and not as "2020-2020".
  std::string first = stub::CopyRightText(2020);
  first = first.substr(0, first.find('\n'));
  EXPECT_NE(first.find(" 2020 "), std::string::npos) << first;
  EXPECT_EQ(first.find("2020-"), std::string::npos);
}

}  // namespace
