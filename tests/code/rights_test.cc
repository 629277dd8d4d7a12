// Rights keep their bits for the life of a project: the record of bits, and
// what the generated config/rbac.go makes of it in Go.
#include "code/rights.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "code/go_project.h"
#include "support/project.h"

namespace {

using code::ModelRights;
using code::RightsAssignment;
using testing_support::Project;

model::ModelCollection Models(const std::vector<std::string>& names) {
  std::vector<model::Model> out;
  for (const std::string& name : names) {
    model::Model m;
    m.ModelName = name;
    out.push_back(m);
  }
  return model::ModelCollection(std::move(out));
}

std::string Bits(const RightsAssignment& a) {
  std::string s;
  for (const ModelRights& r : a.entries()) {
    s += r.model + ":" + std::to_string(r.read) + "," + std::to_string(r.write) + (r.retired ? "x" : "") + " ";
  }
  return s;
}

TEST(RightsAssignment, NewModelsTakeFreshBitsAndRemovedOnesRetire) {
  RightsAssignment a;
  ASSERT_FALSE(a.Extend(Models({"Team", "Tag", "Post"})));
  EXPECT_EQ(Bits(a), "Team:2,3 Tag:4,5 Post:6,7 ");
  EXPECT_TRUE(a.Sequential(Models({"Team", "Tag", "Post"})));

  // A model that sorts first, one gone: nothing moves, nothing is reused.
  ASSERT_FALSE(a.Extend(Models({"Aardvark", "Team", "Post"})));
  EXPECT_EQ(Bits(a), "Team:2,3 Tag:4,5x Post:6,7 Aardvark:8,9 ");
  EXPECT_FALSE(a.Sequential(Models({"Aardvark", "Team", "Post"})));
  // The same model coming back gets its own bits again.
  ASSERT_FALSE(a.Extend(Models({"Aardvark", "Team", "Tag", "Post"})));
  EXPECT_EQ(Bits(a), "Team:2,3 Tag:4,5 Post:6,7 Aardvark:8,9 ");

  // The record's text reads back as it was.
  base::Result<RightsAssignment> again = RightsAssignment::Parse(a.Text(), "config/rights.json");
  ASSERT_TRUE(again.ok()) << again.error().message();
  EXPECT_EQ(Bits(*again), Bits(a));
  for (const char* bad : {"", "{}", R"({"rights":[{"model":"A","read":1,"write":2}]})",
                          R"({"rights":[{"model":"A","read":2,"write":3},{"model":"B","read":3,"write":4}]})"}) {
    EXPECT_FALSE(RightsAssignment::Parse(bad, "config/rights.json").ok()) << bad;
  }

  // Bits run out: 29 more models fit after the four above, the 30th not,
  // and a refused extension changes nothing.
  std::vector<std::string> many = {"Aardvark", "Team", "Tag", "Post"};
  for (int i = 0; i < 26; ++i) many.push_back("M" + std::to_string(i));
  ASSERT_FALSE(a.Extend(Models(many)));
  const std::string full = Bits(a);
  many.push_back("Last");
  base::Error err = a.Extend(Models(many));
  ASSERT_TRUE(err);
  EXPECT_NE(err.message().find("model Last"), std::string::npos) << err.message();
  EXPECT_EQ(Bits(a), full);
}

// A project made before the record existed: its rbac.go holds the bits.
TEST(RightsAssignment, ReadsTheBitsOfAnExistingRbacFile) {
  const std::string iota = "package config\n\nconst (\n\tRead int64 = 1 << iota\n\tWrite\n\tReadTeam\n\tWriteTeam\n"
                           "\tReadPost\n\tWritePost\n)\n";
  EXPECT_EQ(Bits(RightsAssignment::FromRbac(iota)), "Team:2,3 Post:4,5 ");
  const std::string explicit_bits = "package config\n\nconst (\n\tRead      int64 = 1 << 0\n\tWrite     int64 = 1 << 1\n"
                                    "\tReadPost  int64 = 1 << 4\n\tWritePost int64 = 1 << 5\n)\n";
  EXPECT_EQ(Bits(RightsAssignment::FromRbac(explicit_bits)), "Post:4,5 ");
}

const char* const kTeam = "// Team\n// @Entity tableName=\"teams\"\ntype Team struct {\n\t// @PrimaryKey\n\tID uint64\n}\n";
const char* const kTag = "// Tag\n// @Entity tableName=\"tags\"\ntype Tag struct {\n\t// @PrimaryKey\n\tID uint64\n}\n";
const char* const kPost =
    "// Post\n// @Entity tableName=\"posts\"\ntype Post struct {\n\t// @PrimaryKey\n\tID uint64\n"
    "\t// @Ref Team.ID\n\tTeamID uint64\n}\n";
const char* const kAardvark =
    "// Aardvark sorts first\n// @Entity tableName=\"aardvarks\"\ntype Aardvark struct {\n\t// @PrimaryKey\n"
    "\tID uint64\n}\n";

// What the generated rights mean to the application: each right's value,
// and the rights a stored mask grants (Keys), printed by a program built
// against the generated config/rbac.go alone.
std::map<std::string, std::string> RightsInGo(const Project& p, long long stored_mask) {
  testing_support::TempDir module;
  testing_support::WriteFileOrDie(module / "go.mod", "module example.com/rights\n\ngo 1.18\n");
  testing_support::WriteFileOrDie(module / "config/rbac.go", p.Read("config/rbac.go"));
  testing_support::WriteFileOrDie(
      module / "main.go",
      "package main\n\nimport (\n\t\"fmt\"\n\n\t\"example.com/rights/config\"\n)\n\nfunc main() {\n"
      "\tfor _, r := range *config.CreateRbacConfig() {\n\t\tfmt.Println(r.Key, r.Value)\n\t}\n"
      "\tfmt.Println(\"mask\", config.CreateRbacConfig().Keys(" + std::to_string(stored_mask) + "))\n}\n");
  testing_support::ProcessOptions go;
  go.dir = module.path();
  testing_support::TempDir cache;
  go.env = testing_support::GoEnv(cache);
  testing_support::ProcessResult r = testing_support::RunProcess({"go", "run", "."}, go);
  EXPECT_EQ(r.status, 0) << r.err;
  std::map<std::string, std::string> out;
  std::istringstream lines(r.out);
  for (std::string key, value; lines >> key && std::getline(lines, value);) out[key] = value.substr(1);
  return out;
}

TEST(Config, RightsKeepTheirBitsWhenModelsComeAndGo) {
  if (!code_test::HaveGo()) GTEST_SKIP() << "no Go toolchain";
  Project p;
  p.Write("model/models.go", std::string("package model\n\n") + kTeam + "\n" + kTag + "\n" + kPost);
  ASSERT_EQ(p.Fwkgen({"config"}).err, "");
  // A token service stored this mask for a user who reads tags and posts.
  const long long mask = (1LL << 4) | (1LL << 6);
  const std::map<std::string, std::string> before = RightsInGo(p, mask);
  EXPECT_EQ(before.at("mask"), "post.read,tag.read");
  EXPECT_EQ(before.at("post.read"), "64");

  p.Write("model/models.go", std::string("package model\n\n") + kAardvark + "\n" + kTeam + "\n" + kPost);
  auto r = p.Fwkgen({"config"});
  ASSERT_EQ(r.err, "");
  const std::map<std::string, std::string> after = RightsInGo(p, mask);
  for (const auto& [key, value] : before) {
    if (key == "mask" || key.starts_with("tag.")) continue;
    EXPECT_EQ(after.at(key), value) << key;
  }
  EXPECT_EQ(after.count("tag.read"), 0u);
  EXPECT_EQ(after.at("aardvark.read"), "256") << "past the retired bits of tag";
  EXPECT_EQ(after.at("mask"), "post.read") << "the stored mask still means what it meant";
  // `code` finds every model's rights; had config not run, it says so.
  p.Write("model/models.go", std::string("package model\n\n") + kAardvark + "\n" + kTeam + "\n" + kTag + "\n" + kPost);
  r = p.Fwkgen({"code", "api"});
  EXPECT_EQ(r.err, "cmd(code): model Tag has no rights in config/rbac.go yet: run `fwkgen config` first\n");
  ASSERT_EQ(p.Fwkgen({"config"}).err, "");
  EXPECT_EQ(RightsInGo(p, mask).at("mask"), "post.read,tag.read") << "tag is back on its own bits";
}

}  // namespace
