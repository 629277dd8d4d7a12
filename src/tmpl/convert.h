// The reflection layer: how C++ values become template Values and back.
//
//  - TypeInfo describes one C++ record type: its Go-style name, its fields
//    and methods by name, records it embeds, and, for collections, how to
//    reach its elements. TypeOf<T>() is the one TypeInfo of T; type.h
//    fills it (tmpl::Type<T>).
//  - ValueOf<T> turns a C++ T into a Value: scalars are copied, strings,
//    containers and records are referenced when they outlive the call
//    (Ref) and taken over when they are temporaries (Make).
//  - ArgOf<T> checks and extracts a function parameter of type T.
//  - Func's constructor from any callable (declared in value.h) is defined
//    here: parameters are converted with ArgOf, the result with ValueOf; a
//    base::Result<T> result whose error is set stops the template.
#pragma once

#include <concepts>
#include <map>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/result.h"
#include "tmpl/value.h"

namespace tmpl {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// A field or method of a record type. A method is a Func whose first
// argument is the receiver.
struct Member {
  std::function<Value(const Value& self)> field;  // set for fields
  Func method;                                    // set for methods
  bool is_method() const { return static_cast<bool>(method); }
};

struct TypeInfo {
  std::string name;  // as %T and error messages show it, e.g. "model.Model"
  std::unordered_map<std::string, Member, StringHash, std::equal_to<>> members;
  std::vector<std::string> field_order;  // fields as printed by %v: {a b}
  // Records whose members this one answers for when it lacks them (Go's
  // embedded fields), each reached from the receiver.
  std::vector<std::function<Value(const Value& self)>> embedded;
  // Set for collections: ranging, len, index, slice and printing use them.
  std::function<size_t(const void* object)> seq_len;
  std::function<Value(const Value& self, size_t i)> seq_at;
  // Set when the record prints as text (Go's String method).
  std::function<std::string(const Value& self)> stringer;

  bool is_sequence() const { return static_cast<bool>(seq_len); }
  const Member* Find(std::string_view member) const {
    auto it = members.find(member);
    return it == members.end() ? nullptr : &it->second;
  }
};

template <typename T>
TypeInfo& TypeOf();

namespace internal {

std::string GoTypeName(const std::type_info& info);

template <typename T>
struct IsResult : std::false_type {};
template <typename T>
struct IsResult<base::Result<T>> : std::true_type {
  using type = T;
};

template <typename T>
concept Indexable = requires(const T& c, size_t i) {
  { c.size() } -> std::convertible_to<size_t>;
  c[i];
};

template <typename T>
void InstallSequence(TypeInfo& info);

template <typename T>
TypeInfo MakeTypeInfo() {
  TypeInfo info;
  info.name = GoTypeName(typeid(T));
  if constexpr (Indexable<T>) InstallSequence<T>(info);
  return info;
}

}  // namespace internal

// The one description of the C++ record type T.
template <typename T>
TypeInfo& TypeOf() {
  static TypeInfo info = internal::MakeTypeInfo<T>();
  return info;
}

// ValueOf<T>::Make(T&&, owner) takes over a temporary; ValueOf<T>::Ref(const
// T&, owner) references an object that `owner` keeps alive. `owner` is the
// owner of the record the value came from, so views into it stay valid.
// The primary template handles records.
template <typename T, typename = void>
struct ValueOf {
  static Value Make(T&& v, const Owner&) {
    auto owned = std::make_shared<const T>(std::move(v));
    const T* p = owned.get();
    return Value::Record(p, &TypeOf<T>(), std::move(owned));
  }
  static Value Ref(const T& v, const Owner& owner) {
    return Value::Record(&v, &TypeOf<T>(), owner);
  }
  static std::string Name() { return TypeOf<T>().name; }
};

template <>
struct ValueOf<Value> {
  static Value Make(Value&& v, const Owner&) { return std::move(v); }
  static Value Ref(const Value& v, const Owner&) { return v; }
  static std::string Name() { return "interface {}"; }
};

template <typename T>
struct ValueOf<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  static Value Of(T v) {
    if constexpr (std::is_same_v<T, bool>) {
      return Value(v);
    } else if constexpr (std::is_enum_v<T>) {
      return Value(static_cast<int64_t>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
      return Value(static_cast<double>(v));
    } else if constexpr (std::is_signed_v<T>) {
      return Value(static_cast<int64_t>(v));
    } else {
      return Value(static_cast<uint64_t>(v));
    }
  }
  static Value Make(T&& v, const Owner&) { return Of(v); }
  static Value Ref(const T& v, const Owner&) { return Of(v); }
  static std::string Name() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_floating_point_v<T>) return "float64";
    else if constexpr (std::is_unsigned_v<T>) return "uint";
    else return "int";
  }
};

