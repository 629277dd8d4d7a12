// `fwkgen code api`, `fwkgen config` and `fwkgen code bash` on a fixture with
// the external User model, a many-to-many pair with extra join columns, a
// sub-resource, a numeric and a text Status, generated keys and named
// operations. The golden files were written by hand from the rules of each
// generated file, not captured from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "code/generated_header.h"
#include "code/go_project.h"
#include "support/project.h"

namespace {

using testing_support::GofmtErrors;
using testing_support::Project;
using testing_support::ReadFileOrDie;
using testing_support::RunProcess;

const std::string kTestdata = std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/api/";

std::string Golden(const std::string& name) { return ReadFileOrDie(kTestdata + name); }

// The text after the generated-file header (the golden files start at
// "package", so a header of another length shows as a difference).
using code_test::BodyOf;

// The announcements of `out` for files under one of `dirs`.
std::string Announced(const std::string& out, const std::vector<std::string>& dirs) {
  std::istringstream lines(out);
  std::string line, kept;
  while (std::getline(lines, line)) {
    for (const std::string& dir : dirs) {
      if (line.rfind("create shop/" + dir + "/", 0) == 0) kept += line + "\n";
    }
  }
  return kept;
}

// Every file under `dir`, by relative path.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    files[std::filesystem::relative(entry.path(), dir).string()] = ReadFileOrDie(entry.path().string());
  }
  return files;
}

void WriteFixture(const Project& p) { p.Write("model/models.go", Golden("models.go.txt")); }

