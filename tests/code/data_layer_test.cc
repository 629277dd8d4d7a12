// `fwkgen code api`, the data layer: the repository, contract and proxy
// files of a project against files written by hand, and the generated Go
// (the whole back end) against Go's tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "code/generated_header.h"
#include "code/go_project.h"
#include "support/project.h"

namespace {

using testing_support::GofmtErrors;
using testing_support::Project;
using testing_support::ReadFileOrDie;
using testing_support::WithoutFirstLine;

const std::string kData = std::string(FWK_SOURCE_DIR) + "/tests/code/testdata/api/";

std::string Data(const std::string& name) { return ReadFileOrDie(kData + name); }

using code_test::BodyOf;
using code_test::HeaderOf;

std::vector<std::string> GeneratedFiles(const Project& p) {
  std::vector<std::string> files;
  for (const char* dir : {"repository", "contract", "proxy"}) {
    for (const auto& entry : std::filesystem::directory_iterator(p.path(dir))) {
      files.push_back(std::string(dir) + "/" + entry.path().filename().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(DataLayer, WritesTheFilesOfEachEntity) {
  Project p;
  p.Write("model/shop.go", Data("model/shop.go"));
  auto r = p.Fwkgen({"code", "-v", "api"});
  EXPECT_EQ(r.err, "");
  // Repositories first, then contracts, then proxies, before the rest of
  // the back end; the join model UserRole ("@Ignore") has none.
  std::string announced;
  for (const char* dir : {"repository", "contract", "proxy", "validator"}) {
    for (const char* name : {"user", "role", "post", "coupon"}) {
      announced += std::string("create shop/") + dir + "/" + name + ".go\n";
    }
  }
  EXPECT_EQ(r.out.substr(0, announced.size()), announced);

  for (const char* name : {"repository/user.go", "repository/role.go", "repository/post.go", "repository/coupon.go",
                           "contract/user.go", "contract/coupon.go", "proxy/user.go", "proxy/post.go"}) {
    const std::string text = p.Read(name);
    EXPECT_EQ(BodyOf(text), Data(std::string(name) + ".golden")) << name;
    EXPECT_EQ(HeaderOf(text), code_test::GeneratedHeader()) << name;
  }
  EXPECT_EQ(GofmtErrors(p.dir()), "");
}

TEST(DataLayer, SecondRunWritesTheSameBytes) {
  Project p;
  p.Write("model/shop.go", Data("model/shop.go"));
  p.Write("model/odd.go", Data("model/odd.go"));
  p.Fwkgen({"code", "api"});
  std::vector<std::string> first;
  const std::vector<std::string> files = GeneratedFiles(p);
  ASSERT_EQ(files.size(), 24u);  // eight entities
  for (const std::string& f : files) first.push_back(WithoutFirstLine(p.Read(f)));
  p.Fwkgen({"code", "api"});
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(WithoutFirstLine(p.Read(files[i])), first[i]) << files[i];
}

// Without the pool, records come from the model's New constructors and are
// never released: the hand-written files with exactly those lines changed.
TEST(DataLayer, WithoutPoolAllocatesRecordsDirectly) {
  Project p;
  p.Write("model/shop.go", Data("model/shop.go"));
  ASSERT_EQ(p.Fwkgen({"code", "-withoutPool", "api"}).err, "");
  for (const char* name : {"repository/user.go", "repository/post.go"}) {
    std::string expected = Data(std::string(name) + ".golden");
    expected = std::regex_replace(expected, std::regex(R"(model\.Create(\w+)\((pageSize)?\))"), "model.New$1()");
    expected = std::regex_replace(expected, std::regex(R"(\n\t+\w+\.Release\(\))"), "");
    EXPECT_EQ(BodyOf(p.Read(name)), expected) << name;
  }
}

// Records with nothing an update may set run no statement ("SET" followed
// by nothing is not SQL): a join model holding its keys and creation time,
// and a model of keys alone.
TEST(DataLayer, NothingToUpdate) {
  Project p;
  p.Write("model/models.go", R"(package model

import "time"

// @Entity tableName="users"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID   uint64
	Name string
}

// @Entity tableName="labels"
type Label struct {
	// @PrimaryKey
	Code string
}

// @Entity tableName="user_labels"
// @Ignore
type UserLabel struct {
	// @PrimaryKey
	// @Ref User.ID
	UserID uint64
	// @PrimaryKey
	// @Ref Label.Code
	LabelCode string
	CreatedAt *time.Time
}
)");
  ASSERT_EQ(p.Fwkgen({"code", "api"}).err, "");
  const std::string user = p.Read("repository/user.go");
  EXPECT_NE(user.find("// UpdateUserLabel return int64, error\n// Attributes: \n"
                      "func (r *UserRepository) UpdateUserLabel(userLabel *model.UserLabel) (int64, error) {\n\n"
                      "\treturn 0, nil\n}\n"),
            std::string::npos)
      << user;
  EXPECT_NE(p.Read("repository/label.go")
                .find("func (r *LabelRepository) UpdateLabel(label *model.Label) (int64, error) {\n\n"
                      "\treturn 0, nil\n}\n"),
            std::string::npos);
  EXPECT_EQ(GofmtErrors(p.dir()), "");
}

// A column marked "@Omit" stays out of the join record a link reads, and out
// of a named query that does not name it; a select list that names it is
// read as written. A status the soft delete cannot negate (unsigned) is
// deleted for real.
TEST(DataLayer, HiddenColumnsAndTheStatusesASoftDeleteCanMark) {
  Project p;
  p.Write("model/models.go", R"(package model

// @Entity tableName="accounts"
// @QueryRow name=ByName where="Name = ?"
// @QueryRow name=Login where="Name = ?" select="ID,Hash"
type Account struct {
	// @PrimaryKey
	// @AutoIncrement
	ID   uint64
	Name string
	// @Omit
	Hash   string
	Status uint8
}

// @Entity tableName="groups"
type Group struct {
	// @PrimaryKey
	// @AutoIncrement
	ID     uint64
	Status int
}

// @Entity tableName="account_groups"
// @Ignore
type AccountGroup struct {
	// @Ref Account.ID
	AccountID uint64
	// @Ref Group.ID
	GroupID uint64
	Weight  int
	// @Omit
	Token string
}
)");
  ASSERT_EQ(p.Fwkgen({"code", "api"}).err, "");
  auto Has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
  const std::string account = p.Read("repository/account.go");
  EXPECT_TRUE(Has(account, "\tsqlx := \"SELECT `account_id`, `group_id`, `weight` \" +\n"
                                "\t\t\"FROM `account_groups` \" +\n"))
      << account;
  EXPECT_TRUE(Has(account, "\terr := row.Scan(&accountGroup.AccountID, &accountGroup.GroupID, &accountGroup.Weight)\n"));
  EXPECT_TRUE(Has(account, "func (r *AccountRepository) GetAccountByName(name string) (*model.Account, error) {\n\n"
                                "\tsqlx := \"SELECT `id`, `name`, `status` \" +\n"));
  EXPECT_TRUE(Has(account, "func (r *AccountRepository) GetAccountLogin(name string) (*model.Account, error) {\n\n"
                                "\tsqlx := \"SELECT `id`, `hash` \" +\n"));

  EXPECT_TRUE(Has(p.Read("controller/account.go"), "\treturn proxy.DestroyAccount(id)\n"));
  EXPECT_TRUE(Has(p.Read("controller/group.go"), "\treturn proxy.DestroyGroupSoft(id)\n"));
  EXPECT_EQ(GofmtErrors(p.dir()), "");
}

// Method lines of one file: "Name(params) results" for each exported method
// of the repository, member of the contract or function of the proxy.
std::vector<std::string> Signatures(const std::string& text, const std::regex& line) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::smatch m;
  for (std::string l; std::getline(in, l);) {
    if (std::regex_match(l, m, line)) out.push_back(m[1]);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DataLayer, ContractAndProxyNameEveryRepositoryMethod) {
  Project p;
  p.Write("model/shop.go", Data("model/shop.go"));
  p.Write("model/odd.go", Data("model/odd.go"));
  p.Fwkgen({"code", "api"});
  const std::regex repository(R"(func \(r \*\w+Repository\) ([A-Z]\w*\(.*\)) \{)");
  const std::regex contract(R"(\t([A-Z]\w*\(.*\).*))");
  const std::regex proxy(R"(func ([A-Z]\w*\(.*\)) \{)");
  for (const char* name : {"user", "role", "post", "coupon", "log", "product", "tag", "page"}) {
    const std::string file = std::string(name) + ".go";
    const std::vector<std::string> methods = Signatures(p.Read("repository/" + file), repository);
    EXPECT_GE(methods.size(), 6u) << name;
    EXPECT_EQ(Signatures(p.Read("contract/" + file), contract), methods) << name;
    EXPECT_EQ(Signatures(p.Read("proxy/" + file), proxy), methods) << name;
  }
}

// Shapes the written rules leave open, or whose literal text would not
// compile, still give Go that parses; what cannot be generated is refused
// with one line naming the model.
TEST(DataLayer, OddShapesStillParse) {
  Project p;
  p.Write("model/odd.go", Data("model/odd.go"));
  auto r = p.Fwkgen({"code", "api"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(GofmtErrors(p.dir()), "");

  const std::string log = p.Read("repository/log.go");
  const std::string product = p.Read("repository/product.go");
  const std::string tag = p.Read("repository/tag.go");
  const std::string page = p.Read("repository/page.go");
  for (const auto& [text, line] : std::vector<std::pair<std::string, std::string>>{
           // A plain time.Time is stamped with the time itself.
           {log, "\tlog.CreatedAt = *now()\n"},
           {product, "\tproduct.UpdatedAt = *now()\n"},
           // A generated int32 key: the counter is kept as uint64.
           {product,
            "\tproductCode := atomic.AddUint64(&r.productCode, config.App().AppNum)\n"
            "\treturn int32(productCode), nil\n"},
           // An attribute compared twice, and one whose camel form is a
           // keyword, get variables of their own.
           {product, "GetProductsRange(price float64, price2 float64, page int, pageSize int)"},
           {product, "\targs = append(args, price, price2)\n"},
           {product, "GetProductsOfType(type2 string, page int, pageSize int)"},
           {product, "\tstatus := 1\n\tstatus2 := 2\n\n\targs = append(args, type2, status, status2)\n"},
           {product, "\t\t\"ORDER BY `price` DESC, `code` \"\n"},
           {product, "\tupdatedAt := now()\n\n\tresult, err := exec(sqlx, type2, updatedAt)\n"},
           // A generated text key is the counter's decimal form.
           {page, "\tpageSlug := atomic.AddUint64(&r.pageSlug, config.App().AppNum)\n"
                  "\treturn fmt.Sprint(pageSlug), nil\n"},
           {page, "\tif page.Slug == \"\" {\n\n\t\tpage.Slug, err = r.CreatePageSlug()\n"},
           // The bulk link's values: a bool is false, a plain time.Time now.
           {product, "\t\tresult, err := stmtExec(stmt, productCode, ref, false, *now())\n"},
           {tag, "\t\tresult, err := stmtExec(stmt, ref, tagID, false, *now())\n"},
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST(DataLayer, RefusesWhatCannotBeGenerated) {
  struct Case {
    const char* models;
    const char* err;
  };
  const Case cases[] = {
      {"// @Entity tableName=\"events\"\ntype Event struct {\n\t// @PrimaryKey\n\tAt time.Time\n}\n",
       "model Event: key At of type time.Time cannot be read from a path parameter"},
      {"// @Entity tableName=\"pages\"\ntype Page struct {\n\t// @PrimaryKey\n\tID *uint64\n}\n",
       "model Page: key ID of type *uint64 cannot be read from a path parameter"},
      {"// @Entity tableName=\"as\"\ntype A struct {\n\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n}\n\n"
       "// @Entity tableName=\"bs\"\ntype B struct {\n\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n}\n\n"
       "// @Entity tableName=\"ab\"\n// @Ignore\ntype AB struct {\n\t// @Ref A.ID\n\tAID *uint64\n"
       "\t// @Ref B.ID\n\tBID uint64\n\tNote string\n}\n",
       "model AB: key AID of type *uint64 cannot be read from a path parameter"},
      {"// @Entity tableName=\"pages\"\ntype Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tCreatedAt int64\n}\n",
       "model Page: CreatedAt has type int64, but is stamped with the time: use *time.Time"},
      {"// @Entity tableName=\"pages\"\n// @Update name=Move set=\"Name\" where=\"Name = ? or Name = ?\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n}\n",
       "model Page: @Update Move compares Name more than once in its where expression"},
      {"// @Entity tableName=\"pages\"\n// @Update name=Hide set=\"Name\" where=\"Note = 1\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n\tNote *int\n}\n",
       "model Page: @Update Hide cannot store 1 into Note of type *int"},
      {"// @Entity tableName=\"pages\"\n// @Delete name=All\ntype Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n}\n",
       "model Page: @Delete All has no where expression"},
      {"// @Entity tableName=\"pages\"\n// @Query name=Named where=\"Nmae = ?\"\ntype Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n}\n",
       "model Page: @Query Named compares Nmae, which is not an attribute with a column"},
      {"// @Entity tableName=\"as\"\ntype A struct {\n\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n}\n\n"
       "// @Entity tableName=\"bs\"\ntype B struct {\n\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n}\n\n"
       "// @Entity tableName=\"ab\"\n// @Ignore\ntype AB struct {\n\t// @Ref A.ID\n\tLeft uint64\n"
       "\t// @Ref B.ID\n\tBID uint64\n\tNote string\n}\n",
       "model A: the link to B reads AB by its foreign keys, but Left is not named after a key of A or B"},
      {"// @Entity tableName=\"as\"\ntype A struct {\n\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n}\n\n"
       "// @Entity tableName=\"bs\"\ntype B struct {\n\t// @PrimaryKey\n\t// @AutoIncrement\n\tID uint64\n}\n\n"
       "// @Entity tableName=\"ab\"\n// @Ignore\ntype AB struct {\n\t// @Ref A.ID\n\tAID uint64\n"
       "\t// @Ref B.ID\n\tBID uint64\n\tUntil time.Time\n}\n",
       "model A: the link to B cannot insert AB.Until of type time.Time; use *time.Time"},
      // Reading, updating and deleting one record need a key.
      {"// @Entity tableName=\"logs\"\ntype Log struct {\n\tMessage string\n}\n",
       "model Log: @Entity without a @PrimaryKey: the generated detail, update and delete need one"},
      // Conditions and orderings that would leave SQL which cannot run.
      {"// @Entity tableName=\"pages\"\n// @Query name=Bad where=\"Name != ? and Nick like ?\" orderBy=\"Nope desc\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n\tNick string\n}\n",
       "model Page: @Query Bad: where \"Name != ? and Nick like ?\" compares Name with !=, which is not one of =, <, >, "
       "<=, >=, <>"},
      {"// @Entity tableName=\"pages\"\n// @Delete name=Bad where=\"Name = ? and Nick in ?\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n\tNick string\n}\n",
       "model Page: @Delete Bad: where \"Name = ? and Nick in ?\" compares Nick with in, which is not one of =, <, >, "
       "<=, >=, <>"},
      {"// @Entity tableName=\"pages\"\n// @QueryRow name=Bad where=\"Name = ? and Nick\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n\tNick string\n}\n",
       "model Page: @QueryRow Bad: where \"Name = ? and Nick\" names Nick without comparing it"},
      {"// @Entity tableName=\"pages\"\n// @Query name=Bad where=\"Name = ?\" orderBy=\"Nope desc\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n}\n",
       "model Page: @Query Bad: orderBy \"Nope desc\" names Nope, which is not an attribute with a column"},
      {"// @Entity tableName=\"pages\"\n// @Query name=Bad where=\"Name = ?\" orderBy=\"Name desc,, ID\"\n"
       "type Page struct {\n\t// @PrimaryKey\n\tID uint64\n\tName string\n}\n",
       "model Page: @Query Bad: orderBy \"Name desc,, ID\" is not columns, each with asc or desc, between commas"},
  };
  for (const Case& c : cases) {
    Project p;
    p.Write("model/m.go", std::string("package model\n\nimport \"time\"\n\n") + c.models);
    auto r = p.Fwkgen({"code", "api"});
    EXPECT_EQ(r.err, std::string("cmd(code): ") + c.err + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(p.path("repository"))) << c.err;
    // The whole run refuses before its first file, the pool.
    r = p.Fwkgen({"code"});
    EXPECT_EQ(r.err, std::string("cmd(code): ") + c.err + "\n");
    EXPECT_FALSE(p.Exists("model/model_pool.go")) << c.err;
  }
}

// The whole generated back end builds in a project of the skeleton against
// the framework modules: the data layer with the handlers, checks and routes
// that call it, with the model pool and without it.
TEST(DataLayer, GeneratedBackEndCompiles) {
  if (!code_test::HaveGo()) GTEST_SKIP() << "go is not installed";
  Project p("example.com/shop", "shop");
  code_test::CreateSkeleton(p);
  p.Write("model/shop.go", Data("model/shop.go"));
  p.Write("model/odd.go", Data("model/odd.go"));
  // What those model files would hold besides the structs.
  p.Write("model/shop_support.go", Data("model/shop_support.go"));
  p.Write("model/odd_support.go", Data("model/odd_support.go"));
  testing_support::TempDir cache;

  ASSERT_EQ(p.Fwkgen({"config"}).err, "");
  for (const char* pool : {"", "-withoutPool"}) {
    SCOPED_TRACE(pool);
    std::vector<std::string> args = {"code"};
    if (*pool) args.push_back(pool);
    EXPECT_EQ(p.Fwkgen(args).err, "");
    EXPECT_EQ(p.Exists("model/model_pool.go"), !*pool);
    auto r = code_test::GoBuild(p, cache);
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

}  // namespace
