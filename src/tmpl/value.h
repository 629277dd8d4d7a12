// The dynamic value that templates compute with: nil, bool, integers,
// floats, strings, lists, maps, functions, errors and references to C++
// records. A record is reached through its type's registration (see
// type.h), which names its fields and methods.
//
// Values are cheap to copy. A string, list, map or record is either owned
// (kept alive by a shared pointer inside the value) or borrowed (it lives as
// long as the owner the value was borrowed with, or, with no owner, as long
// as the caller keeps it alive, e.g. the data passed to Execute). Values
// computed from a record (its fields, what its methods return by reference)
// share the record's owner, so a collection returned by value from a
// method stays alive while the template uses anything inside it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/error.h"

namespace tmpl {

class Value;
class Func;
struct TypeInfo;

using List = std::vector<Value>;
// Maps have string keys; ranging and printing visit them in key order.
using Map = std::map<std::string, Value, std::less<>>;
// Whatever keeps borrowed storage alive; empty when the caller does.
using Owner = std::shared_ptr<const void>;

enum class Kind : uint8_t {
  kInvalid,  // no value at all (a missing map key): prints "<no value>"
  kNil,      // Go's untyped nil: prints "<nil>"
  kBool,
  kInt,
  kUint,
  kFloat,
  kString,
  kList,
  kMap,
  kFunc,
  kError,
  kRecord,  // a registered C++ record, possibly a null reference
};

class Value {
 public:
  Value() noexcept {}  // invalid: no value
  Value(bool b) noexcept : kind_(Kind::kBool) { data_.b = b; }  // NOLINT
  Value(int i) noexcept : Value(static_cast<int64_t>(i)) {}     // NOLINT
  Value(long i) noexcept : kind_(Kind::kInt) { data_.i = i; }   // NOLINT
  Value(long long i) noexcept : kind_(Kind::kInt) { data_.i = i; }  // NOLINT
  Value(unsigned i) noexcept : Value(static_cast<uint64_t>(i)) {}   // NOLINT
  Value(unsigned long u) noexcept : kind_(Kind::kUint) { data_.u = u; }  // NOLINT
  Value(unsigned long long u) noexcept : kind_(Kind::kUint) { data_.u = u; }  // NOLINT
  Value(double f) noexcept : kind_(Kind::kFloat) { data_.f = f; }  // NOLINT
  // Strings, lists and maps given by value are owned by the Value.
  Value(std::string s);       // NOLINT
  Value(const char* s);       // NOLINT: copies
  Value(std::string_view s);  // NOLINT: copies; see Borrow for no copy
  Value(List list);           // NOLINT
  Value(Map map);             // NOLINT
  Value(Func func);           // NOLINT
  // A nil error gives nil; otherwise an error value, printed as its message.
  Value(base::Error error);  // NOLINT

  static Value Nil() noexcept {
    Value v;
    v.kind_ = Kind::kNil;
    return v;
  }
  // A string that stays where it is; `owner` keeps it alive.
  static Value Borrow(std::string_view s, Owner owner = {}) noexcept;
  static Value BorrowList(const List& list, Owner owner = {}) noexcept;
  static Value BorrowMap(const Map& map, Owner owner = {}) noexcept;
  // A record of the given registered type; `object` may be null (a nil
  // reference of that type).
  static Value Record(const void* object, const TypeInfo* type, Owner owner = {}) noexcept;
  // A borrowed C++ value: records, strings and containers are referenced,
  // not copied; the caller keeps `object` alive while the value is used.
  template <typename T>
  static Value Ref(const T& object);
  // A C++ value taken over by the Value (moved into shared ownership).
  template <typename T>
  static Value From(T&& object);

  Kind kind() const noexcept { return kind_; }
  bool IsValid() const noexcept { return kind_ != Kind::kInvalid; }
  // True for nil, for a null record reference and for no value.
  bool IsNil() const noexcept;

