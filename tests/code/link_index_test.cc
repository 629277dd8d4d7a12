#include "code/link_index.h"

#include <gtest/gtest.h>

#include "stub/parse_models.h"
#include "stub/relations.h"
#include "support/process.h"

namespace {

// The index answers what the relation filters answer model by model: the
// link models with exactly one join model, in collection order.
TEST(LinkIndex, AgreesWithTheRelationFilters) {
  testing_support::TempDir dir;
  testing_support::WriteFileOrDie(dir / "m.go", R"(package model

// @Entity tableName="as"
type A struct {
	// @Ref A.ID
	ParentID uint64
}

// @Entity tableName="bs"
type B struct{ ID uint64 }

// @Entity tableName="cs"
type C struct{ ID uint64 }

// @Entity tableName="ds"
type D struct{ ID uint64 }

// joins A with B and C, and refers to itself
// @Ignore
type ABC struct {
	// @Ref A.ID
	AID uint64
	// @Ref B.ID
	BID uint64
	// @Ref C
	CID uint64
	// @Ref ABC.AID
	Self uint64
}

// a second join of A and C: no links between them
// @Ignore
type AC struct {
	// @Ref A.ID
	AID uint64
	// @Ref C.ID
	CID uint64
}

// a plain child of B and D: no link
// @Entity tableName="bds"
type BD struct {
	// @Ref B.ID
	BID uint64
	// @Ref D.ID
	DID uint64
}

// an ignored field still refers
// @Ignore
type DB struct {
	// @Ignore
	// @Ref D.ID
	DID uint64
	// @Ref B.ID
	BID uint64
}
)");
  auto models = stub::ParseModels(dir.path());
  ASSERT_TRUE(models.ok()) << models.error().message();
  const code::LinkIndex index(*models);
  int links = 0;
  for (const model::Model& m : *models) {
    std::vector<std::string> expected, got;
    for (const model::Model& t : stub::LinksFilter(*models, m.ModelName)) {
      model::ModelCollection joins = stub::BetweenFilter(*models, m.ModelName, t.ModelName);
      if (joins.Len() == 1) expected.push_back(t.ModelName + " via " + joins[0].ModelName);
    }
    for (const code::Link& l : index.Links(m)) got.push_back(l.link.ModelName + " via " + l.join.ModelName);
    EXPECT_EQ(got, expected) << m.ModelName;
    links += static_cast<int>(got.size());
  }
  // A-B, B-A, B-C, C-B through ABC; A-C has two join models, and so has
  // B-D (BD is no link, but still a model that refers to both).
  EXPECT_EQ(links, 4);
}

}  // namespace