TEST(CodeApi, WritesHandlersChecksAndRoutesOfTheFixture) {
  Project p;
  WriteFixture(p);
  p.Write("route/data.go", "package route\n");  // the skeleton's own data routes
  auto r = p.Fwkgen({"code", "-v", "api"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // controller/user.go and route/route.go are written without announcement.
  EXPECT_EQ(Announced(r.out, {"validator", "controller", "route"}),
            "create shop/validator/team.go\n"
            "create shop/validator/tag.go\n"
            "create shop/validator/post.go\n"
            "create shop/controller/team.go\n"
            "create shop/controller/tag.go\n"
            "create shop/controller/post.go\n"
            "create shop/route/team.go\n"
            "create shop/route/tag.go\n"
            "create shop/route/post.go\n"
            "create shop/route/user.go\n");

  for (const char* dir : {"validator", "controller", "route"}) {
    for (const char* model : {"team", "tag", "post"}) {
      const std::string file = std::string(dir) + "/" + model + ".go";
      SCOPED_TRACE(file);
      EXPECT_EQ(BodyOf(p.Read(file)), Golden(std::string(dir) + "_" + model + ".go.golden"));
    }
  }
  EXPECT_EQ(BodyOf(p.Read("controller/user.go")), Golden("controller_user.go.golden"));
  EXPECT_EQ(BodyOf(p.Read("route/user.go")), Golden("route_user.go.golden"));
  EXPECT_EQ(BodyOf(p.Read("route/route.go")), Golden("route_route.go.golden"));
  // Join models and the external user get no files of their own.
  for (const char* file : {"validator/user.go", "validator/team_tag.go", "controller/member.go", "route/team_tag.go"}) {
    EXPECT_FALSE(p.Exists(file)) << file;
  }
  EXPECT_EQ(GofmtErrors(p.dir()), "");
}

TEST(CodeApi, WholeCodeCommandTwiceGivesTheSameFiles) {
  Project p;
  WriteFixture(p);
  ASSERT_EQ(p.Fwkgen({"code"}).err, "");
  const auto first = Snapshot(p.dir());
  EXPECT_TRUE(first.count("model/model_pool.go"));
  EXPECT_TRUE(first.count("route/route.go"));
  ASSERT_EQ(p.Fwkgen({"code"}).err, "");
  EXPECT_EQ(Snapshot(p.dir()), first);
}

// The generated packages, the data layer included, compile in a project of
// the skeleton against the framework modules, and the rights behave as the
// application expects. A real-peer test with the Go toolchain.
TEST(CodeApi, GeneratedPackagesCompile) {
  if (!code_test::HaveGo()) GTEST_SKIP() << "no Go toolchain";
  Project p("example.com/shop", "shop");
  code_test::CreateSkeleton(p);
  WriteFixture(p);
  // What the fixture's model files would hold besides the structs.
  p.Write("model/models_support.go", Golden("models_support.go.txt"));
  ASSERT_EQ(p.Fwkgen({"config"}).err, "");
  ASSERT_EQ(p.Fwkgen({"code"}).err, "");
  p.Write("rights/main.go", Golden("rights_main.go.txt"));
  testing_support::ProcessOptions options;
  options.dir = p.dir();
  testing_support::TempDir cache;
  options.env = testing_support::GoEnv(cache);
  auto r = RunProcess({"go", "run", "./rights"}, options);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "4 8 16 32 64 128\n"
            "post.read,post.write,tag.read,tag.write,team.read,team.write\n"
            "team.read,team.write 32 0 252\n");
}

TEST(Config, WritesTheRightsOfTableModelsInDependencyOrder) {
  Project p;
  WriteFixture(p);
  auto r = p.Fwkgen({"config", "-v"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "create config/rbac.go\n");  // the path alone
  EXPECT_EQ(BodyOf(p.Read("config/rbac.go")), Golden("rbac.go.golden"));
  const std::string first = p.Read("config/rbac.go");
  ASSERT_EQ(p.Fwkgen({"config"}).err, "");
  EXPECT_EQ(p.Read("config/rbac.go"), first);

  // A project without entity models gets the two global rights only.
  Project empty;
  empty.Write("model/models.go", "package model\n\n// Plain is no entity\ntype Plain struct{ A int }\n");
  ASSERT_EQ(empty.Fwkgen({"config"}).err, "");
  const std::string rbac = empty.Read("config/rbac.go");
  EXPECT_NE(rbac.find("const (\n\tRead int64 = 1 << iota\n\tWrite\n)\n"), std::string::npos);
  EXPECT_NE(rbac.find("\tcfg := &RightCollection{\n\t}\n"), std::string::npos);
  EXPECT_EQ(GofmtErrors(p.path("config")) + GofmtErrors(empty.path("config")), "");
}

TEST(Config, RefusesMoreModelsThanAnInt64Holds) {
  Project p;
  std::string models = "package model\n";
  for (int i = 1; i <= 31; ++i) {
    const std::string number = std::to_string(i);
    std::string name = "M";
    name += static_cast<char>('a' + (i - 1) % 26);
    name += number;
    models += "\n// @Entity tableName=\"t" + number + "\"\ntype " + name + " struct{ ID uint64 }\n";
  }
  p.Write("model/models.go", models);
  auto r = p.Fwkgen({"config"});
  EXPECT_EQ(r.err,
            "cmd(config): config: no free bits for the rights of model Me31: the bits up to 62 are taken by models "
            "present or removed (a removed model's bits stay retired, so that stored rights keep their meaning)\n");
  EXPECT_FALSE(p.Exists("config/rbac.go"));
  // The routes would use rights that config cannot write: code refuses
  // them the same way, before its first file.
  for (const char* action : {"", "api"}) {
    std::vector<std::string> args = {"code"};
    if (*action) args.push_back(action);
    r = p.Fwkgen(args);
    EXPECT_EQ(r.err, "cmd(code): config: rights of model Me31 do not fit in an int64 (at most 30 models)\n");
    EXPECT_FALSE(p.Exists("model/model_pool.go"));
    EXPECT_FALSE(p.Exists("repository/ma1.go"));
  }
}

// The link segment of a script's URL is the route's: the camel form of the
// link model, also when its name begins with the model's own.
TEST(CodeBash, LinkPathsAreTheRoutes) {
  Project p;
  p.Write("model/models.go", R"(package model

// @Entity tableName="teams"
type Team struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
}

// @Entity tableName="team_groups"
type TeamGroup struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
}

// @Entity tableName="team_group_links"
// @Ignore
type TeamGroupLink struct {
	// @Ref Team.ID
	TeamID uint64
	// @Ref TeamGroup.ID
	TeamGroupID uint64
	Rank        int
}
)");
  ASSERT_EQ(p.Fwkgen({"code"}).err, "");
  ASSERT_EQ(p.Fwkgen({"code", "bash"}).err, "");
  const std::string route = p.Read("route/team.go");
  const std::string script = p.Read("stub/bash/team.bash");
  for (const char* path : {"/team/:id/teamGroup/\"", "/team/:id/teamGroup/:teamGroupID\""}) {
    EXPECT_NE(route.find(path), std::string::npos) << path;
  }
  EXPECT_NE(script.find("getTeamGroups() {\n\t_id=${_id:-0}\n\tcurl -X GET \"${baseUrl}/team/${_id}/teamGroup/\""),
            std::string::npos)
      << script;
  EXPECT_NE(script.find("\t_teamGroupID=${_teamGroupID:-0}\n\tcurl -X GET "
                        "\"${baseUrl}/team/${_id}/teamGroup/${_teamGroupID}\""),
            std::string::npos)
      << script;
}

