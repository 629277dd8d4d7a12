// Day two of a project with rows in MariaDB: a model added that sorts
// before the others, a field renamed (declared), one widened and one
// added, a controller and a page edited by hand; then regenerate, plan,
// migrate, build and serve. The edits, the rows and the rights survive,
// the new field is served, the plan showed what migrate did, and a second
// migrate does nothing. The stand is this test's own: it changes its
// project and its database.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "e2e/stand.h"
#include "support/mysql_env.h"
#include "support/process.h"

namespace {

using e2e::Reply;
using e2e::Stand;

const std::string kDayTwo = std::string(FWK_SOURCE_DIR) + "/tests/e2e/testdata/day_two/";

// The rights the application serves, key to value.
std::map<std::string, std::string> Rights(const Stand& app) {
  Reply r = app.Call("GET", "/config/rbac/");
  EXPECT_EQ(r.status, 200) << r.body;
  std::map<std::string, std::string> rights;
  static const std::regex entry(R"re(\{"key":"([^"]+)","value":(-?[0-9]+)\})re");
  for (std::sregex_iterator it(r.body.begin(), r.body.end(), entry), end; it != end; ++it) {
    rights[(*it)[1]] = (*it)[2];
  }
  return rights;
}

// The statements of a plan or of a verbose migrate, without comments.
std::vector<std::string> Statements(const std::string& out) {
  std::vector<std::string> statements;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with("--")) statements.push_back(line);
  }
  return statements;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in\n" << text;
  text.replace(at, from.size(), to);
}

TEST(DayTwo, ModelsChangeAndNothingIsLost) {
  std::string why;
  std::unique_ptr<Stand> app = Stand::Open(kDayTwo + "v1", &why);
  if (!app) {
    if (testing_support::MysqlRequired() || testing_support::HasEnv("FWK_TEST_REQUIRE_GO")) FAIL() << why;
    GTEST_SKIP() << why;
  }

  // Day one: rows, the rights, a mask a token service stored for a reader of
  // members, pages, and edits by hand.
  Reply author = app->Call("POST", "/author/", R"({"name":"Ursula"})");
  ASSERT_EQ(author.status, 201) << author.body;
  Reply member = app->Call("POST", "/member/", R"({"name":"Ada Lovelace","note":"first","status":1})");
  ASSERT_EQ(member.status, 201) << member.body;
  const std::string id = e2e::Key(member);
  const std::map<std::string, std::string> before = Rights(*app);
  ASSERT_TRUE(before.count("member.read")) << app->Call("GET", "/config/rbac/").body;
  const std::string reader = "mask-" + before.at("member.read");
  EXPECT_EQ(app->Call("GET", "/member/" + id, "", reader).status, 200);
  EXPECT_EQ(app->Call("GET", "/author/", "", reader).status, 403);

  ASSERT_EQ(app->Fwkgen({"next", "view"}).err, "");
  const std::string page = ".config/fwk/app/(root)/shop/member/detail.tsx";
  std::string text = app->Read(page);
  ReplaceOnce(text, "<h1>Member</h1>", "<h1>Library member</h1>");
  app->Write(page, text);
  const std::string controller = "controller/member.go";
  text = app->Read(controller);
  ReplaceOnce(text, "func (r *MemberController) Detail(c *web.Ctx) (any, error) {\n",
          "func (r *MemberController) Detail(c *web.Ctx) (any, error) {\n"
          "\tc.Writer().Header().Set(\"X-Edited\", \"by hand\")\n");
  app->Write(controller, text);

  // Day two: the new models, regenerated.
  app->Write("model/library.go", testing_support::ReadFileOrDie(kDayTwo + "v2/library.go"));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"config"}, {"code"}, {"code", "bash"}, {"next", "view"}, {"db", "json"}}) {
    testing_support::ProcessResult r = app->Fwkgen(args);
    ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
    EXPECT_EQ(r.err, "") << args[0];
  }
  text = app->Read(controller);
  EXPECT_TRUE(Has(text, "\tc.Writer().Header().Set(\"X-Edited\", \"by hand\")\n")) << text;
  EXPECT_TRUE(Has(text, "FullName") || Has(text, "fullName") || Has(app->Read("validator/member.go"), "FullName"));
  text = app->Read(page);
  EXPECT_TRUE(Has(text, "<h1>Library member</h1>") && Has(text, "member?.fullName") && Has(text, "member?.email"))
      << text;

  // The plan, then migrate doing what it showed.
  testing_support::ProcessResult plan = app->Fwkgen({"db", "plan"});
  ASSERT_EQ(plan.status, 0) << plan.err;
  for (const char* shown : {"CREATE TABLE `awards`", "CHANGE COLUMN `name` `full_name`", "ADD COLUMN `email`",
                            "`note` varchar(80)"}) {
    EXPECT_TRUE(Has(plan.out, shown)) << shown << " in\n" << plan.out;
  }
  testing_support::ProcessResult migrate = app->Fwkgen({"db", "-v", "migrate"});
  ASSERT_EQ(migrate.status, 0) << migrate.err;
  EXPECT_EQ(Statements(migrate.out), Statements(plan.out)) << migrate.out;
  EXPECT_EQ(app->Row("SELECT full_name, note FROM members WHERE id = " + id), "Ada Lovelace|first");

  // Built and served again: the edit, the row under its new name, the new
  // field, the rights and the stored mask.
  ASSERT_EQ(app->Fwkgen({"build"}).err, "");
  ASSERT_TRUE(app->Restart(&why)) << why;
  Reply detail = app->Call("GET", "/member/" + id);
  EXPECT_EQ(detail.status, 200);
  EXPECT_TRUE(Has(detail.body, R"("fullName":"Ada Lovelace","note":"first","email":"")")) << detail.body;
  EXPECT_EQ(detail.headers["x-edited"], "by hand");
  Reply created = app->Call("POST", "/member/", R"({"fullName":"Grace","note":")" + std::string(70, 'n') +
                                                    R"(","email":"grace@example.com","status":1})");
  EXPECT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(app->Row("SELECT email, LENGTH(note) FROM members WHERE id = " + e2e::Key(created)),
            "grace@example.com|70");

  const std::map<std::string, std::string> after = Rights(*app);
  for (const auto& [key, value] : before) EXPECT_EQ(after.count(key) ? after.at(key) : "", value) << key;
  ASSERT_TRUE(after.count("award.read"));
  EXPECT_EQ(app->Call("GET", "/config/rbac/user/right/", "", reader).body, R"("member.read")");
  EXPECT_EQ(app->Call("GET", "/member/" + id, "", reader).status, 200);
  EXPECT_EQ(app->Call("GET", "/award/", "", reader).status, 403);

  // Nothing left to do: a second plan is empty and migrate is silent.
  EXPECT_EQ(app->Fwkgen({"db", "plan"}).out, "-- nothing to change\n");
  migrate = app->Fwkgen({"db", "-v", "migrate"});
  EXPECT_EQ(migrate.status, 0) << migrate.err;
  EXPECT_EQ(migrate.out, "");
}

}  // namespace
