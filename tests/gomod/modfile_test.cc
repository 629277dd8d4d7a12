// go.mod and go.sum merged with what this tool requires, keeping the rest.
#include "gomod/modfile.h"

#include <gtest/gtest.h>

namespace {

// The merge takes two things from this text: the go version, as a minimum, and the required
// modules with their versions.
const char kSkeleton[] = R"(module github.com/fernwick/app-stub

go 1.18

require (
	github.com/fernwick/framework/cmd v0.2.0
	github.com/fernwick/framework/web v0.2.0
)
)";

// Modules to take out of a project, but only where the requirement is marked "// indirect";
// without that mark the project is taken to use the module itself and the line stays.
const std::vector<std::string> kRetired = {"filippo.io/edwards25519"};

TEST(MergeGoMod, SetsOurRequirementsAndKeepsTheProjects) {
  struct Case {
    const char* name;
    // The go.mod before the merge. Its go line is only ever raised: 1.16 becomes 1.18, while 1.21
    // stays.
    std::string project;
    // The whole file after the merge, blank lines included. Versions change in place, so a
    // trailing "// pinned" and the order of the lines survive. A missing requirement joins the
    // block that already holds one of ours, or goes into a new block at the end when there is
    // none. A block left empty by a removal disappears together with its blank line.
    std::string want;
  } cases[] = {
      {"an earlier skeleton's go.mod",
       "module example.com/shop\n\ngo 1.18\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.1.5\n"
       "\tgithub.com/fernwick/framework/web v0.1.5\n)\n\nrequire filippo.io/edwards25519 v1.1.0 // indirect\n",
       "module example.com/shop\n\ngo 1.18\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.2.0\n"
       "\tgithub.com/fernwick/framework/web v0.2.0\n)\n"},
      {"the project's own lines, a newer go",
       "// shop\nmodule example.com/shop\n\ngo 1.21\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.1.5 // pinned\n"
       "\texample.org/lib v1.2.3\n\tgithub.com/fernwick/framework/web v0.1.5\n)\n\n"
       "require (\n\tfilippo.io/edwards25519 v1.1.0 // indirect\n\texample.org/dep v0.1.0 // indirect\n)\n\n"
       "replace github.com/fernwick/framework/web => ../web\n\nexclude example.org/lib v1.0.0\n",
       "// shop\nmodule example.com/shop\n\ngo 1.21\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.2.0 // pinned\n"
       "\texample.org/lib v1.2.3\n\tgithub.com/fernwick/framework/web v0.2.0\n)\n\n"
       "require (\n\texample.org/dep v0.1.0 // indirect\n)\n\n"
       "replace github.com/fernwick/framework/web => ../web\n\nexclude example.org/lib v1.0.0\n"},
      {"a missing requirement joins the block of the others; an older go is raised",
       "module example.com/shop\n\ngo 1.16\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.1.5\n)\n",
       "module example.com/shop\n\ngo 1.18\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.2.0\n"
       "\tgithub.com/fernwick/framework/web v0.2.0\n)\n"},
      {"single lines, a block emptied by the retired requirement",
       "module example.com/shop\n\ngo 1.18\n\nrequire github.com/fernwick/framework/web v0.1.0\n\n"
       "require (\n\tfilippo.io/edwards25519 v1.1.0 // indirect\n)\n\nrequire example.org/lib v1.0.0\n",
       "module example.com/shop\n\ngo 1.18\n\nrequire github.com/fernwick/framework/web v0.2.0\n\n"
       "require example.org/lib v1.0.0\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.2.0\n)\n"},
      {"a retired module the project uses itself stays",
       "module example.com/shop\n\ngo 1.18\n\nrequire filippo.io/edwards25519 v1.1.0\n",
       "module example.com/shop\n\ngo 1.18\n\nrequire filippo.io/edwards25519 v1.1.0\n\nrequire (\n"
       "\tgithub.com/fernwick/framework/cmd v0.2.0\n\tgithub.com/fernwick/framework/web v0.2.0\n)\n"},
      {"no go line", "module example.com/shop\n",
       "module example.com/shop\n\ngo 1.18\n\nrequire (\n\tgithub.com/fernwick/framework/cmd v0.2.0\n"
       "\tgithub.com/fernwick/framework/web v0.2.0\n)\n"},
  };
  for (const Case& c : cases) {
    // The file is compared as one string, so a lost comment or an extra blank line fails as surely
    // as a wrong version.
    EXPECT_EQ(gomod::MergeGoMod(c.project, kSkeleton, kRetired), c.want) << c.name;
    // Merging again changes nothing.
    EXPECT_EQ(gomod::MergeGoMod(c.want, kSkeleton, kRetired), c.want) << c.name;
  }
}

