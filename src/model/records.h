// The records of a model description: a Model per struct type, an Attribute
// per field, a Tag per comment line above either, a Value per item on that
// line. The reader builds them once (a tag's items are read from its line
// on first use); nothing changes them afterwards, and every filter and
// view returns a new list whose elements share the annotation lists.
// Templates reach every field and method by name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "model/annotation.h"
#include "model/collection.h"

namespace model {

// One item of an annotation: `Key` is empty for a positional item.
struct Value {
  std::string Key;
  std::string Value;
};

class ValueCollection : public Collection<Value, ValueCollection> {
 public:
  using Collection::Collection;

  bool Less(int i, int j) const { return (*this)[i].Key < (*this)[j].Key; }
  // Items whose key is one of `keys`.
  ValueCollection NameFilter(const std::vector<std::string>& keys) const;
  // True when some item's value equals `text`.
  bool CheckValue(std::string_view text) const;
  // Value of the first item with that key, or empty.
  std::string Value(std::string_view key) const;
};

// One comment line: the annotation it names (position in the annotation
// table, kNoAnnotation for a plain line) and its items in order.
class Tag {
 public:
  // Reads the items of a comment line.
  using ItemReader = ValueCollection (*)(std::string_view line);

  Tag() = default;

  // Looks `name` up in the annotation table; unknown names change nothing.
  void SetTagName(std::string_view name);
  // The annotation's name, or empty for a plain comment line.
  std::string TagName() const { return std::string(AnnotationName(position_)); }
  void SetValues(ValueCollection values);
  // The items are read from `line` by `read` when first asked for, by
  // whichever thread asks first: most comment lines are never looked into,
  // and the items of every line of a thousand models took most of the
  // reader's memory.
  void SetLine(std::string line, ItemReader read);
  const ValueCollection& Values() const;
  // Value of the first item keyed "name", or empty.
  std::string Name() const { return Value("name"); }
  // Value of the first item with that key (empty key: positional), or empty.
  std::string Value(std::string_view key) const { return Values().Value(key); }
  bool IndexUnique() const { return position_ == kUnique; }

  int position() const { return position_; }

 private:
  struct Items;  // shared by the copies of a tag
  int position_ = kNoAnnotation;
  std::shared_ptr<Items> items_;  // none: no items
};

class TagCollection : public Collection<Tag, TagCollection> {
 public:
  using Collection::Collection;

  // Byte order of TagName (a plain line counts as the empty name).
  bool Less(int i, int j) const { return (*this)[i].TagName() < (*this)[j].TagName(); }
  // Tags whose position is one of `positions`.
  TagCollection NameFilter(const std::vector<int>& positions) const;
  bool Exists(int position) const;
  // The first non-empty value among each tag's first item with that key.
  std::string Value(std::string_view key) const;
  // The first non-empty value among each tag's index-th item with that key.
  std::string TagValue(std::string_view key, int index) const;
  // True when some item of some tag has the value `text`.
  bool CheckValue(std::string_view text) const;
  // Value and CheckValue over the tags of one annotation only, without
  // building the filtered list (these run for every attribute many times).
  std::string Value(int position, std::string_view key) const;
  bool CheckValue(int position, std::string_view text) const;
};

class AttributeCollection;

// One struct field.
class Attribute {
 public:
  std::string AttributeName;  // as written: ID, CreatedAt
  std::string AttributeType;  // "uint64", "time.Time", "*string"; empty for other type forms
  TagCollection Tags;         // one per comment line above the field

  // Name forms.
  std::string VariableName() const;    // camel
  std::string PluralVariable() const;  // plural of camel
  std::string PluralName() const;
  std::string KebabName() const;
  std::string SnakeName() const;

  // Column facts.
  std::string ColumnName() const;
  bool PrimaryKey() const;
  bool Null() const;
  bool NotNull() const { return !Null(); }
  std::string DefautValue() const;
  bool AutoIncrement() const;
  std::string Comment() const;
  bool ForeignKey() const;
  std::string ForeignKeyName(std::string_view table) const;
  std::string RefModelName() const;
  std::string RefAttributeName() const;
  // The names the column had before, from "@RenamedFrom old_name" lines, in
  // the order written.
  std::vector<std::string> RenamedFrom() const;
  // The column type the annotations give for `driver` ("@DataType driver=T",
  // "@DataType T", "@Column dataType_driver=T", "@Column dataType=T"), or
  // empty when none does; the default for the field type comes on top.
  std::string AnnotatedDataType(std::string_view driver) const;
  // The column type for the configured database driver: the annotated one,
  // else the default for the field type ("'T' not supported" when there is
  // none, "driver 'D' not supported" for a driver other than mysql).
  base::Result<std::string> DataType() const;

