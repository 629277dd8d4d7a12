// What a regeneration writes for each state of a generated file, and where
// it keeps the texts it generated.
#include "regen/session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/process.h"

namespace {

using regen::Outcome;
using regen::Session;
using testing_support::ReadFileOrDie;
using testing_support::TempDir;
using testing_support::WriteFileOrDie;

// Differs from kNew in two places, the year in the header and the returned value. The unchanged
// lines between them leave room for a user edit that overlaps neither change.
const std::string kOld = "// Copyright 2020-2025 The Authors.\npackage a\n\nfunc A() int {\n\treturn 1\n}\n";
const std::string kNew = "// Copyright 2020-2026 The Authors.\npackage a\n\nfunc A() int {\n\treturn 2\n}\n";

// Runs in a fresh directory, as generators run in their project.
class RegenTest : public ::testing::Test {
 protected:
  // The working directory belongs to the whole process, so it is saved before the change and put
  // back in TearDown. The relative paths in the tests depend on it.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    std::filesystem::create_directories("controller");
  }
  void TearDown() override { std::filesystem::current_path(old_); }

  // A failed write is recorded as a test failure and then reads as kUnchanged, so a test that
  // expects kUnchanged still fails through the EXPECT_TRUE.
  Outcome Write(Session& s, const std::string& path, const std::string& text) {
    base::Result<Outcome> r = s.Write(path, path, text);
    EXPECT_TRUE(r.ok()) << r.error().message();
    return r.ok() ? *r : Outcome::kUnchanged;
  }

  TempDir dir_;
  std::filesystem::path old_;
};