TEST(MergeGoSum, ReplacesDroppedModulesAndFillsGaps) {
  // A module version has two sums, one for its content and one for its go.mod, and each is merged
  // as a line of its own.
  const std::string ours =
      "github.com/fernwick/framework/cmd v0.2.0 h1:new=\n"
      "github.com/fernwick/framework/cmd v0.2.0/go.mod h1:newmod=\n";
  // Holds an older version of a module that is also in our sums, a module that is only to be
  // removed, and unrelated lines on both sides of the place where the new lines belong.
  const std::string project =
      "example.org/a v1.0.0 h1:a=\n"
      "example.org/a v1.0.0/go.mod h1:amod=\n"
      "filippo.io/edwards25519 v1.1.0 h1:e=\n"
      "github.com/fernwick/framework/cmd v0.1.5 h1:old=\n"
      "zz.org/z v1.0.0/go.mod h1:z=\n";
  // Dropping goes by module path, whatever the version: the v0.1.5 line goes although ours has
  // only v0.2.0. Our lines then land in sorted order, between example.org and zz.org, and the
  // second dropped module leaves nothing behind because ours has no line for it.
  EXPECT_EQ(gomod::MergeGoSum(project, ours, {"github.com/fernwick/framework/cmd", "filippo.io/edwards25519"}),
            "example.org/a v1.0.0 h1:a=\n"
            "example.org/a v1.0.0/go.mod h1:amod=\n"
            "github.com/fernwick/framework/cmd v0.2.0 h1:new=\n"
            "github.com/fernwick/framework/cmd v0.2.0/go.mod h1:newmod=\n"
            "zz.org/z v1.0.0/go.mod h1:z=\n");
  // Without dropping, a line the project holds for the same version stays
  // (the go command then reports the mismatch) and only the gap is filled.
  EXPECT_EQ(gomod::MergeGoSum("github.com/fernwick/framework/cmd v0.2.0 h1:other=\n", ours, {}),
            "github.com/fernwick/framework/cmd v0.2.0 h1:other=\n"
            "github.com/fernwick/framework/cmd v0.2.0/go.mod h1:newmod=\n");
  // With no sums in the project, the result is ours unchanged.
  EXPECT_EQ(gomod::MergeGoSum("", ours, {}), ours);
}

TEST(Requirements, SingleLinesBlocksAndComments) {
  // Covers both forms of require. The commented-out line inside the block and the entry of the
  // replace block look much like requirements but must not be counted, which leaves two.
  const auto reqs = gomod::Requirements(
      "module m\n\nrequire a.org/x v1.0.0\nrequire (\n\t\"b.org/y\" v2.0.0 // indirect\n\t// c.org/z v1\n)\n"
      "replace (\n\td.org/w v1.0.0 => ../w\n)\n");
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].path, "a.org/x");
  EXPECT_EQ(reqs[0].version, "v1.0.0");
  EXPECT_FALSE(reqs[0].indirect);
  // The quotes around the path are removed, unlike in the import paths of the Go parser.
  EXPECT_EQ(reqs[1].path, "b.org/y");
  EXPECT_TRUE(reqs[1].indirect);
  // The module line is found below a leading comment, and its quotes and trailing comment are
  // stripped.
  EXPECT_EQ(gomod::ModulePath("// x\nmodule \"example.com/q\" // y\n"), "example.com/q");
}

}  // namespace