  // Tags with one annotation.
  TagCollection NameTags() const { return Tags.NameFilter({kName}); }
  TagCollection ColumnTags() const { return Tags.NameFilter({kColumn}); }
  TagCollection DataTypeTags() const { return Tags.NameFilter({kDataType}); }
  TagCollection DefautValueTags() const { return Tags.NameFilter({kDefautValue}); }
  TagCollection AutoIncrementTags() const { return Tags.NameFilter({kAutoIncrement}); }
  TagCollection CommentTags() const { return Tags.NameFilter({kComment}); }
  TagCollection PrimaryKeyTags() const { return Tags.NameFilter({kPrimaryKey}); }
  TagCollection ForeignKeyTags() const { return Tags.NameFilter({kRef}); }
};

class AttributeCollection : public Collection<Attribute, AttributeCollection> {
 public:
  using Collection::Collection;

  bool Less(int i, int j) const { return (*this)[i].AttributeName < (*this)[j].AttributeName; }
  // Attributes whose name is one of `names`, in collection order.
  AttributeCollection NameFilter(const std::vector<std::string>& names) const;
  // A copy of the first attribute with that name.
  std::optional<Attribute> Name(std::string_view name) const;
  int IndexOf(std::string_view name) const;
  // True when every name is present (true for none).
  bool Exist(const std::vector<std::string>& names) const;
  bool Any(const Predicate& pred) const;
  bool All(const Predicate& pred) const;
  // The greatest byte length of an attribute name.
  int MaxLen() const;
};

// One struct type.
class Model {
 public:
  std::string ModelName;           // as written: User, UserRole
  AttributeCollection Attributes;  // fields in declaration order
  TagCollection Tags;              // one per comment line above the type

  // Name forms.
  std::string VariableName() const;
  std::string PluralVariable() const;
  std::string PluralName() const;
  std::string KebabName() const;
  std::string SnakeName() const;

  std::string TableName() const;
  std::string Comment() const;

  // Column lists, in declaration order.
  AttributeCollection TableColumns() const;
  AttributeCollection Columns() const;
  AttributeCollection ViewColumns() const;
  AttributeCollection CreateColumns() const;
  AttributeCollection UpdateColumns() const;
  AttributeCollection OmitColumns() const;
  AttributeCollection PrimaryKeys() const;
  AttributeCollection ForeignKeys() const;
  AttributeCollection NonPrimaryKeys() const;
  AttributeCollection NonKeys() const;

  // True when every primary key is auto-increment (and with no keys).
  bool AutoIncrement() const;
  // True when each name is a table column (true for none).
  bool Exist(const std::vector<std::string>& names) const;
  // True when some name is a table column.
  bool Any(const std::vector<std::string>& names) const;
  // True when some attribute refers to the model `name` with "@Ref".
  bool Ref(std::string_view name) const;

  TagCollection EntityTags() const { return Tags.NameFilter({kEntity}); }
  TagCollection IgnoreTags() const { return Tags.NameFilter({kIgnore}); }
  TagCollection CommentTags() const { return Tags.NameFilter({kComment}); }
  TagCollection Indexes() const { return Tags.NameFilter({kIndex}); }
  TagCollection Uniques() const { return Tags.NameFilter({kUnique}); }

  // Extra operations: the lines of that annotation whose first item keyed
  // `key` has a value.
  TagCollection CreateFilter(std::string_view key) const { return Named(kCreate, key); }
  TagCollection UpdateFilter(std::string_view key) const { return Named(kUpdate, key); }
  TagCollection DeleteFilter(std::string_view key) const { return Named(kDelete, key); }
  TagCollection QueryFilter(std::string_view key) const { return Named(kQuery, key); }
  TagCollection QueryRowFilter(std::string_view key) const { return Named(kQueryRow, key); }

 private:
  TagCollection Named(int position, std::string_view key) const;
};

class ModelCollection : public Collection<Model, ModelCollection> {
 public:
  using Collection::Collection;

  bool Less(int i, int j) const { return (*this)[i].ModelName < (*this)[j].ModelName; }
  ModelCollection NameFilter(const std::vector<std::string>& names) const;
  // The model at i, or none when out of range.
  std::optional<Model> Index(int i) const;
  // True when some model has an attribute of that name (ignored ones too).
  bool AttrExist(std::string_view name) const;
  // A new list in reverse order.
  ModelCollection Reverse() const;
};

}  // namespace model