template <>
struct ValueOf<std::string> {
  static Value Make(std::string&& v, const Owner&) { return Value(std::move(v)); }
  static Value Ref(const std::string& v, const Owner& owner) { return Value::Borrow(v, owner); }
  static std::string Name() { return "string"; }
};

// A view is assumed to point into the record it came from (or static text).
template <>
struct ValueOf<std::string_view> {
  static Value Make(std::string_view&& v, const Owner& owner) { return Value::Borrow(v, owner); }
  static Value Ref(const std::string_view& v, const Owner& owner) { return Value::Borrow(v, owner); }
  static std::string Name() { return "string"; }
};

// A C string is assumed to be static text.
template <>
struct ValueOf<const char*> {
  static Value Make(const char*&& v, const Owner&) { return v ? Value::Borrow(v) : Value::Nil(); }
  static Value Ref(const char* const& v, const Owner&) { return v ? Value::Borrow(v) : Value::Nil(); }
  static std::string Name() { return "string"; }
};

template <>
struct ValueOf<List> {
  static Value Make(List&& v, const Owner&) { return Value(std::move(v)); }
  static Value Ref(const List& v, const Owner& owner) { return Value::BorrowList(v, owner); }
  static std::string Name() { return "[]interface {}"; }
};

template <>
struct ValueOf<Map> {
  static Value Make(Map&& v, const Owner&) { return Value(std::move(v)); }
  static Value Ref(const Map& v, const Owner& owner) { return Value::BorrowMap(v, owner); }
  static std::string Name() { return "map[string]interface {}"; }
};

template <>
struct ValueOf<Func> {
  static Value Make(Func&& v, const Owner&) { return Value(std::move(v)); }
  static Value Ref(const Func& v, const Owner&) { return Value(v); }
  static std::string Name() { return "func"; }
};

template <>
struct ValueOf<base::Error> {
  static Value Make(base::Error&& v, const Owner&) { return Value(std::move(v)); }
  static Value Ref(const base::Error& v, const Owner&) { return Value(v); }
  static std::string Name() { return "error"; }
};

template <typename U>
struct ValueOf<std::optional<U>> {
  static Value Make(std::optional<U>&& v, const Owner& owner) {
    return v ? ValueOf<U>::Make(std::move(*v), owner) : Value::Nil();
  }
  static Value Ref(const std::optional<U>& v, const Owner& owner) {
    return v ? ValueOf<U>::Ref(*v, owner) : Value::Nil();
  }
  static std::string Name() { return ValueOf<U>::Name(); }
};

// A raw pointer references a record kept alive elsewhere (by the owner of
// the record it came from, or by the caller); null is a nil reference.
template <typename U>
struct ValueOf<U*> {
  using Plain = std::remove_cv_t<U>;
  static Value Of(U* v, const Owner& owner) {
    if constexpr (std::is_class_v<Plain> && !std::is_same_v<Plain, std::string> &&
                  !std::is_same_v<Plain, Value>) {
      if (!v) return Value::Record(nullptr, &TypeOf<Plain>());
    } else {
      if (!v) return Value::Nil();
    }
    return ValueOf<Plain>::Ref(*v, owner);
  }
  static Value Make(U*&& v, const Owner& owner) { return Of(v, owner); }
  static Value Ref(U* const& v, const Owner& owner) { return Of(v, owner); }
  static std::string Name() { return ValueOf<Plain>::Name(); }
};

