// `fwkgen next` (the front-end library) and `fwkgen next view` (the pages)
// on a fixture with the external User model, a many-to-many pair with an
// extra join column, a sub-resource, a numeric Status and time columns. The
// library files and the pages compared here were written by hand; every
// generated file is type-checked with the TypeScript compiler.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "support/project.h"

namespace {

using testing_support::Project;
using testing_support::ReadFileOrDie;
using testing_support::RunProcess;
using testing_support::WriteFileOrDie;

namespace fs = std::filesystem;

const std::string kTestdata = std::string(FWK_SOURCE_DIR) + "/tests/next/testdata/";

std::string Golden(const std::string& name) { return ReadFileOrDie(kTestdata + name); }

// The text after the five lines of the generated-file header.
std::string Body(const std::string& text) {
  size_t at = 0;
  for (int i = 0; i < 5 && at != std::string::npos; ++i) {
    EXPECT_EQ(text.compare(at, 2, "//"), 0) << text.substr(0, 400);
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? "" : text.substr(at);
}

// Every file under `dir`, by relative path.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), dir).string()] = ReadFileOrDie(entry.path().string());
    }
  }
  return files;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A Go project of the fixture `models` (a file under testdata) at
// root/name with module example.com/name.
void WriteGoProject(const std::string& root, const std::string& name, const std::string& models) {
  fs::create_directories(root + "/" + name + "/model");
  WriteFileOrDie(root + "/" + name + "/go.mod", "module example.com/" + name + "\n\ngo 1.19\n");
  WriteFileOrDie(root + "/" + name + "/model/models.go", Golden(models));
}

// A Next.js application directory at root/name.
void WriteNextApp(const std::string& root, const std::string& name) {
  fs::create_directories(root + "/" + name);
  WriteFileOrDie(root + "/" + name + "/package.json", "{}\n");
  WriteFileOrDie(root + "/" + name + "/next.config.mjs", "export default {}\n");
}

const char kLib[] = ".config/fwk/app/lib/shop/";
const char kPages[] = ".config/fwk/app/(root)/shop/";

TEST(NextApi, WritesTheLibraryOfTheFixture) {
  Project p;
  p.Write("model/models.go", Golden("models.go.txt"));
  auto r = p.Fwkgen({"next", "-v"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "create .config/fwk/app/lib/shop/index.ts\n"
            "create .config/fwk/app/lib/shop/hook.ts\n"
            "create .config/fwk/app/lib/shop/api.ts\n"
            "create .config/fwk/app/lib/shop/type.ts\n"
            "create .config/fwk/public/shop/team/status.json\n");
  for (const char* file : {"index.ts", "hook.ts", "api.ts", "type.ts"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Body(p.Read(std::string(kLib) + file)), Golden(std::string("lib/") + file + ".golden"));
  }

  // The statuses hook reads the list from the front end's own address: the
  // API has no such route.
  EXPECT_EQ(p.Read(".config/fwk/public/shop/team/status.json"),
            ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/tests/doc/testdata/status.json.golden"));
  EXPECT_NE(p.Read(std::string(kLib) + "hook.ts").find("useSWR<IStatus[]>(`/shop/team/status.json`"),
            std::string::npos);

  // The "api" action is the same; a second run gives the same files.
  const auto first = Snapshot(p.path(".config"));
  r = p.Fwkgen({"next", "api"});
  ASSERT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Snapshot(p.path(".config")), first);

  // A status list named by hand is kept; a removed one comes back.
  p.Write(".config/fwk/public/shop/team/status.json", "[{\"name\": \"active\", \"value\": 1}]\n");
  ASSERT_EQ(p.Fwkgen({"next"}).err, "");
  EXPECT_EQ(p.Read(".config/fwk/public/shop/team/status.json"), "[{\"name\": \"active\", \"value\": 1}]\n");
  fs::remove(p.path(".config/fwk/public/shop/team/status.json"));
  ASSERT_EQ(p.Fwkgen({"next"}).err, "");
  EXPECT_TRUE(p.Exists(".config/fwk/public/shop/team/status.json"));
}

// The path segment after the record's key of each request below a record
// (`prefix` ends at the key's "${"), in order.
std::vector<std::string> LinkSegments(const std::string& text, const std::string& prefix) {
  std::vector<std::string> segments;
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    const size_t key_end = text.find('}', at + prefix.size());
    if (key_end == std::string::npos || text.compare(key_end, 2, "}/") != 0) continue;  // the record itself
    const size_t end = text.find_first_of("/`?", key_end + 2);
    if (end == std::string::npos) break;
    segments.push_back(text.substr(key_end + 2, end - key_end - 2));
  }
  return segments;
}

