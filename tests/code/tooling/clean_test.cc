// `fwkgen clean` and `fwkgen fmt`.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/project.h"
#include "tooling.h"

namespace {

using testing_support::Project;

const char kModels[] = R"(package model

// @Entity tableName="order_items"
type OrderItem struct {
	// @PrimaryKey
	ID uint64
}

// @Entity tableName="notes"
// @Ignore
type Note struct {
	// @PrimaryKey
	ID uint64
}

// @Entity
type Draft struct {
	ID uint64
}
)";

const char* const kCodeDirs[] = {"repository", "contract", "proxy", "validator", "controller", "route"};

TEST(CleanCommand, RemovesTheGeneratedFilesOfTableModelsOnly) {
  Project p;
  p.Write("model/models.go", kModels);
  for (const char* dir : kCodeDirs) {
    if (std::string(dir) != "proxy") p.Write(std::string(dir) + "/order_item.go", "package x\n");
    p.Write(std::string(dir) + "/note.go", "package x\n");
    p.Write(std::string(dir) + "/draft.go", "package x\n");
  }
  p.Write("repository/mine.go", "package repository\n");
  p.Write("route/route.go", "package route // names orderItemRoute\n");
  p.Write("bin/shop-linux-amd64", "binary");

  auto r = p.Fwkgen({"clean", "-v"});
  EXPECT_EQ(r.status, 0);
  // The route index here was not written by fwkgen (there is no record of
  // it): it is kept beside the new one.
  EXPECT_EQ(r.err, "kept edited files with no record of their last generation beside the new ones: "
                   "route/route.go.orig\n");
  std::string expected;
  for (const char* dir : kCodeDirs) expected += "remove shop/" + std::string(dir) + "/order_item.go\n";
  EXPECT_EQ(r.out, expected + "replace route/route.go\n");
  for (const char* dir : kCodeDirs) {
    EXPECT_FALSE(p.Exists(std::string(dir) + "/order_item.go")) << dir;
    EXPECT_TRUE(p.Exists(std::string(dir) + "/note.go")) << dir;
    EXPECT_TRUE(p.Exists(std::string(dir) + "/draft.go")) << dir;
  }
  EXPECT_TRUE(p.Exists("repository/mine.go"));
  EXPECT_TRUE(p.Exists("bin/shop-linux-amd64"));
  // The route index is written anew, without the removed routes.
  const std::string route = p.Read("route/route.go");
  EXPECT_NE(route.find("package route\n"), std::string::npos);
  EXPECT_EQ(route.find("orderItem"), std::string::npos);
  EXPECT_EQ(testing_support::GofmtErrors(p.path("route")), "");

  r = p.Fwkgen({"clean", "-bin"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(p.Exists("bin"));
}

TEST(CleanCommand, ErrorsStopIt) {
  Project p;
  p.Write("model/bad.go", "package model\n\ntype {");
  p.Write("bin/x", "binary");
  auto r = p.Fwkgen({"clean", "-bin"});
  EXPECT_NE(r.err.find("cmd(clean): "), std::string::npos);
  EXPECT_FALSE(p.Exists("bin"));  // removed before the models were read
}

TEST(FmtCommand, FormatsEveryPackage) {
  if (!tooling_test::HaveGo()) GTEST_SKIP() << "go is not installed";
  testing_support::TempDir go;
  Project p;
  p.Write("main.go", "package main\nfunc main(){\n}\n");
  p.Write("util/util.go", "package util\nconst  X=1\n");
  testing_support::ProcessOptions options = tooling_test::In(p.dir(), tooling_test::GoEnv(go));
  auto r = testing_support::RunFwkgen({"fmt"}, options);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(p.Read("main.go"), "package main\n\nfunc main() {\n}\n");
  EXPECT_EQ(p.Read("util/util.go"), "package util\n\nconst X = 1\n");

  // With -v go's list of changed files, then the note.
  p.Write("main.go", "package main\nfunc main(){\n}\n");
  r = testing_support::RunFwkgen({"fmt", "-v"}, options);
  EXPECT_EQ(r.out, "main.go\nformat `shop` done\n");

  p.Write("broken.go", "package main\nfunc {\n");
  r = testing_support::RunFwkgen({"fmt"}, options);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("cmd(fmt): exit status ", 0), 0u) << r.err;
}

}  // namespace