// A shared pointer owns what it points to: the value keeps it alive.
template <typename U>
struct ValueOf<std::shared_ptr<U>> {
  using Plain = std::remove_cv_t<U>;
  static Value Ref(const std::shared_ptr<U>& v, const Owner& owner) {
    if (!v) return ValueOf<U*>::Ref(nullptr, owner);
    return ValueOf<Plain>::Ref(*v, Owner(v));
  }
  static Value Make(std::shared_ptr<U>&& v, const Owner& owner) { return Ref(v, owner); }
  static std::string Name() { return ValueOf<Plain>::Name(); }
};

// A std::map with string keys becomes a Map whose values reference the
// map's entries.
template <typename V, typename C, typename A>
struct ValueOf<std::map<std::string, V, C, A>> {
  using M = std::map<std::string, V, C, A>;
  static Value Ref(const M& m, const Owner& owner) {
    Map out;
    for (const auto& [key, value] : m) out.emplace(key, ValueOf<V>::Ref(value, owner));
    return Value(std::move(out));
  }
  static Value Make(M&& m, const Owner&) {
    auto owned = std::make_shared<const M>(std::move(m));
    return Ref(*owned, owned);
  }
  static std::string Name() { return "map[string]" + ValueOf<V>::Name(); }
};

namespace internal {

template <typename T>
void InstallSequence(TypeInfo& info) {
  using Elem = std::remove_cvref_t<decltype(std::declval<const T&>()[size_t{0}])>;
  if constexpr (requires { typename T::value_type; } &&
                std::is_same_v<T, std::vector<typename T::value_type>>) {
    info.name = "[]" + ValueOf<Elem>::Name();
  }
  info.seq_len = [](const void* object) -> size_t {
    return static_cast<const T*>(object)->size();
  };
  info.seq_at = [](const Value& self, size_t i) -> Value {
    const T& c = *static_cast<const T*>(self.object());
    return ValueOf<Elem>::Ref(c[i], self.owner());
  };
}

}  // namespace internal

template <typename T>
Value Value::Ref(const T& object) {
  return ValueOf<std::remove_cv_t<T>>::Ref(object, {});
}

template <typename T>
Value Value::From(T&& object) {
  using Plain = std::remove_cvref_t<T>;
  Plain copy(std::forward<T>(object));
  return ValueOf<Plain>::Make(std::move(copy), {});
}

template <typename T>
const T* Value::As() const noexcept {
  if (kind_ != Kind::kRecord || extra_.type != &TypeOf<T>()) return nullptr;
  return static_cast<const T*>(data_.p);
}

// The parameters after the fixed ones of a variadic function: declare the
// last parameter as Rest<T> (e.g. Rest<std::string_view>).
template <typename T>
struct Rest : std::vector<T> {};

// ArgOf<T>: Check(v) says whether the argument fits a parameter of type T;
// Get(v) then yields it. The primary template takes a record by reference.
template <typename T, typename = void>
struct ArgOf {
  static bool Check(const Value& v) { return v.As<T>() != nullptr; }
  static const T& Get(const Value& v) { return *v.As<T>(); }
  static std::string Name() { return ValueOf<T>::Name(); }
};

template <>
struct ArgOf<Value> {
  static bool Check(const Value&) { return true; }
  static const Value& Get(const Value& v) { return v; }
  static std::string Name() { return "interface {}"; }
};

template <>
struct ArgOf<bool> {
  static bool Check(const Value& v) { return v.kind() == Kind::kBool; }
  static bool Get(const Value& v) { return v.AsBool(); }
  static std::string Name() { return "bool"; }
};

