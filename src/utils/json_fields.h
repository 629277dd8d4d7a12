// Filling records from JSON objects by the rules the tool's JSON files are
// read with: a member fills the field whose key it names exactly, or else,
// when no key of the record is named exactly like it, a field whose key it
// names without regard to ASCII case; unknown members are ignored; a null
// member leaves its field as it is; a value of the wrong kind is an error
// that names the field ("json: cannot unmarshal string into Go struct field
// AppConfig.App.appID of type uint64").
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "utils/json_file.h"

namespace utils {

// The error for a value of the wrong kind at `path` ("Type.key.key").
base::Error JsonTypeError(const Json& value, std::string_view path, std::string_view type);

class JsonFields {
 public:
  // `value` must be an object or null (null has no members); `path` names
  // where it sits and `type` its record type, for messages; `keys` are all
  // of the record's keys.
  JsonFields(const Json& value, std::string path, std::string_view type, std::vector<std::string_view> keys);

  // Set when `value` was neither an object nor null.
  const base::Error& error() const { return error_; }

  // The member that fills `key`, or nullptr when it is absent or null.
  const Json* Find(std::string_view key) const;
  // The path of a field, for nested records and messages.
  std::string Path(std::string_view key) const { return path_ + "." + std::string(key); }

  // Decodes one field; an absent or null member leaves `out` unchanged.
  base::Error Get(std::string_view key, std::string& out) const;
  base::Error Get(std::string_view key, bool& out) const;
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  base::Error Get(std::string_view key, T& out) const {
    const Json* v = Find(key);
    if (!v) return {};
    if constexpr (std::is_signed_v<T>) {
      int64_t wide = 0;
      if (!SignedOf(*v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), wide))
        return JsonTypeError(*v, Path(key), TypeName<T>());
      out = static_cast<T>(wide);
    } else {
      uint64_t wide = 0;
      if (!UnsignedOf(*v, std::numeric_limits<T>::max(), wide)) return JsonTypeError(*v, Path(key), TypeName<T>());
      out = static_cast<T>(wide);
    }
    return {};
  }

 private:
  template <typename T>
  static constexpr std::string_view TypeName() {
    if constexpr (std::is_signed_v<T>) return sizeof(T) == 8 ? "int64" : sizeof(T) == 4 ? "int32" : "int16";
    else return sizeof(T) == 8 ? "uint64" : sizeof(T) == 4 ? "uint32" : "uint16";
  }
  // Whole numbers in range only; a number written with a fraction or an
  // exponent is refused, as Go refuses it for an integer field.
  static bool SignedOf(const Json& v, int64_t min, int64_t max, int64_t& out);
  static bool UnsignedOf(const Json& v, uint64_t max, uint64_t& out);

  const Json* object_ = nullptr;
  std::string path_;
  std::vector<std::string_view> keys_;
  base::Error error_;
};

}  // namespace utils