TEST_F(RegenTest, EachStateOfTheFileOnDisk) {
  // kNew with the old year: the text from " The Authors." on is kept, so the body already returns
  // 2 and the header still says 2025.
  const std::string new_last_year = "// Copyright 2020-2025" + kNew.substr(kNew.find(" The Authors."));
  const std::string edited = "// Copyright 2020-2025 The Authors.\npackage a\n\n// A is mine.\nfunc A() int {\n\treturn 1\n}\n";
  struct Case {
    const char* name;
    const char* disk;  // nullptr: no file
    // What the previous generation wrote, the base of a merge; nullptr means no record exists.
    const char* record;
    bool force;
    Outcome want;
    std::string text;  // on disk afterwards
  } cases[] = {
      {"a new file", nullptr, nullptr, false, Outcome::kCreated, kNew},
      {"as last generated", kOld.c_str(), kOld.c_str(), false, Outcome::kCreated, kNew},
      {"already the new text", kNew.c_str(), kOld.c_str(), false, Outcome::kUnchanged, kNew},
      {"edited apart from the change", edited.c_str(), kOld.c_str(), false, Outcome::kMerged,
       "// Copyright 2020-2026 The Authors.\npackage a\n\n// A is mine.\nfunc A() int {\n\treturn 2\n}\n"},
      {"edited, forced", edited.c_str(), kOld.c_str(), true, Outcome::kCreated, kNew},
      {"no record, only the year differs", new_last_year.c_str(), nullptr, false, Outcome::kCreated, kNew},
      {"no record and edited", edited.c_str(), nullptr, false, Outcome::kReplaced, kNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one directory. A record or a .orig file left by the previous case would
    // change what the next one finds.
    std::filesystem::remove_all("controller");
    std::filesystem::remove_all(".config");
    std::filesystem::create_directories("controller");
    if (c.disk) WriteFileOrDie("controller/a.go", c.disk);
    if (c.record) {
      std::filesystem::create_directories(".config/generated/controller");
      WriteFileOrDie(".config/generated/controller/a.go", c.record);
    }
    Session s(c.force, false);
    EXPECT_EQ(Write(s, "controller/a.go", kNew), c.want);
    EXPECT_EQ(ReadFileOrDie("controller/a.go"), c.text);
    // Holds for the cases that start without .config too, so Write has to create the record's
    // directories itself.
    EXPECT_EQ(ReadFileOrDie(".config/generated/controller/a.go"), kNew) << "the record is the new generation";
    // Only an edited file without a record is backed up. The forced case overwrites the same edit
    // and leaves no .orig.
    EXPECT_EQ(std::filesystem::exists("controller/a.go.orig"), c.want == Outcome::kReplaced);
    if (c.want == Outcome::kReplaced) {
      EXPECT_EQ(ReadFileOrDie("controller/a.go.orig"), c.disk);
    }
    EXPECT_FALSE(s.Finish());
  }
}

// Both sides changed the same line: the file holds both, the command fails
// after writing the rest, and the next run merges against the new record.
TEST_F(RegenTest, ConflictsAreMarkedListedAndResolvable) {
  {
    // This first session leaves kOld as the record of a.go, which the second session needs as its
    // merge base.
    Session s(false, false);
    Write(s, "controller/a.go", kOld);
    Write(s, "controller/b.go", "package b\n");
    EXPECT_FALSE(s.Finish());
  }
  WriteFileOrDie("controller/a.go",
                 "// Copyright 2020-2025 The Authors.\npackage a\n\nfunc A() int {\n\treturn 7\n}\n");
  Session s(false, false);
  EXPECT_EQ(Write(s, "controller/a.go", kNew), Outcome::kConflicted);
  // A conflict in a.go does not stop the session: b.go still matches its record, so it is simply
  // rewritten.
  EXPECT_EQ(Write(s, "controller/b.go", "package b\n\nvar B = 1\n"), Outcome::kCreated);
  // Only the generator changed the year, so 2026 is taken without markers. The return line went
  // from 1 to 7 on one side and to 2 on the other, so both versions stay.
  EXPECT_EQ(ReadFileOrDie("controller/a.go"),
            "// Copyright 2020-2026 The Authors.\npackage a\n\nfunc A() int {\n<<<<<<< yours\n\treturn 7\n=======\n"
            "\treturn 2\n>>>>>>> generated\n}\n");
  EXPECT_EQ(ReadFileOrDie("controller/b.go"), "package b\n\nvar B = 1\n");
  EXPECT_EQ(s.conflicted(), std::vector<std::string>{"controller/a.go"});
  base::Error err = s.Finish();
  ASSERT_TRUE(err);
  EXPECT_NE(err.message().find("1 file with conflicts"), std::string::npos) << err.message();

  // Resolved by keeping the user's line; the same generation again keeps it.
  WriteFileOrDie("controller/a.go",
                 "// Copyright 2020-2026 The Authors.\npackage a\n\nfunc A() int {\n\treturn 7\n}\n");
  Session again(false, false);
  // The conflicting run already recorded kNew. Base and new generation are now equal, so the 7 is
  // the only difference and the file stays as it is.
  EXPECT_EQ(Write(again, "controller/a.go", kNew), Outcome::kUnchanged);
  EXPECT_FALSE(again.Finish());
}

// Files of another tree (the Next.js application) are recorded in that
// tree; the current session is the innermost one alive.
TEST_F(RegenTest, TreesAndNesting) {
  EXPECT_EQ(Session::Current(), nullptr);
  TempDir web;
  std::filesystem::create_directories(web / "app/(root)/shop/author");
  {
    Session s(false, false);
    EXPECT_EQ(Session::Current(), &s);
    // From here on, paths below web are recorded under web's own .config/generated, by their path
    // relative to web.
    s.AddTree(web.path() + "/");
    Write(s, web / "app/(root)/shop/author/page.tsx", "export default 1;\n");
    EXPECT_EQ(ReadFileOrDie(web / ".config/generated/app/(root)/shop/author/page.tsx"), "export default 1;\n");
    {
      Session inner(true, false);
      EXPECT_EQ(Session::Current(), &inner);
    }
    // Destroying the inner session makes the outer one current again, not null.
    EXPECT_EQ(Session::Current(), &s);
  }
  EXPECT_EQ(Session::Current(), nullptr);
}

}  // namespace