TEST(CodeBash, WritesARequestScriptPerTableModel) {
  Project p;
  WriteFixture(p);
  auto r = p.Fwkgen({"code", "-v", "bash"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Paths alone.
  EXPECT_EQ(r.out,
            "create stub/bash/team.bash\ncreate stub/bash/tag.bash\ncreate stub/bash/post.bash\n"
            "create stub/bash/user.md\n");
  EXPECT_EQ(p.Read("stub/bash/team.bash"), Golden("team.bash.golden"));
  EXPECT_EQ(p.Read("stub/bash/user.md"), "");
  EXPECT_FALSE(p.Exists("stub/bash/member.bash"));
  const std::string tag = p.Read("stub/bash/tag.bash");
  for (const char* line : {"applyTagCode() {\n\tcurl -X POST \"${baseUrl}/apply/tag/code/\"",
                           "getTag() {\n\t_code=${_code:-\"\"}\n\tcurl -X GET \"${baseUrl}/tag/${_code}\"",
                           "getTeamTag() {\n\t_code=${_code:-\"\"}\n\t_teamID=${_teamID:-0}\n"}) {
    EXPECT_NE(tag.find(line), std::string::npos) << line;
  }
  for (const char* script : {"team", "tag", "post"}) {
    auto check = RunProcess({"bash", "-n", p.path(std::string("stub/bash/") + script + ".bash")});
    EXPECT_EQ(check.status, 0) << script << ": " << check.err;
  }
  const auto before = Snapshot(p.path("stub"));
  ASSERT_EQ(p.Fwkgen({"code", "bash"}).err, "");
  EXPECT_EQ(Snapshot(p.path("stub")), before);
}

// The script runs the list request when called without an argument or with
// the list function's name, and nothing else.
TEST(CodeBash, ScriptRunsTheListRequestOnly) {
  Project p;
  WriteFixture(p);
  ASSERT_EQ(p.Fwkgen({"code", "bash"}).err, "");
  // A curl that prints its arguments, one a line.
  p.Write("bin/curl", "#!/bin/bash\nprintf '%s\\n' \"$@\"\n");
  std::filesystem::permissions(p.path("bin/curl"), std::filesystem::perms::owner_all);
  p.Write("stub/bash/_env.bash", "baseUrl=http://api.test\naccessToken=t0k\n");
  testing_support::ProcessOptions options;
  options.dir = p.path("stub/bash");
  options.env = {"PATH=" + p.path("bin") + ":" + std::getenv("PATH")};
  const std::string request =
      "GetTeams:\n-X\nGET\nhttp://api.test/team/?filter=&orderBy=&page=1&pageSize=10\n"
      "-H\nAuthorization: Bearer t0k\n-H\nContent-Type: application/json\n-H\nAccept: application/json\n";
  auto r = RunProcess({"bash", "team.bash"}, options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, request);
  EXPECT_EQ(RunProcess({"bash", "team.bash", "getTeams"}, options).out, request);
  r = RunProcess({"bash", "team.bash", "getTeam"}, options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Keys and links of other shapes: a composite primary key, a composite link
// key, a long key name that widens the link list, a link reachable through
// two join models, and the external user without links.
TEST(CodeApi, KeyAndLinkShapes) {
  Project p("example.com/depot");
  p.Write("model/models.go", Golden("shapes.go.txt"));
  ASSERT_EQ(p.Fwkgen({"code", "api"}).err, "");
  EXPECT_EQ(GofmtErrors(p.dir()), "");

  // A record that is itself the response is not handed back to the pool.
  const std::string slot = p.Read("controller/slot.go");
  EXPECT_TRUE(Contains(slot,
                       "\tslot := model.CreateSlot()\n\n\tif err := c.TryParseBody(slot); err != nil {"));
  EXPECT_TRUE(Contains(slot, "\treturn slot, nil\n}"));
  EXPECT_TRUE(Contains(slot, "\treturn proxy.GetSlot(row, col)\n"));
  EXPECT_TRUE(Contains(p.Read("route/slot.go"), "\tapp.Get(prefix+\"/slot/:row/:col\", middleware.Chain(c.Detail,"));

  const std::string box = p.Read("controller/box.go");
  // A composite link key: the body is a list of link records.
  EXPECT_TRUE(Contains(box, "\tvar slots model.SlotCollection\n\n\tid, err := c.ParamUint64(\"id\")\n"));
  EXPECT_TRUE(Contains(box, "\tif err := c.TryParseBody(&slots); err != nil {"));
  EXPECT_TRUE(Contains(box, "\treturn proxy.LinkBoxSlots(id, &slots)\n"));
  EXPECT_TRUE(Contains(box, "\treturn proxy.GetBoxSlot(id, slotRow, slotCol)\n"));
  EXPECT_TRUE(Contains(box, "\tboxSlot.SlotCol, err = c.ParamInt(\"slotCol\")\n"));
  EXPECT_TRUE(Contains(p.Read("route/box.go"),
                       "\tapp.Put(prefix+\"/box/:id/slot/:slotRow/:slotCol\", middleware.Chain(c.UpdateSlot, "
                       "config.Write|config.WriteBox, config.Read|config.ReadSlot))\n"));
  EXPECT_TRUE(Contains(box, "\tvar (\n\t\tshelfSerialNumber []string\n\t)\n"));
  // The model's long key name widens the list declaration.
  EXPECT_TRUE(Contains(p.Read("controller/shelf.go"), "\tvar (\n\t\tboxID        []uint64\n\t)\n"));
  // No join columns: no join record handlers, routes or checks.
  EXPECT_FALSE(Contains(box, "UpdateShelf"));
  EXPECT_FALSE(Contains(p.Read("validator/box.go"), "UpdateBoxShelf"));
  // Two join models between Box and Crate: neither serves the other.
  for (const char* file : {"controller/box.go", "route/box.go", "validator/box.go"}) {
    EXPECT_FALSE(Contains(p.Read(file), "Crate")) << file;
  }
  EXPECT_FALSE(Contains(p.Read("controller/crate.go"), "Box"));

  // The external user without links: files that use what they import.
  EXPECT_TRUE(Contains(p.Read("controller/user.go"), "import (\n\t\"sync\"\n)\n"));
  EXPECT_FALSE(Contains(p.Read("controller/user.go"), "func (r *UserController)"));
  EXPECT_TRUE(Contains(p.Read("route/user.go"),
                       "import (\n\t\"github.com/fernwick/framework/web\"\n)\n\n"
                       "func userRoute(app *web.Application, prefix string) {\n\n}\n"));
}

TEST(CodeApi, WithoutPoolRecordsAreNotReleased) {
  Project p("example.com/depot");
  p.Write("model/models.go", Golden("shapes.go.txt"));
  ASSERT_EQ(p.Fwkgen({"code", "-withoutPool", "api"}).err, "");
  const std::string box = p.Read("controller/box.go");
  EXPECT_TRUE(Contains(box, "\tbox := model.NewBox()\n\n"));
  EXPECT_TRUE(Contains(box, "\tboxSlot := model.NewBoxSlot()\n\n"));
  EXPECT_FALSE(Contains(box, "Release"));
  EXPECT_FALSE(Contains(box, "model.Create"));
}

TEST(CodeApi, NoEntityModelsStillWriteTheRouteIndex) {
  Project p;
  p.Write("model/models.go", "package model\n\n// Plain is no entity\ntype Plain struct{ A int }\n");
  auto r = p.Fwkgen({"code", "-v", "api"});
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Contains(p.Read("route/route.go"), "\t_once.Do(func() {\n\t})\n}\n"));
  EXPECT_EQ(r.out, "create route/route.go\n");
}

}  // namespace
