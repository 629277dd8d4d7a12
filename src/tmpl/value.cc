/*
 * Builds Values and answers questions that depend on their kind. Constructors that take a payload
 * move it into a shared const object and keep a raw pointer to it, while the Borrow functions and
 * Record store the caller's pointer with the given owner, so accessors read both the same way.
 * kind_ says which union member has meaning, and TypeName and Truth switch on it before reading
 * one. WrongArgType wraps one shared sentinel that marks an argument mismatch.
 */
#include "tmpl/value.h"

#include <cxxabi.h>

#include <cstdlib>

#include "tmpl/convert.h"

namespace tmpl {

Value::Value(std::string s) : kind_(Kind::kString) {
  auto owned = std::make_shared<const std::string>(std::move(s));
  // Points at the characters, not at the std::string, so AsString reads owned and borrowed text
  // alike. The shared string never moves, so the pointer holds even for short text stored inside
  // it.
  data_.p = owned->data();
  extra_.size = owned->size();
  owner_ = std::move(owned);
}

Value::Value(const char* s) : Value(std::string(s)) {}

Value::Value(std::string_view s) : Value(std::string(s)) {}

Value::Value(List list) : kind_(Kind::kList) {
  auto owned = std::make_shared<const List>(std::move(list));
  data_.p = owned.get();
  owner_ = std::move(owned);
}

Value::Value(Map map) : kind_(Kind::kMap) {
  auto owned = std::make_shared<const Map>(std::move(map));
  data_.p = owned.get();
  owner_ = std::move(owned);
}

Value::Value(Func func) : kind_(Kind::kFunc) {
  auto owned = std::make_shared<const Func>(std::move(func));
  data_.p = owned.get();
  owner_ = std::move(owned);
}

Value::Value(base::Error error) {
  if (!error) {
    kind_ = Kind::kNil;
    return;
  }
  kind_ = Kind::kError;
  auto owned = std::make_shared<const base::Error>(std::move(error));
  data_.p = owned.get();
  owner_ = std::move(owned);
}

Value Value::Borrow(std::string_view s, Owner owner) noexcept {
  Value v;
  v.kind_ = Kind::kString;
  v.data_.p = s.data();
  v.extra_.size = s.size();
  v.owner_ = std::move(owner);
  return v;
}

Value Value::BorrowList(const List& list, Owner owner) noexcept {
  Value v;
  v.kind_ = Kind::kList;
  v.data_.p = &list;
  v.owner_ = std::move(owner);
  return v;
}

Value Value::BorrowMap(const Map& map, Owner owner) noexcept {
  Value v;
  v.kind_ = Kind::kMap;
  v.data_.p = &map;
  v.owner_ = std::move(owner);
  return v;
}

// `type` must not be null even when `object` is, because TypeName reads through it for null
// references too.
Value Value::Record(const void* object, const TypeInfo* type, Owner owner) noexcept {
  Value v;
  v.kind_ = Kind::kRecord;
  v.data_.p = object;
  v.extra_.type = type;
  v.owner_ = std::move(owner);
  return v;
}

bool Value::IsNil() const noexcept {
  return kind_ == Kind::kInvalid || kind_ == Kind::kNil ||
         (kind_ == Kind::kRecord && data_.p == nullptr);
}

std::string Value::TypeName() const {
  switch (kind_) {
    case Kind::kInvalid:
    case Kind::kNil: return "<nil>";
    case Kind::kBool: return "bool";
    case Kind::kInt: return "int";
    case Kind::kUint: return "uint";
    case Kind::kFloat: return "float64";
    case Kind::kString: return "string";
    case Kind::kList: return "[]interface {}";
    case Kind::kMap: return "map[string]interface {}";
    case Kind::kFunc: return "func";
    case Kind::kError: return "*errors.errorString";
    case Kind::kRecord: return extra_.type->name;
  }
  return "?";
}

const base::Error& ArgTypeError() {
  static const base::Error sentinel("wrong type for value");
  return sentinel;
}

base::Error WrongArgType(std::string_view expected, const Value& got) {
  // Only a missing value gets this wording; nil goes on to the next message, as in "wrong type for
  // value; expected int; got <nil>".
  if (!got.IsValid()) return base::Error(fmt::format("invalid value; expected {}", expected), ArgTypeError());
  return base::Error(
      fmt::format("wrong type for value; expected {}; got {}", expected, got.TypeName()),
      ArgTypeError());
}

bool Truth(const Value& v) {
  switch (v.kind()) {
    case Kind::kInvalid:
    case Kind::kNil: return false;
    case Kind::kBool: return v.AsBool();
    case Kind::kInt: return v.AsInt() != 0;
    case Kind::kUint: return v.AsUint() != 0;
    // NaN differs from 0 and so counts as true; negative zero counts as false.
    case Kind::kFloat: return v.AsFloat() != 0;
    case Kind::kString: return !v.AsString().empty();
    case Kind::kList: return !v.AsList().empty();
    case Kind::kMap: return !v.AsMap().empty();
    case Kind::kFunc:
    case Kind::kError: return true;
    case Kind::kRecord:
      // Has to come before seq_len, which Sequence registers as a function that dereferences the
      // object.
      if (!v.object()) return false;
      if (v.type()->is_sequence()) return v.type()->seq_len(v.object()) != 0;
      return true;
  }
  return false;
}

namespace internal {

// "model::Model" becomes "model.Model", Go's way of writing a qualified
// type; callers registering a type may give a better name.
std::string GoTypeName(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  // name copies the text, so the malloc'd buffer from __cxa_demangle can be freed below; if
  // demangling fails, the mangled name is used.
  std::string name = status == 0 && demangled ? demangled : info.name();
  std::free(demangled);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    // compare accepts a range cut short by the end of the string, so the last character needs no
    // special case. The extra ++i steps over the second colon: "a::b::C" gives "a.b.C".
    if (name.compare(i, 2, "::") == 0) {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace internal

}  // namespace tmpl
