/*
 * Tells the template engine which names a template may use on the model records and on Data, and
 * which C++ code answers each. Register fills one description per type, and the collections get
 * their common members from one shared helper before their own are added. Lambdas adapt methods
 * whose C++ parameters differ from what the engine passes, such as a variable number of arguments.
 * RegisterTemplateTypes is the way in and has to run before a template looks up one of these
 * names.
 */
#include "stub/template_types.h"

#include <mutex>

#include "model/records.h"
#include "stub/data.h"
#include "tmpl/template.h"

namespace stub {

namespace {

using tmpl::Rest;

// The engine gathers trailing string arguments into a Rest, a type of its own derived from
// std::vector. This copies them into a plain vector for the model methods; a call without such
// arguments yields an empty one.
std::vector<std::string> Names(const Rest<std::string>& rest) {
  return std::vector<std::string>(rest.begin(), rest.end());
}

// Adds the members the collections below have in common. The type is taken by non-const reference,
// so callers keep it in a named variable; a temporary would not bind.
template <typename C>
void CollectionMembers(tmpl::Type<C>& type) {
  // Index returns an optional, which the engine turns into nil when it is empty, so a template can
  // test the result instead of stopping with an error. The element is returned by value: the
  // template gets a copy, not a reference into the collection.
  type.Method("Len", &C::Len)
      .Method("Less", [](const C& c, int i, int j) { return c.Less(i, j); })
      .Method("Index", [](const C& c, int i) -> std::optional<typename C::value_type> {
        // The sign is checked before the cast below, which would turn a negative number into a
        // huge position. With three elements, 0 to 2 are valid while -1 and 3 give nil.
        if (i < 0 || i >= c.Len()) return std::nullopt;
        return c[static_cast<size_t>(i)];
      });
}

// Each description lives in a static per C++ type, so the blocks do not depend on one another's
// order. The quoted names are what templates write: renaming one breaks the templates that use it
// although the C++ still compiles.
void Register() {
  tmpl::Type<model::Value>("model.Value").Field("Key", &model::Value::Key).Field("Value", &model::Value::Value);

  auto values = tmpl::Type<model::ValueCollection>("model.ValueCollection");
  CollectionMembers(values);
  values.Method("NameFilter", [](const model::ValueCollection& c, Rest<std::string> keys) {
          return c.NameFilter(Names(keys));
        })
      .Method("CheckValue", [](const model::ValueCollection& c, std::string_view text) {
        return c.CheckValue(text);
      })
      .Method("Value", [](const model::ValueCollection& c, std::string_view key) { return c.Value(key); });

  // Values and Value go through lambdas with a deduced return type, so their results are passed on
  // by value; a reference returned by the method would be copied here, not borrowed.
  tmpl::Type<model::Tag>("model.Tag")
      .Method("TagName", &model::Tag::TagName)
      .Method("Values", [](const model::Tag& t) { return t.Values(); })
      .Method("Name", &model::Tag::Name)
      .Method("Value", [](const model::Tag& t, std::string_view key) { return t.Value(key); })
      .Method("IndexUnique", &model::Tag::IndexUnique);

  auto tags = tmpl::Type<model::TagCollection>("model.TagCollection");
  CollectionMembers(tags);
  tags.Method("NameFilter", [](const model::TagCollection& c, Rest<int> positions) {
        // The engine has checked that each position is an integer that fits an int before this
        // runs; other arguments are refused as having the wrong type.
        return c.NameFilter(std::vector<int>(positions.begin(), positions.end()));
      })
      .Method("Exists", [](const model::TagCollection& c, int p) { return c.Exists(p); })
      .Method("Value", [](const model::TagCollection& c, std::string_view key) { return c.Value(key); })
      .Method("TagValue", [](const model::TagCollection& c, std::string_view key, int index) {
        return c.TagValue(key, index);
      })
      .Method("CheckValue", [](const model::TagCollection& c, std::string_view text) {
        return c.CheckValue(text);
      });

  using model::Attribute;
  tmpl::Type<Attribute>("model.Attribute")
      .Field("AttributeName", &Attribute::AttributeName)
      .Field("AttributeType", &Attribute::AttributeType)
      .Field("Tags", &Attribute::Tags)
      .Method("VariableName", &Attribute::VariableName)
      .Method("PluralVariable", &Attribute::PluralVariable)
      .Method("PluralName", &Attribute::PluralName)
      .Method("KebabName", &Attribute::KebabName)
      .Method("SnakeName", &Attribute::SnakeName)
      .Method("ColumnName", &Attribute::ColumnName)
      .Method("PrimaryKey", &Attribute::PrimaryKey)
      .Method("Null", &Attribute::Null)
      .Method("NotNull", &Attribute::NotNull)
      .Method("DefautValue", &Attribute::DefautValue)
      .Method("AutoIncrement", &Attribute::AutoIncrement)
      .Method("Comment", &Attribute::Comment)
      .Method("ForeignKey", &Attribute::ForeignKey)
      .Method("ForeignKeyName", [](const Attribute& a, std::string_view table) {
        return a.ForeignKeyName(table);
      })
      .Method("RefModelName", &Attribute::RefModelName)
      .Method("RefAttributeName", &Attribute::RefAttributeName)
      .Method("NameTags", &Attribute::NameTags)
      .Method("ColumnTags", &Attribute::ColumnTags)
      .Method("DataTypeTags", &Attribute::DataTypeTags)
      .Method("DefautValueTags", &Attribute::DefautValueTags)
      .Method("AutoIncrementTags", &Attribute::AutoIncrementTags)
      .Method("CommentTags", &Attribute::CommentTags)
      .Method("PrimaryKeyTags", &Attribute::PrimaryKeyTags)
      .Method("ForeignKeyTags", &Attribute::ForeignKeyTags);

  using model::AttributeCollection;
  auto attrs = tmpl::Type<AttributeCollection>("model.AttributeCollection");
  CollectionMembers(attrs);
  attrs.Method("NameFilter", [](const AttributeCollection& c, Rest<std::string> names) {
         return c.NameFilter(Names(names));
       })
      .Method("Name", [](const AttributeCollection& c, std::string_view name) { return c.Name(name); })
      .Method("IndexOf", [](const AttributeCollection& c, std::string_view name) { return c.IndexOf(name); })
      .Method("Exist", [](const AttributeCollection& c, Rest<std::string> names) {
        return c.Exist(Names(names));
      })
      .Method("MaxLen", &AttributeCollection::MaxLen);

  using model::Model;
  // Exist and Any accept zero or more names; an empty list is passed on for the model to judge.
  tmpl::Type<Model>("model.Model")
      .Field("ModelName", &Model::ModelName)
      .Field("Attributes", &Model::Attributes)
      .Field("Tags", &Model::Tags)
      .Method("VariableName", &Model::VariableName)
      .Method("PluralVariable", &Model::PluralVariable)
      .Method("PluralName", &Model::PluralName)
      .Method("KebabName", &Model::KebabName)
      .Method("SnakeName", &Model::SnakeName)
      .Method("TableName", &Model::TableName)
      .Method("Comment", &Model::Comment)
      .Method("TableColumns", &Model::TableColumns)
      .Method("Columns", &Model::Columns)
      .Method("ViewColumns", &Model::ViewColumns)
      .Method("CreateColumns", &Model::CreateColumns)
      .Method("UpdateColumns", &Model::UpdateColumns)
      .Method("OmitColumns", &Model::OmitColumns)
      .Method("PrimaryKeys", &Model::PrimaryKeys)
      .Method("ForeignKeys", &Model::ForeignKeys)
      .Method("NonPrimaryKeys", &Model::NonPrimaryKeys)
      .Method("NonKeys", &Model::NonKeys)
      .Method("AutoIncrement", &Model::AutoIncrement)
      .Method("Exist", [](const Model& m, Rest<std::string> names) { return m.Exist(Names(names)); })
      .Method("Any", [](const Model& m, Rest<std::string> names) { return m.Any(Names(names)); })
      .Method("Ref", [](const Model& m, std::string_view name) { return m.Ref(name); })
      .Method("EntityTags", &Model::EntityTags)
      .Method("IgnoreTags", &Model::IgnoreTags)
      .Method("CommentTags", &Model::CommentTags)
      .Method("Indexes", &Model::Indexes)
      .Method("Uniques", &Model::Uniques)
      .Method("CreateFilter", [](const Model& m, std::string_view k) { return m.CreateFilter(k); })
      .Method("UpdateFilter", [](const Model& m, std::string_view k) { return m.UpdateFilter(k); })
      .Method("DeleteFilter", [](const Model& m, std::string_view k) { return m.DeleteFilter(k); })
      .Method("QueryFilter", [](const Model& m, std::string_view k) { return m.QueryFilter(k); })
      .Method("QueryRowFilter", [](const Model& m, std::string_view k) { return m.QueryRowFilter(k); });

  using model::ModelCollection;
  auto models = tmpl::Type<ModelCollection>("model.ModelCollection");
  CollectionMembers(models);
  models.Method("NameFilter", [](const ModelCollection& c, Rest<std::string> names) {
          return c.NameFilter(Names(names));
        })
      .Method("AttrExist", [](const ModelCollection& c, std::string_view name) { return c.AttrExist(name); })
      .Method("Reverse", &ModelCollection::Reverse);

  // Embedding lets a template reach Model's members through a Data value: a name Data lacks is
  // looked up in the embedded model. CreateColumns and UpdateColumns are registered for both, so
  // on Data its own versions answer.
  tmpl::Type<Data>("stub.Data")
      .Embed<Model>()
      .Method("Link", [](const Data& d) { return d.Link(); })
      .Method("Children", [](const Data& d) { return d.Children(); })
      .Method("Ex", [](const Data& d) { return d.Ex(); })
      .Method("CreateColumns", &Data::CreateColumns)
      .Method("UpdateColumns", &Data::UpdateColumns);
}

}  // namespace

void RegisterTemplateTypes() {
  static std::once_flag once;
  // Concurrent first calls wait here until Register has finished, so none returns with the
  // descriptions half filled. If Register throws, the flag stays unset and the next call tries
  // again.
  std::call_once(once, Register);
}

}  // namespace stub