template <typename T>
struct ArgOf<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Check(const Value& v) {
    if (v.kind() == Kind::kInt) return std::in_range<T>(v.AsInt());
    if (v.kind() == Kind::kUint) return std::in_range<T>(v.AsUint());
    return false;
  }
  static T Get(const Value& v) {
    return v.kind() == Kind::kInt ? static_cast<T>(v.AsInt()) : static_cast<T>(v.AsUint());
  }
  static std::string Name() { return ValueOf<T>::Name(); }
};

template <typename T>
struct ArgOf<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Check(const Value& v) {
    return v.kind() == Kind::kFloat || v.kind() == Kind::kInt || v.kind() == Kind::kUint;
  }
  static T Get(const Value& v) {
    switch (v.kind()) {
      case Kind::kInt: return static_cast<T>(v.AsInt());
      case Kind::kUint: return static_cast<T>(v.AsUint());
      default: return static_cast<T>(v.AsFloat());
    }
  }
  static std::string Name() { return "float64"; }
};

template <>
struct ArgOf<std::string> {
  static bool Check(const Value& v) { return v.kind() == Kind::kString; }
  static std::string Get(const Value& v) { return std::string(v.AsString()); }
  static std::string Name() { return "string"; }
};

template <>
struct ArgOf<std::string_view> {
  static bool Check(const Value& v) { return v.kind() == Kind::kString; }
  static std::string_view Get(const Value& v) { return v.AsString(); }
  static std::string Name() { return "string"; }
};

template <>
struct ArgOf<List> {
  static bool Check(const Value& v) { return v.kind() == Kind::kList; }
  static const List& Get(const Value& v) { return v.AsList(); }
  static std::string Name() { return "[]interface {}"; }
};

template <>
struct ArgOf<Map> {
  static bool Check(const Value& v) { return v.kind() == Kind::kMap; }
  static const Map& Get(const Value& v) { return v.AsMap(); }
  static std::string Name() { return "map[string]interface {}"; }
};

template <>
struct ArgOf<Func> {
  static bool Check(const Value& v) { return v.kind() == Kind::kFunc; }
  static const Func& Get(const Value& v) { return v.AsFunc(); }
  static std::string Name() { return "func"; }
};

template <>
struct ArgOf<base::Error> {
  static bool Check(const Value& v) { return v.kind() == Kind::kError || v.IsNil(); }
  static base::Error Get(const Value& v) { return v.kind() == Kind::kError ? v.AsError() : base::Error(); }
  static std::string Name() { return "error"; }
};

// A pointer parameter takes a record of that type or nil.
template <typename U>
struct ArgOf<const U*> {
  static bool Check(const Value& v) {
    return v.kind() == Kind::kNil || v.kind() == Kind::kInvalid || v.As<U>() != nullptr ||
           (v.kind() == Kind::kRecord && v.type() == &TypeOf<U>());
  }
  static const U* Get(const Value& v) { return v.As<U>(); }
  static std::string Name() { return "*" + ValueOf<U>::Name(); }
};

namespace internal {

template <typename T>
struct IsRest : std::false_type {};
template <typename T>
struct IsRest<Rest<T>> : std::true_type {
  using type = T;
};

template <typename F>
struct Signature : Signature<decltype(&F::operator())> {};
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<A...>;
};
template <typename R, typename... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <typename R, typename... A>
struct Signature<R(A...)> : Signature<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (*)(A...)> {};

template <typename P>
using Plain = std::remove_cvref_t<P>;

// Checks the argument(s) for parameter I; the last may be a Rest.
template <typename P>
base::Error CheckParam(std::span<const Value> args, size_t i) {
  if constexpr (IsRest<Plain<P>>::value) {
    using E = typename IsRest<Plain<P>>::type;
    for (size_t k = i; k < args.size(); ++k)
      if (!ArgOf<E>::Check(args[k])) return WrongArgType(ArgOf<E>::Name(), args[k]);
  } else {
    if (!ArgOf<Plain<P>>::Check(args[i])) return WrongArgType(ArgOf<Plain<P>>::Name(), args[i]);
  }
  return {};
}

