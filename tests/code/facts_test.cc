/*
 * Tests the lookups built once over a parsed model collection, and the Go expression that tests a
 * field for emptiness. The link index is compared, on random model sets, with a slow answer worked
 * out straight from the relation filters. The view index is checked by address, to tell a stored
 * result from a fresh one.
 */
#include "code/facts.h"
#include "code/repository_views.h"

#include <gtest/gtest.h>

#include <random>

#include "stub/parse_models.h"
#include "stub/relations.h"
#include "support/process.h"

namespace {

// The links a generator serves, computed from the relation filters
// directly: the index must give the same answers.
std::vector<std::pair<std::string, std::string>> Naive(const model::ModelCollection& models,
                                                       const model::ModelCollection& links, std::string_view name) {
  std::vector<std::pair<std::string, std::string>> served;
  for (const model::Model& link : links) {
    // A link counts only when exactly one join model lies between the two; with none, or with two
    // or more, it is dropped.
    model::ModelCollection joins = stub::BetweenFilter(models, name, link.ModelName);
    if (joins.Len() == 1) served.emplace_back(link.ModelName, joins[0].ModelName);
  }
  return served;
}

std::vector<std::pair<std::string, std::string>> Names(const std::vector<code::ServedLink>& served) {
  std::vector<std::pair<std::string, std::string>> names;
  for (const code::ServedLink& s : served) names.emplace_back(s.link.ModelName, s.join.ModelName);
  return names;
}

// Random model sets: references between any models (themselves included),
// some of them join models, some without a table, a User among them.
TEST(LinkIndex, AgreesWithTheRelationFilters) {
  // The fixed seed and plain modulo, in place of a library distribution, give the same model sets
  // on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const int n = 3 + static_cast<int>(random() % 8);
    auto name = [](int i) {
      std::string text = i == 0 ? "User" : "M";
      if (i > 0) text += std::to_string(i);
      return text;
    };
    std::string source = "package model\n";
    for (int i = 0; i < n; ++i) {
      source += "\n// model\n";
      // About three models in four get a table, and about one in three is ignored, independently
      // of each other.
      if (random() % 4) source.append("// @Entity tableName=\"t").append(std::to_string(i)).append("\"\n");
      if (random() % 3 == 0) source += "// @Ignore\n";
      source += "type " + name(i) + " struct {\n\tID uint64\n";
      // Zero to three references per model; the target is drawn from all n, so it may be the model
      // itself or the same one twice.
      for (int r = 0, refs = static_cast<int>(random() % 4); r < refs; ++r) {
        source.append("\t// @Ref ").append(name(static_cast<int>(random() % n))).append(".ID\n\tR");
        source.append(std::to_string(r)).append(" uint64\n");
      }
      source += "}\n";
    }
    testing_support::TempDir dir;
    testing_support::WriteFileOrDie(dir / "m.go", source);
    base::Result<model::ModelCollection> models = stub::ParseModels(dir.path());
    ASSERT_TRUE(models.ok()) << models.error().message();
    const code::LinkIndex index(*models);
    for (const model::Model& m : *models) {
      // The pairs are compared as sequences, so the index must also return the links in the
      // filters' order.
      EXPECT_EQ(Names(index.Served(m.ModelName)), Naive(*models, stub::LinksFilter(*models, m.ModelName), m.ModelName))
          << source << m.ModelName;
    }
    // For User the expected links are sorted first, then those without a table are left out.
    model::ModelCollection userLinks = stub::Sort(stub::LinksFilter(*models, "User"))
                                           .Filter([](const model::Model& m) { return !m.TableName().empty(); });
    EXPECT_EQ(Names(index.UserLinks()), Naive(*models, userLinks, "User")) << source;
  }
}

// The views of a collection's model are read once; a model from elsewhere
// is read afresh.
TEST(ViewIndex, ReadsEachModelOfTheCollectionOnce) {
  testing_support::TempDir dir;
  testing_support::WriteFileOrDie(dir / "m.go", R"(package model

// @Entity tableName="users"
type User struct {
	// @Id
	ID uint64
	Name string
}

// @Entity tableName="notes"
type Note struct {
	// @Id
	ID uint64
}
)");
  base::Result<model::ModelCollection> models = stub::ParseModels(dir.path());
  ASSERT_TRUE(models.ok()) << models.error().message();
  const code::ViewIndex views(*models);
  for (const model::Model& m : *models) {
    // Bound by reference, because the checks below compare addresses; a copy here would never
    // match.
    const auto& read = views.Of(m);
    ASSERT_TRUE(read.ok()) << read.error().message();
    EXPECT_EQ(read->Model, m.ModelName);
    EXPECT_EQ(read->table, m.TableName());
    EXPECT_EQ(&views.Of(m), &read) << m.ModelName;

    // Equal in content but at another address: the stored view is found by which object is passed,
    // not by its name.
    const model::Model copy = m;
    const auto& fresh = views.Of(copy);
    ASSERT_TRUE(fresh.ok());
    EXPECT_NE(&fresh, &read);
    EXPECT_EQ(fresh->table, m.TableName());
  }
}

TEST(EmptyTest, CompilesForEveryKindOfType) {
  // A pointer is compared with nil whatever it points to, while a plain time.Time is asked IsZero.
  const std::pair<const char*, const char*> cases[] = {
      {"uint64", "v.F == 0"},        {"*uint64", "v.F == nil"},   {"string", "v.F == \"\""},
      {"time.Time", "v.F.IsZero()"}, {"*time.Time", "v.F == nil"}, {"bool", "v.F == false"},
      {"float32", "v.F == 0"},
  };
  for (const auto& [type, test] : cases) EXPECT_EQ(code::EmptyTest("v.F", type), test) << type;
}

}  // namespace