// The back end registers a link's routes under the link model's camel name
// (/team/:id/teamLeague/); a link name that starts with the model's name
// once lost that start, and a kebab name never matched.
TEST(NextApi, LinkRequestsUseTheRoutesSegment) {
  Project p;
  p.Write("model/models.go", Golden("prefixed_link.go.txt"));
  ASSERT_EQ(p.Fwkgen({"next"}).err, "");
  // List, link, unlink, join read and join update; list and join read.
  EXPECT_EQ(LinkSegments(p.Read(std::string(kLib) + "api.ts"), "${shopUrl}/team/${"),
            std::vector<std::string>(5, "teamLeague"));
  EXPECT_EQ(LinkSegments(p.Read(std::string(kLib) + "hook.ts"), "${shopUrl}/team/${"),
            std::vector<std::string>(2, "teamLeague"));
  EXPECT_EQ(LinkSegments(p.Read(std::string(kLib) + "api.ts"), "${shopUrl}/team-league/${"),
            std::vector<std::string>(5, "team"));
}

TEST(NextApi, WithoutTableModelsImportsNoTypes) {
  Project p;
  p.Write("model/models.go",
          "package model\n\n// User of the application\n// @Entity\ntype User struct {\n\tID uint64\n}\n");
  ASSERT_EQ(p.Fwkgen({"next"}).err, "");
  EXPECT_EQ(Body(p.Read(std::string(kLib) + "api.ts")),
            "\"use client\"\n"
            "import { chainDelete, chainFetch, chainPatch, chainPost, chainPut } from \"@/app/utils/http\"\n"
            "import { shopUrl } from \"@/app/lib/shop\"\n");
  EXPECT_EQ(Body(p.Read(std::string(kLib) + "hook.ts")),
            "\"use client\"\n"
            "import useSWR from \"swr\"\n"
            "import { shopUrl } from \"@/app/lib/shop\"\n"
            "import { chainFetch } from \"@/app/utils/http\"\n"
            "import { FetchError } from \"@/app/utils/error\"\n");
  EXPECT_EQ(Body(p.Read(std::string(kLib) + "type.ts")),
            "\n\nexport interface IStatus {\n    name: string;\n    value: number;\n}");
}

TEST(NextApi, OutsideAnyProjectWritesNothing) {
  testing_support::TempDir empty;
  for (const char* action : {"api", "view"}) {
    testing_support::ProcessOptions options;
    options.dir = empty.path();
    auto r = testing_support::RunFwkgen({"next", action}, options);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "cmd(next): not in next.js app root dir\n");
  }
  EXPECT_TRUE(fs::is_empty(empty.path()));
}