  bool AsBool() const noexcept { return data_.b; }
  int64_t AsInt() const noexcept { return data_.i; }
  uint64_t AsUint() const noexcept { return data_.u; }
  double AsFloat() const noexcept { return data_.f; }
  std::string_view AsString() const noexcept {
    return std::string_view(static_cast<const char*>(data_.p), extra_.size);
  }
  const List& AsList() const noexcept { return *static_cast<const List*>(data_.p); }
  const Map& AsMap() const noexcept { return *static_cast<const Map*>(data_.p); }
  const Func& AsFunc() const noexcept { return *static_cast<const Func*>(data_.p); }
  const base::Error& AsError() const noexcept {
    return *static_cast<const base::Error*>(data_.p);
  }
  // Record access: the object (null for a nil reference) and its type.
  const void* object() const noexcept { return data_.p; }
  const TypeInfo* type() const noexcept { return kind_ == Kind::kRecord ? extra_.type : nullptr; }
  // The record as a T when it is one (of exactly that registered type).
  template <typename T>
  const T* As() const noexcept;

  const Owner& owner() const noexcept { return owner_; }
  // The Go name of the value's type, as %T prints it ("int", "string",
  // "[]interface {}", a record's registered name, "<nil>").
  std::string TypeName() const;

 private:
  Kind kind_ = Kind::kInvalid;
  union {
    bool b;
    int64_t i;
    uint64_t u;
    double f;
    const void* p;
  } data_{};
  union {
    size_t size;           // strings
    const TypeInfo* type;  // records
  } extra_{};
  Owner owner_;
};

// A function callable from templates: from a FuncMap, a record's method, or
// a function value passed to `call`. The body receives the evaluated
// arguments, already checked against the parameter count.
class Func {
 public:
  using Body = std::function<base::Error(std::span<const Value> args, Value& result)>;
  // Finds the first argument that does not fit its parameter: returns its
  // index and sets `expected` to the parameter's type name; -1 when all
  // fit. Lets the executor report a bad argument where it was written.
  using Check = int (*)(std::span<const Value> args, std::string* expected);

  Func() = default;
  // A function of `num_params` parameters; with `variadic` the last one
  // takes any number of arguments (zero included).
  Func(int num_params, bool variadic, Body body, Check check = nullptr)
      : num_params_(num_params), variadic_(variadic), body_(std::move(body)), check_(check) {}
  // Any C++ callable with a fixed signature (function pointer, lambda,
  // functor); see func.h for the parameter and result conversions.
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Func> &&
             !std::is_same_v<std::remove_cvref_t<F>, Body>)
  Func(F&& f);  // NOLINT: implicit so FuncMap literals read naturally

  int num_params() const noexcept { return num_params_; }
  bool variadic() const noexcept { return variadic_; }
  explicit operator bool() const noexcept { return static_cast<bool>(body_); }

  // Calls the body with arguments whose count the caller has checked.
  base::Error Call(std::span<const Value> args, Value& result) const { return body_(args, result); }
  Check check() const noexcept { return check_; }

  // Built-ins whose arguments the executor evaluates itself.
  enum class Special : uint8_t { kNone, kAnd, kOr };
  Special special() const noexcept { return special_; }
  void set_special(Special s) noexcept { special_ = s; }

 private:
  int num_params_ = 0;
  bool variadic_ = false;
  Special special_ = Special::kNone;
  Body body_;
  Check check_ = nullptr;
};

// Functions by the name templates call them with.
using FuncMap = std::map<std::string, Func, std::less<>>;

// The error a function gives when an argument has the wrong type; the
// executor reports it without "error calling NAME: ", as Go does.
const base::Error& ArgTypeError();
base::Error WrongArgType(std::string_view expected, const Value& got);

// Go's truth: false for no value, nil, false, zero numbers, empty strings,
// lists, maps and sequences, and null references; true otherwise.
bool Truth(const Value& v);

}  // namespace tmpl