template <typename P>
int FindBadParam(std::span<const Value> args, size_t i, std::string* expected) {
  if constexpr (IsRest<Plain<P>>::value) {
    using E = typename IsRest<Plain<P>>::type;
    for (size_t k = i; k < args.size(); ++k) {
      if (!ArgOf<E>::Check(args[k])) {
        *expected = ArgOf<E>::Name();
        return static_cast<int>(k);
      }
    }
  } else if (!ArgOf<Plain<P>>::Check(args[i])) {
    *expected = ArgOf<Plain<P>>::Name();
    return static_cast<int>(i);
  }
  return -1;
}

template <typename Args, size_t... I>
int CheckArgs([[maybe_unused]] std::span<const Value> args, [[maybe_unused]] std::string* expected,
              std::index_sequence<I...>) {
  int bad = -1;
  (void(bad >= 0 || (bad = FindBadParam<std::tuple_element_t<I, Args>>(args, I, expected)) >= 0), ...);
  return bad;
}

template <typename P>
decltype(auto) GetParam(std::span<const Value> args, size_t i) {
  if constexpr (IsRest<Plain<P>>::value) {
    using E = typename IsRest<Plain<P>>::type;
    Rest<E> rest;
    rest.reserve(args.size() - i);
    for (size_t k = i; k < args.size(); ++k) rest.push_back(ArgOf<E>::Get(args[k]));
    return rest;
  } else {
    return ArgOf<Plain<P>>::Get(args[i]);
  }
}

// Turns a call's result into a Value; references borrow from the first
// argument's owner (the receiver, for methods).
template <typename R>
base::Error StoreResult(R&& r, const Owner& owner, Value& out) {
  using Raw = Plain<R>;
  if constexpr (IsResult<Raw>::value) {
    if (!r.ok()) return r.error();
    using T = typename IsResult<Raw>::type;
    out = ValueOf<Plain<T>>::Make(std::move(*r), owner);
  } else if constexpr (std::is_lvalue_reference_v<R>) {
    out = ValueOf<Raw>::Ref(r, owner);
  } else {
    out = ValueOf<Raw>::Make(std::move(r), owner);
  }
  return {};
}

template <typename F, typename R, typename Args, size_t... I>
base::Error Invoke(const F& f, std::span<const Value> args, Value& out,
                   std::index_sequence<I...>) {
  base::Error err;
  (void(err || (err = CheckParam<std::tuple_element_t<I, Args>>(args, I))), ...);
  if (err) return err;
  static const Owner kNoOwner;
  const Owner& owner = args.empty() ? kNoOwner : args[0].owner();
  if constexpr (std::is_lvalue_reference_v<R>) {
    return StoreResult<R>(f(GetParam<std::tuple_element_t<I, Args>>(args, I)...), owner, out);
  } else {
    return StoreResult<R>(R(f(GetParam<std::tuple_element_t<I, Args>>(args, I)...)), owner, out);
  }
}

}  // namespace internal

template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Func> &&
           !std::is_same_v<std::remove_cvref_t<F>, Func::Body>)
Func::Func(F&& f) {
  using Fn = std::decay_t<F>;
  using Sig = internal::Signature<Fn>;
  using R = typename Sig::Result;
  using Args = typename Sig::Args;
  static_assert(!std::is_void_v<R>, "a template function must return a value");
  constexpr size_t n = std::tuple_size_v<Args>;
  constexpr bool variadic = [] {
    if constexpr (n == 0) {
      return false;
    } else {
      return internal::IsRest<internal::Plain<std::tuple_element_t<n - 1, Args>>>::value;
    }
  }();
  num_params_ = static_cast<int>(n);
  variadic_ = variadic;
  body_ = [fn = Fn(std::forward<F>(f))](std::span<const Value> args, Value& out) -> base::Error {
    return internal::Invoke<Fn, R, Args>(fn, args, out, std::make_index_sequence<n>{});
  };
  check_ = [](std::span<const Value> args, std::string* expected) {
    return internal::CheckArgs<Args>(args, expected, std::make_index_sequence<n>{});
  };
}

}  // namespace tmpl