// A link model without a table has no list page: its join pages go back to
// the record, not to a page that does not exist.
TEST(NextView, JoinPagesOfATablelessLinkGoBackToTheRecord) {
  Project p;
  p.Write("model/models.go", R"(package model

import "time"

// @Entity
type User struct {
	// @PrimaryKey
	ID       uint64
	UserName string
}

// @Entity tableName="teams"
type Team struct {
	// @PrimaryKey
	// @AutoIncrement
	ID   uint64
	Name string
}

// @Entity tableName="fans"
// @Ignore
type Fan struct {
	// @PrimaryKey
	// @Ref User.ID
	UserID uint64
	// @PrimaryKey
	// @Ref Team.ID
	TeamID    uint64
	CreatedAt *time.Time
}
)");
  auto r = p.Fwkgen({"next", "view"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string pages = kPages;
  EXPECT_FALSE(p.Exists(pages + "team/user/page.tsx"));
  for (const char* page : {"team/user/new/page.tsx", "team/user/detail/page.tsx"}) {
    const std::string text = p.Read(pages + page);
    EXPECT_NE(text.find("<Link href={`${baseUrl}/?id=${id}`}><IconPrevious /></Link>"), std::string::npos)
        << page << "\n" << text;
    EXPECT_EQ(text.find("/user/?id="), std::string::npos) << page;
  }
}

TEST(NextView, WritesThePagesOfTheFixture) {
  Project p;
  p.Write("model/models.go", Golden("models.go.txt"));
  auto r = p.Fwkgen({"next", "-v", "view"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Team: its pages, the page of its sub-resource Post, the link pages of
  // Tag (the join TeamTag has a column of its own) and, as User has no
  // table to list, only the page that links users.
  std::vector<std::string> expected;
  for (const char* page :
       {"team/page.tsx", "team/collection.tsx", "team/detail.tsx", "team/new/page.tsx", "team/edit/page.tsx",
        "team/status/page.tsx", "team/post/page.tsx", "team/user/new/page.tsx", "team/tag/page.tsx",
        "team/tag/new/page.tsx", "team/tag/detail/page.tsx", "team/tag/edit/page.tsx", "tag/page.tsx",
        "tag/collection.tsx", "tag/detail.tsx", "tag/new/page.tsx", "tag/edit/page.tsx", "tag/team/page.tsx",
        "tag/team/new/page.tsx", "tag/team/detail/page.tsx", "tag/team/edit/page.tsx", "post/page.tsx",
        "post/collection.tsx", "post/detail.tsx", "post/new/page.tsx", "post/edit/page.tsx"}) {
    expected.push_back("create " + std::string(kPages) + page);
  }
  // Then the navigation's list of the models with pages.
  expected.push_back("create .config/fwk/app/lib/data.ts");
  EXPECT_EQ(Lines(r.out), expected);
  EXPECT_EQ(Body(p.Read(".config/fwk/app/lib/data.ts")), "\n" + Golden("lib/data.ts.golden"));

  const std::pair<const char*, const char*> pages[] = {
      {"team/page.tsx", "team_page"},         {"team/collection.tsx", "team_collection"},
      {"team/detail.tsx", "team_detail"},     {"team/edit/page.tsx", "team_edit"},
      {"team/status/page.tsx", "team_status"}, {"team/post/page.tsx", "team_post"},
      {"team/tag/page.tsx", "team_tag"},       {"team/tag/detail/page.tsx", "team_tag_detail"},
  };
  for (const auto& [page, golden] : pages) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Body(p.Read(std::string(kPages) + page)), "\n" + Golden(std::string("pages/") + golden + ".tsx.golden"));
  }
  // Users have no list page to return to: the page that links them goes
  // back to the team, and the team's detail page does not link to a list.
  EXPECT_NE(p.Read(std::string(kPages) + "team/user/new/page.tsx").find("router.push(`${baseUrl}/?id=${id}`)"),
            std::string::npos);
  // Models without Status have no status page and load no statuses.
  EXPECT_FALSE(p.Exists(std::string(kPages) + "tag/status/page.tsx"));
  EXPECT_EQ(p.Read(std::string(kPages) + "tag/collection.tsx").find("Statuses"), std::string::npos);
  EXPECT_EQ(p.Read(std::string(kPages) + "tag/detail.tsx").find("statusText"), std::string::npos);
}

// Pages are the developer's to edit: a later run merges the edits into the
// new pages, writes missing ones again, marks lines both changed as git
// does (and fails, having written everything else), and -f overwrites.
TEST(NextView, MergesPageEditsIntoNewPages) {
  Project p;
  const std::string models = Golden("models.go.txt");
  p.Write("model/models.go", models);
  ASSERT_EQ(p.Fwkgen({"next", "view"}).err, "");
  const std::string detail = std::string(kPages) + "post/detail.tsx";
  const std::string removed = std::string(kPages) + "post/collection.tsx";
  const std::string id_line = "<TextView title=\"ID\" value={post?.id} />";
  const std::string title_line = "<TextView title=\"Title\" value={post?.title} />";
  std::string page = p.Read(detail);
  ASSERT_NE(page.find(id_line), std::string::npos) << page;
  ASSERT_NE(page.find(title_line), std::string::npos) << page;
  page.replace(page.find(id_line), id_line.size(), "<TextView title=\"Number\" value={post?.id} />");
  p.Write(detail, page);
  fs::remove(p.path(removed));

  // A new field: its line is added beside the edit.
  std::string changed = models;
  changed.replace(changed.find("\tPublishedAt time.Time\n"), 0, "\tSummary     string\n");
  p.Write("model/models.go", changed);
  auto r = p.Fwkgen({"next", "-v", "view"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("merge " + detail + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("create " + removed + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("unchanged " + std::string(kPages) + "tag/page.tsx\n"), std::string::npos) << r.out;
  page = p.Read(detail);
  EXPECT_NE(page.find("<TextView title=\"Number\" value={post?.id} />"), std::string::npos) << page;
  EXPECT_NE(page.find("value={post?.summary}"), std::string::npos) << page;
  EXPECT_TRUE(p.Exists(removed));

  // The title's line edited by hand and renamed in the model: a conflict.
  page.replace(page.find(title_line), title_line.size(), "<TextView title=\"Headline\" value={post?.title} />");
  p.Write(detail, page);
  changed.replace(changed.find("\tTitle       string\n"), 22, "\tHeading     string\n");
  p.Write("model/models.go", changed);
  r = p.Fwkgen({"next", "view"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("conflict: " + detail + "\n"), std::string::npos) << r.err;
  page = p.Read(detail);
  EXPECT_NE(page.find("<<<<<<< yours\n"), std::string::npos) << page;
  EXPECT_NE(page.find("title=\"Headline\""), std::string::npos) << page;
  EXPECT_NE(page.find("value={post?.heading}"), std::string::npos) << page;
  EXPECT_NE(page.find("title=\"Number\""), std::string::npos) << page;
  EXPECT_NE(p.Read(std::string(kPages) + "post/edit/page.tsx").find("heading"), std::string::npos)
      << "the other pages are still written";

  r = p.Fwkgen({"next", "-v", "-f", "view"});
  ASSERT_EQ(r.status, 0) << r.err;
  page = p.Read(detail);
  EXPECT_EQ(page.find("<<<<<<<"), std::string::npos) << page;
  EXPECT_EQ(page.find("Number"), std::string::npos) << page;
}

// Inside a Next.js application the library and the pages of every Go
// project beside it go into the application; all of it, with the modules
// `create next-app` writes, type-checks against stand-ins of React, SWR and
// Next.js (testdata/frontend). The app_build test builds it with the real
// ones.
TEST(NextTypeScript, GeneratedFrontEndTypeChecks) {
  const bool have_tsc = std::system("command -v tsc >/dev/null 2>&1") == 0;
  if (!have_tsc) {
    if (testing_support::HasEnv("FWK_TEST_REQUIRE_TSC")) FAIL() << "tsc is not installed";
    GTEST_SKIP() << "no TypeScript compiler (tsc)";
  }
  testing_support::TempDir root;
  WriteNextApp(root.path(), "web");
  WriteGoProject(root.path(), "shop", "models.go.txt");
  // A key that is no identifier, a text Status, nullable and time columns,
  // types TypeScript lacks, joins without columns and one with a status of
  // its own, a model without columns.
  WriteGoProject(root.path(), "my-shop", "shapes.go.txt");

  testing_support::ProcessOptions in_web;
  in_web.dir = root / "web";
  // The model reader notes the slice type it cannot map on standard error.
  auto r = testing_support::RunFwkgen({"next", "-v"}, in_web);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> announced = Lines(r.out);
  std::sort(announced.begin(), announced.end());
  EXPECT_EQ(announced, (std::vector<std::string>{
                           "create web/app/lib/my-shop/api.ts", "create web/app/lib/my-shop/hook.ts",
                           "create web/app/lib/my-shop/index.ts", "create web/app/lib/my-shop/type.ts",
                           "create web/app/lib/shop/api.ts", "create web/app/lib/shop/hook.ts",
                           "create web/app/lib/shop/index.ts", "create web/app/lib/shop/type.ts",
                           "create web/public/my-shop/label/status.json", "create web/public/my-shop/note/status.json",
                           "create web/public/shop/team/status.json"}));
  EXPECT_EQ(Body(ReadFileOrDie(root / "web/app/lib/my-shop/index.ts")),
            "\nimport { baseUrl } from \"@/app/utils\";\n\n"
            "export const my_shopUrl = process.env.NEXT_PUBLIC_MY_SHOP_URL ?? `https://my-shop.${baseUrl}`\n");
  r = testing_support::RunFwkgen({"next", "view"}, in_web);
  ASSERT_EQ(r.status, 0) << r.err;
  // Label is linked through a join without columns: a list with unlink
  // actions and a linking page, no join pages. Star has nothing but its key
  // to show: no pages link it to a note.
  const std::string pages = root / "web/app/(root)/my-shop/";
  EXPECT_TRUE(fs::exists(pages + "note/label/page.tsx"));
  EXPECT_TRUE(fs::exists(pages + "note/label/new/page.tsx"));
  EXPECT_FALSE(fs::exists(pages + "note/label/detail"));
  EXPECT_FALSE(fs::exists(pages + "note/star"));
  EXPECT_TRUE(fs::exists(pages + "star/note/page.tsx"));
  // A text status goes back to the server as text: Go refuses a number for it.
  const std::string text_status = ReadFileOrDie(pages + "note/status/page.tsx");
  EXPECT_NE(text_status.find("const status = useQueryText(\"status\")"), std::string::npos) << text_status;
  EXPECT_NE(text_status.find("setSelected(String(item.value))"), std::string::npos) << text_status;
  EXPECT_NE(ReadFileOrDie(pages + "label/status/page.tsx").find("useQueryKeys(\"id\", \"status\")"),
            std::string::npos);

  // Projects in key order, each with its models that have pages.
  const std::string menu = ReadFileOrDie(root / "web/app/lib/data.ts");
  EXPECT_LT(menu.find("title: \"my-shop\""), menu.find("title: \"shop\"")) << menu;

  const std::string app = std::string(FWK_SOURCE_DIR) + "/templates/next-app/app";
  for (const std::string& from : {kTestdata + "frontend", app}) {
    const std::string into = from == app ? "web/app/" : "web/";
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      const std::string to = root / (into + fs::relative(entry.path(), from).string());
      if (entry.is_directory()) fs::create_directories(to);
      // Templates (the layout) need the application's name; the navigation
      // data is the generated one.
      if (entry.is_regular_file() && entry.path().extension() != ".tmpl" && !fs::exists(to)) {
        fs::copy_file(entry.path(), to);
      }
    }
  }
  testing_support::ProcessOptions options;
  options.dir = root / "web";
  r = RunProcess({"tsc", "-p", "."}, options);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

}  // namespace
