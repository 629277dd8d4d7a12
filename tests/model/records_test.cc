/*
 * Exercises the annotation tags, attributes and models, the collections that hold them and their
 * JSON form. A tag keeps a position in the annotation table, and its items are either set directly
 * or read from a source line on first use. Lookups go from collection to tag to item, with the
 * first match deciding in most of the cases below. Copies of a tag or collection share their
 * contents, while filters and Reverse build new lists; several tests compare addresses or change
 * one copy to pin this down.
 */
#include "model/records.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "model/builders.h"
#include "model/json.h"

namespace {

using namespace model;

using model_test::MakeAttribute;
using model_test::MakeTag;
using model_test::Names;

using V = std::vector<std::string>;

TEST(Tag, NamesArePositionsInTheAnnotationTable) {
  Tag t;
  EXPECT_EQ(t.position(), kNoAnnotation);
  EXPECT_EQ(t.TagName(), "");
  t.SetTagName("@entity");  // case-sensitive: unknown, nothing changes
  EXPECT_EQ(t.position(), kNoAnnotation);
  t.SetTagName("@Unique");
  EXPECT_EQ(t.position(), 11);
  EXPECT_TRUE(t.IndexUnique());
  t.SetTagName("@Bogus");  // unknown names keep the earlier position
  EXPECT_EQ(t.TagName(), "@Unique");
  // Looking up each name must give its own index, which also rules out a name that occurs twice in
  // the table.
  for (size_t i = 0; i < kAnnotationNames.size(); ++i) EXPECT_EQ(AnnotationPosition(kAnnotationNames[i]), int(i));
  EXPECT_EQ(AnnotationName(kOmit), "@Omit");
  EXPECT_EQ(AnnotationName(19), "");
}

// A line's items are read once, by the first of several threads to ask, and
// the copies of the tag share them.
TEST(Tag, ItemsOfALineAreReadOnceOnFirstUse) {
  // Being static, the counter can be used by the reader function without a capture. It is reset
  // because it keeps its value if the test runs again in the same process.
  static std::atomic<int> reads{0};
  reads = 0;
  Tag t;
  t.SetLine("// a b", [](std::string_view line) {
    ++reads;
    // In "// a b" the letters stand at offsets 3 and 5, so the line gives the items "a" and "b",
    // both with an empty key.
    return ValueCollection({{"", std::string(line.substr(3, 1))}, {"", std::string(line.substr(5, 1))}});
  });
  // The copy is made before anything is read, so the two tags must share the pending read and not
  // just its result.
  const Tag copy = t;
  EXPECT_EQ(reads, 0);
  std::vector<std::thread> threads;
  std::atomic<int> right{0};
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] {
      // Two threads ask the original and two the copy, so the first use is contested through both.
      const Tag& which = i % 2 ? t : copy;
      if (which.Values().Len() == 2 && which.Value("") == "a") ++right;
    });
  }
  // The counters are compared only after all threads have ended.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(right, 4);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(&t.Values(), &copy.Values());
  EXPECT_EQ(Tag().Values().Len(), 0);
}

TEST(Tag, ItemLookups) {
  Tag q = MakeTag("@Query", {{"name", "byStatus"}, {"", "a"}, {"name", "second"}, {"where", "status = ?"}});
  // Two items have the key "name"; the first one wins.
  EXPECT_EQ(q.Name(), "byStatus");
  EXPECT_EQ(q.Value(""), "a");
  EXPECT_EQ(q.Value("where"), "status = ?");
  EXPECT_EQ(q.Value("missing"), "");
  EXPECT_TRUE(q.Values().CheckValue("second"));
  // CheckValue compares whole values, and "status" is only the start of "status = ?".
  EXPECT_FALSE(q.Values().CheckValue("status"));
  EXPECT_EQ(q.Values().NameFilter({"name"}).Len(), 2);
  EXPECT_EQ(q.Values().NameFilter({}).Len(), 0);
}

TEST(TagCollection, ValueSkipsLinesWithoutTheKey) {
  // Two "@Entity" lines, the first without tableName: the second one's table.
  TagCollection tags({MakeTag("@Entity"), MakeTag("@Entity", {{"tableName", "cats"}})});
  EXPECT_EQ(tags.Value("tableName"), "cats");
  // A line whose first matching item is empty does not stop the scan.
  TagCollection empty_first({MakeTag("@Name", {{"", ""}, {"", "x"}}), MakeTag("@Name", {{"", "col"}})});
  // The first line gives up after its empty first item: its second item "x" is passed over and the
  // next line supplies "col".
  EXPECT_EQ(empty_first.Value(""), "col");
}

TEST(TagCollection, TagValueTakesTheIndexthItemOfAKey) {
  TagCollection full({MakeTag("@Ref", {{"", "User"}, {"", "."}, {"", "ID"}})});
  EXPECT_EQ(full.TagValue("", 2), "ID");
  EXPECT_EQ(full.TagValue("", 0), "User");
  TagCollection short_ref({MakeTag("@Ref", {{"", "User"}})});
  EXPECT_EQ(short_ref.TagValue("", 2), "");
  // The index counts only items with the key; later lines are scanned.
  TagCollection mixed({MakeTag("@Ref", {{"name", "fk"}, {"", "A"}}), MakeTag("@Ref", {{"", "B"}, {"x", "y"}, {"", "C"}})});
  // The count starts afresh on each line. The first line has one item with an empty key, so index
  // 1 is not found there; on the second line "B" is 0 and "C" is 1. A count carried over would
  // have given "B".
  EXPECT_EQ(mixed.TagValue("", 1), "C");
  EXPECT_EQ(mixed.TagValue("", -1), "");
}

