// XML in the manner of Go's encoding/xml, driven by the static descriptions
// of reflect.h. A record is an element named after its type (or its field)
// holding one element per field; a vector repeats its element; scalars are
// text; absent optionals are left out; maps cannot be written. Decoding
// reads the root element and matches child elements to fields by name,
// appending to vectors and parsing scalar text as Go does (numbers and
// booleans with surrounding space trimmed).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "web/gofloat.h"
#include "web/parse.h"
#include "web/reflect.h"

namespace web::xml {

// Appends s with Go's escaping of text and attribute values.
void AppendEscaped(std::string& out, std::string_view s);

// A parsed element: its local name, direct text and child elements.
struct Element {
  std::string name;
  std::string text;
  std::vector<std::unique_ptr<Element>> children;
};

// Parses the first element of a document.
base::Result<std::unique_ptr<Element>> Parse(std::string_view data);

namespace detail {

template <typename T>
base::Error marshal(std::string& out, const T& v, std::string_view name);

template <typename T>
base::Error marshal(std::string& out, const T& v, std::string_view name) {
  if constexpr (Nullable<T>) {
    if (!v) return {};
    return marshal(out, *v, name);
  } else if constexpr (Slice<T>) {
    for (const auto& e : v) {
      if (base::Error err = marshal(out, e, name)) return err;
    }
    return {};
  } else if constexpr (Map<T> || RawJSON<T>) {
    return base::Errorf("xml: unsupported type: {}", GoName<T>());
  } else {
    out += '<';
    out += name;
    out += '>';
    if constexpr (Boolean<T>) {
      out += v ? "true" : "false";
    } else if constexpr (SignedInt<T> || UnsignedInt<T>) {
      out += std::to_string(v);
    } else if constexpr (Floating<T>) {
      AppendFloat(out, v, 'g', sizeof(T) == 4 ? 32 : 64);
    } else if constexpr (Text<T>) {
      AppendEscaped(out, v);
    } else if constexpr (ByteSlice<T>) {
      AppendEscaped(out, std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
    } else if constexpr (Struct<T>) {
      base::Error err;
      ForEachField<T>([&](const auto& f) {
        if (!err) err = marshal(out, v.*(f.member), f.name);
      });
      if (err) return err;
    } else {
      static_assert(Encodable<T>, "type cannot be written as XML");
    }
    out += "</";
    out += name;
    out += '>';
    return {};
  }
}

// The element name of a top-level value: its type's name.
template <typename T>
std::string rootName() {
  if constexpr (Nullable<T>) return rootName<Pointee<T>>();
  else if constexpr (Slice<T>) return rootName<typename T::value_type>();
  else return GoName<T>();
}

std::string_view trimSpace(std::string_view s);

template <typename T>
base::Error unmarshal(const Element& e, T& v) {
  if constexpr (Nullable<T>) {
    return unmarshal(e, MakePresent(v));
  } else if constexpr (Slice<T>) {
    v.emplace_back();
    return unmarshal(e, v.back());
  } else if constexpr (Text<T>) {
    v = e.text;
  } else if constexpr (ByteSlice<T>) {
    v.assign(e.text.begin(), e.text.end());
  } else if constexpr (Boolean<T> || SignedInt<T> || UnsignedInt<T> || Floating<T>) {
    std::string_view text = trimSpace(e.text);
    if (text.empty()) {
      v = T{};
      return {};
    }
    auto r = ParseAs<T>(text);
    if (!r) return r.error();
    v = *r;
  } else if constexpr (Struct<T>) {
    base::Error first;
    for (const auto& child : e.children) {
      ForEachField<T>([&](const auto& f) {
        if (first || f.name != child->name) return;
        first = unmarshal(*child, v.*(f.member));
      });
      if (first) return first;
    }
  } else {
    return base::Errorf("unknown type {}", GoName<T>());
  }
  return {};
}

}  // namespace detail

// Appends the XML of v.
template <typename T>
base::Error Append(std::string& out, const T& v) {
  if constexpr (ByteSlice<T>) {
    return base::Error("xml: unsupported type: []uint8");
  } else {
    size_t mark = out.size();
    base::Error err = detail::marshal(out, v, detail::rootName<T>());
    if (err) out.resize(mark);
    return err;
  }
}

// Decodes the first element of data into target.
template <typename T>
base::Error Decode(std::string_view data, T& target) {
  auto root = Parse(data);
  if (!root) return root.error();
  return detail::unmarshal(**root, target);
}

}  // namespace web::xml
