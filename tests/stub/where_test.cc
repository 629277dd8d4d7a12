/*
 * Checks that a tag's where text becomes SQL with backquoted column names and ? placeholders, and
 * that the matching values come out in placeholder order. WhereSQL and WhereVals get the same
 * columns and tag in each case, so the two results are held in step.
 */
#include "stub/where.h"

#include <gtest/gtest.h>

#include "stub/fixture.h"

namespace {

using namespace stub_test;
using V = std::vector<std::string>;

V Pairs(const model::ValueCollection& vals) {
  V out;
  for (const model::Value& v : vals) out.push_back(v.Key + "=" + v.Value);
  return out;
}

// Builds by hand a tag with one name item followed by a where item per string, so a case can
// repeat the where key.
model::Tag Where(std::vector<std::string> wheres) {
  std::vector<model::Value> items{{"name", "q"}};
  for (std::string& w : wheres) items.push_back({"where", std::move(w)});
  model::Tag t;
  t.SetTagName("@Query");
  t.SetValues(model::ValueCollection(std::move(items)));
  return t;
}

TEST(WhereSQL, ComparisonsBecomePlaceholders) {
  model::ModelCollection models = ReadModels(R"go(package model

// @Entity tableName="users"
// @Query name=active where="Status = 1 and (Name = ? or Email = ?)"
type User struct {
	Status int
	// @Name user_name
	Name  string
	Email string
}
)go");
  const model::Model& user = models[0];
  model::AttributeCollection columns = user.TableColumns();
  model::Tag active = user.QueryFilter("name")[0];
  EXPECT_EQ(stub::WhereSQL(columns, active), "`status` = ? AND (`user_name` = ? OR `email` = ?)");
  EXPECT_EQ(Pairs(stub::WhereVals(columns, active)), (V{"Status=1", "Name=?", "Email=?"}));

  // Several wheres are joined with AND, and a comparison without spaces, a=?, yields neither SQL
  // nor values. In UserID <> 'x y' the quotes go but the inner space stays, giving UserID=x y.
  struct Case {
    std::vector<std::string> wheres;
    std::string sql;
    V vals;
  } cases[] = {
      {{"a = ?", "b > 2"}, "`a` = ? AND `b` > ?", {"a=?", "b=2"}},
      {{"NOT deleted = 1"}, " NOT `deleted` = ?", {"deleted=1"}},
      {{"a=?"}, "", {}},
      {{"status = ?"}, "`status` = ?", {"status=?"}},         // no exact attribute: snake form
      {{"UserID <> 'x y'"}, "`user_id` <> ?", {"UserID=x y"}},
      {{}, "", {}},
  };
  for (const auto& c : cases) {
    model::Tag tag = Where(c.wheres);
    EXPECT_EQ(stub::WhereSQL(columns, tag), c.sql);
    EXPECT_EQ(Pairs(stub::WhereVals(columns, tag)), c.vals);
  }
}

}  // namespace