TEST(TagCollection, FiltersAndOrder) {
  TagCollection tags({MakeTag("@Index", {{"", "Email"}}), MakeTag("plain"), MakeTag("@Comment", {{"", "primaryKey"}}),
                      MakeTag("@Entity")});
  EXPECT_TRUE(tags.Exists(kIndex));
  EXPECT_FALSE(tags.Exists(kUnique));
  // "plain" is no known annotation, so its tag stays at kNoAnnotation and can be found by that
  // position.
  EXPECT_TRUE(tags.Exists(kNoAnnotation));
  EXPECT_EQ(tags.NameFilter({kIndex, kEntity}).Len(), 2);
  EXPECT_EQ(tags.NameFilter({}).Len(), 0);
  EXPECT_TRUE(tags.CheckValue("primaryKey"));
  EXPECT_TRUE(tags.Less(1, 0));   // a plain line sorts as the empty name
  EXPECT_TRUE(tags.Less(2, 0));   // "@Comment" < "@Index"
  EXPECT_FALSE(tags.Less(0, 0));
  // Swap changes the shared list, a filter gives a new one.
  TagCollection same = tags;
  TagCollection filtered = tags.Filter([](const Tag& t) { return t.position() == kEntity; });
  // Exchanges "@Index" with "@Entity". `same` sees this since it shares the list, and `filtered`
  // keeps its own single tag.
  tags.Swap(0, 3);
  EXPECT_EQ(same[0].TagName(), "@Entity");
  EXPECT_EQ(filtered.Len(), 1);
}

TEST(AttributeCollection, Queries) {
  AttributeCollection attrs({MakeAttribute("ID", "uint64"), MakeAttribute("UserName", "string"),
                             MakeAttribute("ID", "int")});
  // The result follows the order of the collection, not of the names asked for, and keeps both
  // attributes called "ID".
  EXPECT_EQ(Names(attrs.NameFilter({"UserName", "ID"})), (V{"ID", "UserName", "ID"}));
  EXPECT_TRUE(attrs.NameFilter({}).empty());
  ASSERT_TRUE(attrs.Name("ID").has_value());
  EXPECT_EQ(attrs.Name("ID")->AttributeType, "uint64");
  EXPECT_FALSE(attrs.Name("id").has_value());
  EXPECT_EQ(attrs.IndexOf("UserName"), 1);
  EXPECT_EQ(attrs.IndexOf("Nope"), -1);
  // Asking for no names is met trivially, just as All holds and Any fails on an empty collection
  // below.
  EXPECT_TRUE(attrs.Exist({}));
  EXPECT_TRUE(attrs.Exist({"ID", "UserName"}));
  EXPECT_FALSE(attrs.Exist({"ID", "Nope"}));
  auto is_string = [](const Attribute& a) { return a.AttributeType == "string"; };
  EXPECT_TRUE(attrs.Any(is_string));
  EXPECT_FALSE(attrs.All(is_string));
  EXPECT_TRUE(AttributeCollection().All(is_string));
  EXPECT_FALSE(AttributeCollection().Any(is_string));
  // The longest name is "UserName" with 8 characters.
  EXPECT_EQ(attrs.MaxLen(), 8);
  EXPECT_EQ(AttributeCollection().MaxLen(), 0);
  EXPECT_TRUE(attrs.Less(0, 1));
}

TEST(ModelCollection, Queries) {
  Model user{"User", AttributeCollection({MakeAttribute("Cache", "string", {MakeTag("@Ignore")})}), {}};
  Model post{"Post", {}, {}};
  ModelCollection models({user, post});
  EXPECT_EQ(models.Index(1)->ModelName, "Post");
  EXPECT_FALSE(models.Index(-1).has_value());
  // Index answers an out-of-range position with an empty optional, where Len() is already one too
  // far.
  EXPECT_FALSE(models.Index(models.Len()).has_value());
  EXPECT_TRUE(models.AttrExist("Cache"));  // ignored attributes count
  EXPECT_FALSE(models.AttrExist("cache"));
  ModelCollection reversed = models.Reverse();
  EXPECT_EQ(reversed[0].ModelName, "Post");
  EXPECT_EQ(models[0].ModelName, "User");
  EXPECT_EQ(models.NameFilter({"Post"}).Len(), 1);
  EXPECT_FALSE(models.Less(0, 1));
  // A copy of a record shares its lists.
  Model copy = models[0];
  EXPECT_EQ(&copy.Attributes.items(), &models[0].Attributes.items());
}

TEST(Json, RecordsSerialiseWithTheirKeys) {
  Model m{"User", AttributeCollection({MakeAttribute("ID", "uint64", {MakeTag("@PrimaryKey")})}),
          TagCollection({MakeTag("@Entity", {{"tableName", "users"}})})};
  // nlohmann::json sorts object keys, hence "attributes" before "modelName". Tags are written as
  // empty objects: neither their name nor their items reach the output.
  EXPECT_EQ(nlohmann::json(m).dump(),
            R"({"attributes":[{"attributeName":"ID","attributeType":"uint64","tags":[{}]}],"modelName":"User","tags":[{}]})");
  EXPECT_EQ(nlohmann::json(Value{"k", "v"}).dump(), R"({"key":"k","value":"v"})");
}

}  // namespace
