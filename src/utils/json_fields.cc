/*
 * Looks up members of a JSON object for a record's fields and converts them with kind and range
 * checks. The constructor sorts the value into object, null or error; each Get then goes through
 * Find, where nullptr means that the field keeps its value. The integer Get in the header widens
 * through SignedOf or UnsignedOf before narrowing to the field's type. The object and the key
 * texts are held by reference, so they must outlive the JsonFields.
 */
#include "utils/json_fields.h"

#include <algorithm>

#include <fmt/core.h>

namespace utils {
namespace {

bool EqualFold(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Go's names for the kinds of JSON values in its messages.
std::string KindText(const Json& v) {
  // A number carries its own text, so 1.5 reads "number 1.5" in the message.
  switch (v.type()) {
    case Json::value_t::string: return "string";
    case Json::value_t::boolean: return "bool";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "number " + v.dump();
    default: return "null";
  }
}

}  // namespace

base::Error JsonTypeError(const Json& value, std::string_view path, std::string_view type) {
  // A path without a dot is the record itself, not a field in it, so the message names only the
  // type.
  if (path.find('.') == std::string_view::npos)
    return base::Errorf("json: cannot unmarshal {} into Go value of type {}", KindText(value), type);
  return base::Errorf("json: cannot unmarshal {} into Go struct field {} of type {}", KindText(value), path, type);
}

JsonFields::JsonFields(const Json& value, std::string path, std::string_view type,
                       std::vector<std::string_view> keys)
    : path_(std::move(path)), keys_(std::move(keys)) {
  if (value.is_object()) {
    object_ = &value;
  } else if (!value.is_null()) {
    // Uses path_, since the parameter has already been moved from. A null value sets neither
    // object_ nor error_, and so reads as an object without members.
    error_ = JsonTypeError(value, path_, type);
  }
}

const Json* JsonFields::Find(std::string_view key) const {
  if (!object_) return nullptr;
  const Json* found = nullptr;
  for (auto it = object_->begin(); it != object_->end(); ++it) {
    const std::string& name = it.key();
    bool fills = name == key;
    // A member that exactly names another key of the record belongs to that key alone: with keys
    // "id" and "ID", member "ID" never fills "id", but "Id" fills both.
    if (!fills && EqualFold(name, key))
      fills = std::find(keys_.begin(), keys_.end(), name) == keys_.end();
    if (fills) found = &it.value();  // the last such member wins
  }
  return found && !found->is_null() ? found : nullptr;
}

base::Error JsonFields::Get(std::string_view key, std::string& out) const {
  const Json* v = Find(key);
  if (!v) return {};
  if (!v->is_string()) return JsonTypeError(*v, Path(key), "string");
  out = v->get<std::string>();
  return {};
}

base::Error JsonFields::Get(std::string_view key, bool& out) const {
  const Json* v = Find(key);
  if (!v) return {};
  if (!v->is_boolean()) return JsonTypeError(*v, Path(key), "bool");
  out = v->get<bool>();
  return {};
}

bool JsonFields::SignedOf(const Json& v, int64_t min, int64_t max, int64_t& out) {
  // is_number_integer is also true for unsigned values, so these are excluded here and handled
  // below.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    out = v.get<int64_t>();
  } else if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    // Compared before the cast, because a value above max could turn negative in int64_t. This
    // needs max to be non-negative.
    if (u > static_cast<uint64_t>(max)) return false;
    out = static_cast<int64_t>(u);
  } else {
    return false;
  }
  return out >= min && out <= max;
}

bool JsonFields::UnsignedOf(const Json& v, uint64_t max, uint64_t& out) {
  if (v.is_number_unsigned()) {
    out = v.get<uint64_t>();
  } else if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    // Without this test -1 would wrap to 18446744073709551615 and pass for a 64-bit field.
    if (i < 0) return false;
    out = static_cast<uint64_t>(i);
  } else {
    return false;
  }
  return out <= max;
}

}  // namespace utils
