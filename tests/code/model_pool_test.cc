// `fwkgen model` and `fwkgen code pool` on real projects.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/project.h"

namespace {

using testing_support::GofmtErrors;
using testing_support::Project;
using testing_support::ReadFileOrDie;

std::string PoolGolden(const std::string& name) {
  return ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/" + name);
}

// The fields mix builtin types, a pointer to the model itself, time.Time with and without a
// pointer, a slice, another model and an ignored field. UserRole declares two fields on one line,
// and NoComment has no comment above it.
const char kPoolModels[] = R"(package model

import "time"

// Category of products
// @Entity tableName="categories"
type Category struct {
	// @PrimaryKey
	// @AutoIncrement
	ID      uint64
	Name    string
	Visible bool
	Weight  float32
	Parent  *Category
	// @Ignore
	Cache   string
	CreatedAt *time.Time
	Born    time.Time
	Labels  []string
	Owner   UserRole
}

// not an entity, still pooled
// @Ignore
type UserRole struct {
	UserID, RoleID uint64
}

type NoComment struct{ A int }
)";

TEST(ModelCommand, WritesStarterFilesInOrder) {
  Project p;
  auto r = p.Fwkgen({"model", "-v", "User", "OrderItem"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The lines follow the order of the arguments, not the alphabet: User comes before OrderItem.
  EXPECT_EQ(r.out, "create model/user.go\ncreate model/order_item.go\n");
  EXPECT_EQ(p.Read("model/order_item.go"), PoolGolden("order_item.go.golden"));
  EXPECT_NE(p.Read("model/user.go").find("// @Entity tableName=\"users\"\ntype User struct {"),
            std::string::npos);
  EXPECT_EQ(GofmtErrors(p.path("model")), "");

  // -ref changes nothing in the file.
  Project q;
  // A second project is needed because p already holds order_item.go, and without -f the command
  // refuses to overwrite it.
  ASSERT_EQ(q.Fwkgen({"model", "-ref", "x", "OrderItem"}).status, 0);
  EXPECT_EQ(q.Read("model/order_item.go"), p.Read("model/order_item.go"));
}

// Names are handled one at a time and nothing is rolled back: Cat is written, User stops the run,
// Dog is never tried.
TEST(ModelCommand, ExistingFilesNeedForce) {
  Project p;
  p.Write("model/user.go", "mine");
  auto r = p.Fwkgen({"model", "Cat", "User", "Dog"});
  EXPECT_EQ(r.err, "cmd(model): file already exists\n");
  EXPECT_EQ(p.Read("model/user.go"), "mine");
  EXPECT_TRUE(p.Exists("model/cat.go"));   // written before the failure
  EXPECT_FALSE(p.Exists("model/dog.go"));  // not reached

  r = p.Fwkgen({"model", "-f", "User"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(p.Read("model/user.go"), "mine");
}

// The command is stricter about names than MakeModelFileData, which turns order_item into
// OrderItem: here the same spelling is refused and no file appears.
TEST(ModelCommand, OutsideAProjectOrWithBadNames) {
  testing_support::TempDir empty;
  testing_support::ProcessOptions in_empty;
  in_empty.dir = empty.path();
  auto r = testing_support::RunFwkgen({"model", "User"}, in_empty);
  EXPECT_EQ(r.err, "cmd(model): open go.mod: no such file or directory\n");
  Project p;
  r = p.Fwkgen({"model", "order_item"});
  EXPECT_EQ(r.err, "cmd(model): modelName `order_item` invalid\n");
  EXPECT_FALSE(p.Exists("model/order_item.go"));
}

TEST(PoolCommand, WritesEveryModelWithCrLfBetweenPools) {
  Project p;
  p.Write("model/models.go", kPoolModels);
  p.Write("model/data.go", "package model\n\n// Data shared\ntype Data struct{ X int }\n");
  auto r = p.Fwkgen({"code", "-v", "pool"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Unlike `fwkgen model`, this command prints the path with the project directory in front.
  EXPECT_EQ(r.out, "create shop/model/model_pool.go\n");
  const std::string pool = p.Read("model/model_pool.go");
  // The header's five lines, then the template's output.
  const size_t package = pool.find("package model");
  // Only the number of header lines is checked; the text from the package clause on must match the
  // two golden files joined, byte for byte, so line endings count too.
  EXPECT_EQ(std::count(pool.begin(), pool.begin() + package, '\n'), 5);
  EXPECT_EQ(pool.substr(package), PoolGolden("pool_head.golden") + PoolGolden("pool_tail.golden"));
  EXPECT_EQ(GofmtErrors(p.path("model")), "");

  // The same run again gives the same file.
  ASSERT_EQ(p.Fwkgen({"code", "pool"}).status, 0);
  EXPECT_EQ(p.Read("model/model_pool.go"), pool);
}

// Generated code must compile, not only parse: every kind of field resets to
// its zero value, including a plain time.Time, slices and structs.
TEST(PoolCommand, CompilesWithItsModels) {
  // A missing toolchain skips the test, unless FWK_TEST_REQUIRE_GO is set; then it fails, so a run
  // that must cover this cannot pass by skipping.
  if (std::system("command -v go >/dev/null 2>&1") != 0) {
    if (testing_support::HasEnv("FWK_TEST_REQUIRE_GO")) FAIL() << "go is not installed";
    GTEST_SKIP() << "no Go toolchain";
  }
  Project p;
  std::string models = kPoolModels;
  // The fixture holds only the structs. For Category this adds NewCategory, returning &Category{},
  // and the slice type CategoryCollection. NoComment gets neither, so the package has to compile
  // without them.
  for (const char* m : {"Category", "UserRole"}) {
    const std::string name = m;
    models += "\nfunc New" + name + "() *" + name + " { return &" + name + "{} }\n\ntype " + name +
              "Collection []" + name + "\n";
  }
  p.Write("model/models.go", models);
  // The message is expected and compared whole: any further line on standard error fails the test.
  ASSERT_EQ(p.Fwkgen({"code", "pool"}).err, "unknow type: *ast.ArrayType\n");
  testing_support::ProcessOptions options;
  options.dir = p.dir();
  testing_support::TempDir cache;
  options.env = testing_support::GoEnv(cache);
  // Vet type-checks the package, so generated code that parses but does not compile is caught
  // here.
  auto r = testing_support::RunProcess({"go", "vet", "./model"}, options);
  EXPECT_EQ(r.status, 0) << r.err;
}

// Two ways for the file to go away: -withoutPool deletes the one just generated, printing nothing
// even with -v, and a package without any model loses its stale file instead of getting an empty
// pool.
TEST(PoolCommand, RemovedWithoutPoolOrWithoutModels) {
  Project p;
  p.Write("model/models.go", kPoolModels);
  ASSERT_EQ(p.Fwkgen({"code", "pool"}).status, 0);
  auto r = p.Fwkgen({"code", "-v", "-withoutPool", "pool"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(p.Exists("model/model_pool.go"));
  EXPECT_EQ(p.Fwkgen({"code", "-withoutPool", "pool"}).status, 0);  // nothing to remove

  Project empty;
  empty.Write("model/model_pool.go", "package model\n\n// stale\n");
  empty.Write("model/data.go", "package model\n");
  EXPECT_EQ(empty.Fwkgen({"code", "pool"}).status, 0);
  EXPECT_FALSE(empty.Exists("model/model_pool.go"));
}

TEST(PoolCommand, WalksSeveralProjectsAndReportsBrokenModels) {
  Project workspace("example.com/ws");
  // Two projects below a directory without go.mod.
  const std::string top = workspace.root() + "/top";
  testing_support::WriteFileOrDie(top + "/one/go.mod", "module example.com/one\n");
  testing_support::WriteFileOrDie(top + "/one/model/m.go", kPoolModels);
  testing_support::WriteFileOrDie(top + "/two/go.mod", "module example.com/two\n");
  testing_support::WriteFileOrDie(top + "/two/model/m.go", kPoolModels);
  auto r = workspace.FwkgenIn(top, {"code", "-v", "pool"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Each line is searched for separately, so the order in which the projects are visited does not
  // matter.
  EXPECT_NE(r.out.find("create one/model/model_pool.go\n"), std::string::npos);
  EXPECT_NE(r.out.find("create two/model/model_pool.go\n"), std::string::npos);

  // The struct is never closed, so parsing project two fails; the whole run must then exit with 1
  // and name the broken file, though project one is still fine.
  testing_support::WriteFileOrDie(top + "/two/model/bad.go", "package model\n\ntype X struct {\n");
  r = workspace.FwkgenIn(top, {"code", "pool"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cmd(code): "), std::string::npos);
  EXPECT_NE(r.err.find("bad.go:"), std::string::npos) << r.err;
}

}  // namespace
