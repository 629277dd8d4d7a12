// Static description of the values the encoders handle, in Go's terms.
// Scalars, text, byte slices, vectors, maps and optionals are recognised by
// type; a record type describes itself:
//
//   struct Right {
//     std::string Key;
//     int64_t Value = 0;
//     static constexpr std::string_view kTypeName = "Right";
//     static constexpr auto Fields() {
//       return std::tuple{web::Field{"Key", &Right::Key}, web::Field{"Value", &Right::Value}};
//     }
//   };
//
// Field names are Go's exported field names (gob and XML use them, JSON too
// unless a JSON key is given).
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace web {

template <typename S, typename M>
struct Field {
  std::string_view name;
  M S::*member;
  std::string_view json = {};  // JSON key when it differs from the name

  std::string_view jsonKey() const { return json.empty() ? name : json; }
};
template <typename S, typename M>
Field(std::string_view, M S::*) -> Field<S, M>;
template <typename S, typename M>
Field(std::string_view, M S::*, std::string_view) -> Field<S, M>;

using Bytes = std::vector<uint8_t>;

template <typename T>
concept Boolean = std::same_as<T, bool>;
template <typename T>
concept SignedInt = std::signed_integral<T> && !std::same_as<T, char>;
template <typename T>
concept UnsignedInt = std::unsigned_integral<T> && !std::same_as<T, bool>;
template <typename T>
concept Floating = std::floating_point<T>;
template <typename T>
concept Text = std::same_as<T, std::string>;
template <typename T>
concept ByteSlice = std::same_as<T, Bytes>;
template <typename T>
concept RawJSON = std::same_as<T, nlohmann::json>;

template <typename T>
struct isVector : std::false_type {};
template <typename E, typename A>
struct isVector<std::vector<E, A>> : std::true_type {};
template <typename T>
concept Slice = isVector<T>::value && !ByteSlice<T>;

template <typename T>
struct isMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct isMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct isMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <typename T>
concept Map = isMap<T>::value;

// Go's pointers: a value that may be absent.
template <typename T>
struct isNullable : std::false_type {};
template <typename E>
struct isNullable<std::optional<E>> : std::true_type {};
template <typename E>
struct isNullable<std::unique_ptr<E>> : std::true_type {};
template <typename E>
struct isNullable<std::shared_ptr<E>> : std::true_type {};
template <typename T>
concept Nullable = isNullable<T>::value;

template <typename T>
concept Struct = requires {
  T::Fields();
  { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept Encodable = Boolean<T> || SignedInt<T> || UnsignedInt<T> || Floating<T> || Text<T> ||
                    ByteSlice<T> || RawJSON<T> || Slice<T> || Map<T> || Nullable<T> || Struct<T>;

// The element type behind a Nullable.
template <typename T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T&>())>;

// Makes a Nullable hold a (default) value and returns it.
template <Nullable T>
Pointee<T>& MakePresent(T& v) {
  if (!v) {
    if constexpr (requires { v.emplace(); }) v.emplace();
    else if constexpr (std::is_same_v<T, std::unique_ptr<Pointee<T>>>) v = std::make_unique<Pointee<T>>();
    else v = std::make_shared<Pointee<T>>();
  }
  return *v;
}

// Go's name of the type: "int64", "[]Right", "map[string]int32", "*string".
template <typename T>
std::string GoName() {
  if constexpr (Boolean<T>) return "bool";
  else if constexpr (SignedInt<T>) return "int" + std::to_string(sizeof(T) * 8);
  else if constexpr (UnsignedInt<T>) return "uint" + std::to_string(sizeof(T) * 8);
  else if constexpr (std::same_as<T, float>) return "float32";
  else if constexpr (Floating<T>) return "float64";
  else if constexpr (Text<T>) return "string";
  else if constexpr (ByteSlice<T>) return "[]uint8";
  else if constexpr (RawJSON<T>) return "interface {}";
  else if constexpr (Slice<T>) return "[]" + GoName<typename T::value_type>();
  else if constexpr (Map<T>) return "map[" + GoName<typename T::key_type>() + "]" + GoName<typename T::mapped_type>();
  else if constexpr (Nullable<T>) return "*" + GoName<Pointee<T>>();
  else if constexpr (Struct<T>) return std::string(T::kTypeName);
  else return "unknown";
}

// Calls f(field) for every field of a record type.
template <Struct T, typename F>
constexpr void ForEachField(F&& f) {
  std::apply([&](const auto&... field) { (f(field), ...); }, T::Fields());
}

}  // namespace web
