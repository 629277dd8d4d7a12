// JSON in the manner of Go's encoding/json, driven by the static
// descriptions of reflect.h: records become objects with their fields in
// order, maps objects with sorted keys, byte slices base64 text, absent
// optionals null. Text is escaped as Go's encoder does (including <, > and
// &). Decoding matches object keys to fields exactly first, then ignoring
// letter case, skips unknown keys and reports the first mismatch with Go's
// message while filling in everything else.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "web/gofloat.h"
#include "web/reflect.h"

namespace web::json {

// Appends s as a JSON string.
void AppendString(std::string& out, std::string_view s);
void AppendBase64(std::string& out, const Bytes& b);
bool DecodeBase64(std::string_view s, Bytes& out, size_t& badAt);

// Parses one JSON document; the error message follows Go's where it can.
base::Error Parse(std::string_view data, nlohmann::json& out);

namespace detail {

template <typename T>
base::Error append(std::string& out, const T& v);

template <typename K>
std::string keyText(const K& k) {
  if constexpr (Text<K>) return k;
  else if constexpr (SignedInt<K> || UnsignedInt<K>) return std::to_string(k);
  else static_assert(Text<K>, "JSON object keys must be text or integers");
}

template <typename T>
base::Error append(std::string& out, const T& v) {
  if constexpr (Boolean<T>) {
    out += v ? "true" : "false";
  } else if constexpr (SignedInt<T> || UnsignedInt<T>) {
    out += std::to_string(v);
  } else if constexpr (Floating<T>) {
    if (!std::isfinite(v)) {
      std::string text;
      AppendFloat(text, v, 'g', sizeof(T) == 4 ? 32 : 64);
      return base::Errorf("json: unsupported value: {}", text);
    }
    AppendJSONFloat(out, v, sizeof(T) == 4 ? 32 : 64);
  } else if constexpr (Text<T>) {
    AppendString(out, v);
  } else if constexpr (ByteSlice<T>) {
    AppendBase64(out, v);
  } else if constexpr (RawJSON<T>) {
    out += v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else if constexpr (Nullable<T>) {
    if (!v) out += "null";
    else return append(out, *v);
  } else if constexpr (Slice<T>) {
    out += '[';
    bool first = true;
    for (const auto& e : v) {
      if (!first) out += ',';
      first = false;
      if (base::Error err = append(out, e)) return err;
    }
    out += ']';
  } else if constexpr (Map<T>) {
    std::vector<std::pair<std::string, const typename T::mapped_type*>> entries;
    entries.reserve(v.size());
    for (const auto& [k, val] : v) entries.emplace_back(keyText(k), &val);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    out += '{';
    bool first = true;
    for (const auto& [k, val] : entries) {
      if (!first) out += ',';
      first = false;
      AppendString(out, k);
      out += ':';
      if (base::Error err = append(out, *val)) return err;
    }
    out += '}';
  } else if constexpr (Struct<T>) {
    out += '{';
    bool first = true;
    base::Error err;
    ForEachField<T>([&](const auto& f) {
      if (err) return;
      if (!first) out += ',';
      first = false;
      AppendString(out, f.jsonKey());
      out += ':';
      err = append(out, v.*(f.member));
    });
    if (err) return err;
    out += '}';
  } else {
    static_assert(Encodable<T>, "type cannot be encoded as JSON");
  }
  return {};
}

// Decoding state: the first error and where it happened.
struct State {
  base::Error first;
  std::string_view structName;
  std::string field;

  void mismatch(std::string_view what, const std::string& type) {
    if (first) return;
    if (structName.empty()) {
      first = base::Errorf("json: cannot unmarshal {} into Go value of type {}", what, type);
    } else {
      first = base::Errorf("json: cannot unmarshal {} into Go struct field {}.{} of type {}", what,
                           structName, field, type);
    }
  }
};

std::string_view kindName(const nlohmann::json& j);
bool equalFold(std::string_view a, std::string_view b);

template <typename T>
void decode(const nlohmann::json& j, T& v, State& st) {
  if (j.is_null()) {
    // null leaves values alone and clears optionals, as in Go.
    if constexpr (Nullable<T>) v = T{};
    else if constexpr (RawJSON<T>) v = j;
    return;
  }
  if constexpr (Boolean<T>) {
    if (!j.is_boolean()) return st.mismatch(kindName(j), GoName<T>());
    v = j.get<bool>();
  } else if constexpr (SignedInt<T> || UnsignedInt<T>) {
    if (!j.is_number()) return st.mismatch(kindName(j), GoName<T>());
    bool fits = false;
    if (j.is_number_unsigned()) {
      uint64_t u = j.get<uint64_t>();
      fits = u <= static_cast<uint64_t>(std::numeric_limits<T>::max());
      if (fits) v = static_cast<T>(u);
    } else if (j.is_number_integer()) {
      int64_t i = j.get<int64_t>();
      if constexpr (SignedInt<T>) {
        fits = i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max();
      } else {
        fits = i >= 0 && static_cast<uint64_t>(i) <= std::numeric_limits<T>::max();
      }
      if (fits) v = static_cast<T>(i);
    }
    if (!fits) st.mismatch("number " + j.dump(), GoName<T>());
  } else if constexpr (Floating<T>) {
    if (!j.is_number()) return st.mismatch(kindName(j), GoName<T>());
    double d = j.get<double>();
    if (sizeof(T) == 4 && std::fabs(d) > std::numeric_limits<float>::max()) {
      return st.mismatch("number " + j.dump(), GoName<T>());
    }
    v = static_cast<T>(d);
  } else if constexpr (Text<T>) {
    if (!j.is_string()) return st.mismatch(kindName(j), GoName<T>());
    v = j.get_ref<const std::string&>();
  } else if constexpr (ByteSlice<T>) {
    if (!j.is_string()) return st.mismatch(kindName(j), GoName<T>());
    size_t badAt = 0;
    if (!DecodeBase64(j.get_ref<const std::string&>(), v, badAt) && !st.first) {
      st.first = base::Errorf("illegal base64 data at input byte {}", badAt);
    }
  } else if constexpr (RawJSON<T>) {
    v = j;
  } else if constexpr (Nullable<T>) {
    decode(j, MakePresent(v), st);
  } else if constexpr (Slice<T>) {
    if (!j.is_array()) return st.mismatch(kindName(j), GoName<T>());
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) decode(j[i], v[i], st);
  } else if constexpr (Map<T>) {
    if (!j.is_object()) return st.mismatch(kindName(j), GoName<T>());
    using K = typename T::key_type;
    for (const auto& [key, item] : j.items()) {
      K k{};
      if constexpr (Text<K>) {
        k = key;
      } else {
        nlohmann::json number = nlohmann::json::parse(key, nullptr, false);
        if (!number.is_number_integer()) {
          st.mismatch("number " + key, GoName<K>());
          continue;
        }
        decode(number, k, st);
      }
      decode(item, v[k], st);
    }
  } else if constexpr (Struct<T>) {
    if (!j.is_object()) return st.mismatch(kindName(j), GoName<T>());
    for (const auto& entry : j.items()) {
      // Named references, not a structured binding: clang before 16 cannot
      // capture those in the lambda below.
      const auto& key = entry.key();
      const auto& item = entry.value();
      bool done = false;
      // An exact key wins over one that differs only in letter case.
      for (int pass = 0; pass < 2 && !done; ++pass) {
        ForEachField<T>([&](const auto& f) {
          if (done) return;
          bool match = pass == 0 ? f.jsonKey() == key : equalFold(f.jsonKey(), key);
          if (!match) return;
          done = true;
          State inner{st.first, T::kTypeName, std::string(f.jsonKey())};
          if (!st.structName.empty()) inner.field = st.field + "." + inner.field, inner.structName = st.structName;
          decode(item, v.*(f.member), inner);
          if (!st.first) st.first = inner.first;
        });
      }
    }
  } else {
    static_assert(Encodable<T>, "type cannot be decoded from JSON");
  }
}

}  // namespace detail

// Appends the JSON text of v (no line feed).
template <typename T>
base::Error Append(std::string& out, const T& v) {
  size_t mark = out.size();
  base::Error err = detail::append(out, v);
  if (err) out.resize(mark);
  return err;
}

// Decodes one JSON document into target.
template <typename T>
base::Error Decode(std::string_view data, T& target) {
  nlohmann::json j;
  if (base::Error err = Parse(data, j)) return err;
  detail::State st;
  detail::decode(j, target, st);
  return st.first;
}

}  // namespace web::json
