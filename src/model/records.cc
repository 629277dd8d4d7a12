/*
 * Implements the lookups and filters over the model records and the deferred reading of a tag's
 * items. A tag keeps its comment line and a reader function in a block shared by its copies, and
 * the first call to Values() parses the line. Searches by key or text go through that call, while
 * searches by position alone leave the line unread. Filters copy the matching elements in
 * collection order; lookups scan from the front, so the first of several equal names wins.
 */
#include "model/records.h"

#include <algorithm>
#include <mutex>

namespace model {
namespace {

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// ---- ValueCollection ------------------------------------------------------------

ValueCollection ValueCollection::NameFilter(const std::vector<std::string>& keys) const {
  // Inside this class Value names the lookup method, so the record type needs the model:: prefix.
  return Filter([&](const model::Value& v) { return Contains(keys, v.Key); });
}

bool ValueCollection::CheckValue(std::string_view text) const {
  return std::any_of(begin(), end(), [&](const model::Value& v) { return v.Value == text; });
}

std::string ValueCollection::Value(std::string_view key) const {
  for (const model::Value& v : *this)
    if (v.Key == key) return v.Value;
  return {};
}

// ---- Tag --------------------------------------------------------------------------

struct Tag::Items {
  // SetLine fills line and read and leaves values to be filled on demand; SetValues fills values
  // at once. Either way the flag lets values be filled a single time, across threads and across
  // the copies of a tag.
  std::string line;
  ItemReader read = nullptr;
  std::once_flag once;
  std::optional<ValueCollection> values;
};

void Tag::SetTagName(std::string_view name) {
  int position = AnnotationPosition(name);
  // An unknown name keeps the position set before, so a new tag stays a plain comment line.
  if (position != kNoAnnotation) position_ = position;
}

void Tag::SetValues(ValueCollection values) {
  auto items = std::make_shared<Items>();
  // Using up the flag here keeps Values() from calling read, which is null in this block.
  std::call_once(items->once, [&] { items->values.emplace(std::move(values)); });
  items_ = std::move(items);
}

void Tag::SetLine(std::string line, ItemReader read) {
  // A new block instead of a change to the old one: copies of this tag made earlier keep their
  // items, and the unused flag lets the new line be read.
  auto items = std::make_shared<Items>();
  items->line = std::move(line);
  items->read = read;
  items_ = std::move(items);
}

const ValueCollection& Tag::Values() const {
  static const ValueCollection kNone;
  // A tag that was given neither a line nor values has no block; the static empty list gives the
  // returned reference something lasting to refer to.
  if (!items_) return kNone;
  Items& items = *items_;
  // Concurrent first callers wait here until one of them has parsed the line. If read throws, the
  // flag stays unset and the next call tries again.
  std::call_once(items.once, [&] { items.values.emplace(items.read(items.line)); });
  return *items.values;
}

// ---- TagCollection ------------------------------------------------------------------

TagCollection TagCollection::NameFilter(const std::vector<int>& positions) const {
  return Filter([&](const Tag& t) { return std::find(positions.begin(), positions.end(), t.position()) != positions.end(); });
}

bool TagCollection::Exists(int position) const {
  return std::any_of(begin(), end(), [&](const Tag& t) { return t.position() == position; });
}

std::string TagCollection::Value(std::string_view key) const {
  for (const Tag& t : *this) {
    // Just the first item with the key counts in each tag: when its value is empty, the search
    // goes on to the next tag, not to a later item of this one.
    std::string v = t.Value(key);
    if (!v.empty()) return v;
  }
  return {};
}

std::string TagCollection::TagValue(std::string_view key, int index) const {
  if (index < 0) return {};
  for (const Tag& t : *this) {
    int seen = 0;
    for (const model::Value& v : t.Values()) {
      if (v.Key != key) continue;
      // seen counts the matching items passed so far, so index is zero-based: with a=1, b=2, a=3,
      // key a and index 1 give 3. An empty value at that place ends the search in this tag and the
      // next tag is tried.
      if (seen++ == index) {
        if (!v.Value.empty()) return v.Value;
        break;
      }
    }
  }
  return {};
}

bool TagCollection::CheckValue(std::string_view text) const {
  return std::any_of(begin(), end(), [&](const Tag& t) { return t.Values().CheckValue(text); });
}

std::string TagCollection::Value(int position, std::string_view key) const {
  for (const Tag& t : *this) {
    // Testing the position first avoids parsing the lines of other annotations.
    if (t.position() != position) continue;
    std::string v = t.Value(key);
    if (!v.empty()) return v;
  }
  return {};
}

bool TagCollection::CheckValue(int position, std::string_view text) const {
  return std::any_of(begin(), end(), [&](const Tag& t) { return t.position() == position && t.Values().CheckValue(text); });
}

// ---- AttributeCollection ---------------------------------------------------------

AttributeCollection AttributeCollection::NameFilter(const std::vector<std::string>& names) const {
  return Filter([&](const Attribute& a) { return Contains(names, a.AttributeName); });
}

std::optional<Attribute> AttributeCollection::Name(std::string_view name) const {
  int i = IndexOf(name);
  if (i < 0) return std::nullopt;
  // The copy has its own name and type but shares the tag list with the element in the collection.
  return (*this)[i];
}

int AttributeCollection::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < size(); ++i)
    if ((*this)[i].AttributeName == name) return static_cast<int>(i);
  return -1;
}

bool AttributeCollection::Exist(const std::vector<std::string>& names) const {
  return std::all_of(names.begin(), names.end(), [&](const std::string& n) { return IndexOf(n) >= 0; });
}

bool AttributeCollection::Any(const Predicate& pred) const { return std::any_of(begin(), end(), pred); }

// True for an empty collection, where Any is false.
bool AttributeCollection::All(const Predicate& pred) const { return std::all_of(begin(), end(), pred); }

int AttributeCollection::MaxLen() const {
  size_t max = 0;
  for (const Attribute& a : *this) max = std::max(max, a.AttributeName.size());
  return static_cast<int>(max);
}

// ---- ModelCollection -----------------------------------------------------------------

ModelCollection ModelCollection::NameFilter(const std::vector<std::string>& names) const {
  return Filter([&](const Model& m) { return Contains(names, m.ModelName); });
}

std::optional<Model> ModelCollection::Index(int i) const {
  if (i < 0 || i >= Len()) return std::nullopt;
  return (*this)[i];
}

bool ModelCollection::AttrExist(std::string_view name) const {
  return std::any_of(begin(), end(), [&](const Model& m) { return m.Attributes.IndexOf(name) >= 0; });
}

// The models are copied, but each copy shares its attribute and tag lists with the original.
ModelCollection ModelCollection::Reverse() const { return ModelCollection(std::vector<Model>(items().rbegin(), items().rend())); }

}  // namespace model
