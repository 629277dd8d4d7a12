// The gob stream format of Go's encoding/gob, driven by the static
// descriptions of reflect.h. A stream is a sequence of messages, each an
// unsigned length and then a type id: a negative id introduces the
// definition of a type (slice, map or record, as a wireType value), a
// positive one carries a value of that type. Integers use gob's compact
// forms, records send only their non-zero fields as (field delta, value)
// pairs ended by 0, and a top-level value that is not a record is sent as
// a delta 0 followed by the value. Decoding reads the definitions, then
// decodes the first value into the target, matching record fields by name
// and skipping fields the target lacks, as Go does.
//
// A stream comes from a client: no size it announces is taken on trust.
// Lengths and counts must be backed by the bytes that follow, values nest
// at most kMaxDepth deep, a stream defines at most kMaxTypes types with
// kMaxFields record fields in all, and slices grow with the elements that
// arrive. The Go framework's gob check refuses the same streams; both read
// framework/web/testdata/gob_hostile.tsv.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "web/reflect.h"

namespace web::gob {

namespace detail {

// Predefined type ids of the format; those a stream defines start at
// kFirstUserType.
enum : int { tBool = 1, tInt = 2, tUint = 3, tFloat = 4, tBytes = 5, tString = 6, tComplex = 7, tInterface = 8 };
constexpr int64_t kFirstUserType = 64;

void putUint(std::string& b, uint64_t x);
void putInt(std::string& b, int64_t x);
void putFloat(std::string& b, double f);
void putBytes(std::string& b, std::string_view s);

// Type definitions of one encoded stream, in the order they must be sent.
class Registry {
 public:
  int find(const void* tag) const;
  int assign(const void* tag);
  void defineSlice(int id, std::string_view name, int elem);
  void defineMap(int id, std::string_view name, int key, int elem);
  void defineStruct(int id, std::string_view name, const std::vector<std::pair<std::string_view, int>>& fields);
  const std::string& messages() const { return out_; }

 private:
  void emit(int id, const std::string& wireType);
  std::vector<std::pair<const void*, int>> ids_;
  int next_ = 65;
  std::string out_;
};

template <typename T>
const void* typeTag() {
  static const char tag = 0;
  return &tag;
}

template <Struct T, typename F>
using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*(std::declval<F>().member))>;

template <typename T>
int typeId(Registry& reg) {
  if constexpr (Nullable<T>) return typeId<Pointee<T>>(reg);
  else if constexpr (Boolean<T>) return tBool;
  else if constexpr (SignedInt<T>) return tInt;
  else if constexpr (UnsignedInt<T>) return tUint;
  else if constexpr (Floating<T>) return tFloat;
  else if constexpr (ByteSlice<T>) return tBytes;
  else if constexpr (Text<T>) return tString;
  else if constexpr (Slice<T> || Map<T> || Struct<T>) {
    if (int id = reg.find(typeTag<T>())) return id;
    int id = reg.assign(typeTag<T>());  // before the parts, so recursive types end
    if constexpr (Slice<T>) {
      reg.defineSlice(id, GoName<T>(), typeId<typename T::value_type>(reg));
    } else if constexpr (Map<T>) {
      int key = typeId<typename T::key_type>(reg);
      reg.defineMap(id, GoName<T>(), key, typeId<typename T::mapped_type>(reg));
    } else {
      std::vector<std::pair<std::string_view, int>> fields;
      ForEachField<T>([&](const auto& f) {
        fields.emplace_back(f.name, typeId<MemberType<T, decltype(f)>>(reg));
      });
      reg.defineStruct(id, T::kTypeName, fields);
    }
    return id;
  } else {
    static_assert(Encodable<T> && !RawJSON<T>, "type cannot be sent as gob");
    return 0;
  }
}

template <typename T>
bool isZero(const T& v) {
  if constexpr (Nullable<T>) return !v;
  else if constexpr (Boolean<T> || SignedInt<T> || UnsignedInt<T> || Floating<T>) return v == 0;
  else if constexpr (Text<T> || ByteSlice<T> || Slice<T> || Map<T>) return v.empty();
  else return false;  // records are always sent
}

template <typename T>
base::Error encodeValue(std::string& b, const T& v);

template <Struct T>
base::Error encodeStruct(std::string& b, const T& v) {
  int last = -1;
  int i = 0;
  base::Error err;
  ForEachField<T>([&](const auto& f) {
    const auto& field = v.*(f.member);
    if (!err && !isZero(field)) {
      putUint(b, static_cast<uint64_t>(i - last));
      last = i;
      err = encodeValue(b, field);
    }
    ++i;
  });
  putUint(b, 0);
  return err;
}

template <typename T>
base::Error encodeValue(std::string& b, const T& v) {
  if constexpr (Nullable<T>) {
    if (!v) return base::Errorf("gob: encodeArray: nil element");
    return encodeValue(b, *v);
  } else if constexpr (Boolean<T>) {
    putUint(b, v ? 1 : 0);
  } else if constexpr (SignedInt<T>) {
    putInt(b, v);
  } else if constexpr (UnsignedInt<T>) {
    putUint(b, v);
  } else if constexpr (Floating<T>) {
    putFloat(b, v);
  } else if constexpr (Text<T>) {
    putBytes(b, v);
  } else if constexpr (ByteSlice<T>) {
    putBytes(b, std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
  } else if constexpr (Slice<T>) {
    putUint(b, v.size());
    for (const auto& e : v) {
      if (base::Error err = encodeValue(b, e)) return err;
    }
  } else if constexpr (Map<T>) {
    putUint(b, v.size());
    for (const auto& [k, e] : v) {
      if (base::Error err = encodeValue(b, k)) return err;
      if (base::Error err = encodeValue(b, e)) return err;
    }
  } else if constexpr (Struct<T>) {
    return encodeStruct(b, v);
  }
  return {};
}

// A type definition received from the peer.
struct WireType {
  enum Kind { kSlice, kArray, kStruct, kMap } kind = kStruct;
  std::string name;
  int elem = 0;
  int key = 0;
  std::vector<std::pair<std::string, int>> fields;
};

using Types = std::map<int, WireType>;

// Reads the primitives of one message and remembers the first problem.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  uint64_t getUint();
  int64_t getInt();
  // A type id: Go keeps them in 32 bits.
  int getTypeId();
  double getFloat();
  std::string_view getBytes();
  size_t remaining() const { return data_.size() - pos_; }
  bool failed() const { return static_cast<bool>(err_); }
  const base::Error& error() const { return err_; }
  void fail(base::Error e) {
    if (!err_) err_ = std::move(e);
  }

 private:
  std::string_view data_;
  size_t pos_ = 0;
  base::Error err_;
};

// Reads messages up to the first value; returns its type id and payload.
base::Error readStream(std::string_view data, Types& types, int& id, std::string_view& payload);
// Skips one value of wire type id.
void skip(Reader& r, int id, const Types& types, int depth);
// Gob's name of a wire type, for mismatch messages.
std::string remoteName(int id, const Types& types);
const WireType* find(const Types& types, int id, WireType::Kind kind);

constexpr int kMaxDepth = 100;
// Definitions cost several times the bytes they come in.
constexpr size_t kMaxTypes = 1000;
constexpr size_t kMaxFields = 10000;

template <typename T>
void mismatch(Reader& r, int id, const Types& types) {
  r.fail(base::Errorf("gob: decoding into local type {}, received remote type {}", GoName<T>(),
                      remoteName(id, types)));
}

template <typename T>
void decodeValue(Reader& r, int id, const Types& types, T& v, int depth);

template <Struct T>
void decodeStruct(Reader& r, int id, const Types& types, T& v, int depth) {
  const WireType* wt = find(types, id, WireType::kStruct);
  if (!wt) return mismatch<T>(r, id, types);
  int64_t field = -1;
  while (!r.failed()) {
    uint64_t delta = r.getUint();
    if (r.failed() || delta == 0) return;
    if (delta > wt->fields.size() || field + static_cast<int64_t>(delta) >= static_cast<int64_t>(wt->fields.size())) {
      return r.fail(base::Error("gob: decode: corrupted data: field number out of range"));
    }
    field += static_cast<int64_t>(delta);
    // Named references, not a structured binding: clang before 16 cannot
    // capture those in the lambda below.
    const std::string& name = wt->fields[static_cast<size_t>(field)].first;
    const int fieldId = wt->fields[static_cast<size_t>(field)].second;
    bool matched = false;
    ForEachField<T>([&](const auto& f) {
      if (matched || f.name != name) return;
      matched = true;
      decodeValue(r, fieldId, types, v.*(f.member), depth + 1);
    });
    if (!matched) skip(r, fieldId, types, depth + 1);
  }
}

template <typename T>
void decodeValue(Reader& r, int id, const Types& types, T& v, int depth) {
  if (r.failed()) return;
  if (depth > kMaxDepth) return r.fail(base::Error("gob: exceeded max recursion depth"));
  if constexpr (Nullable<T>) {
    decodeValue(r, id, types, MakePresent(v), depth);
  } else if constexpr (Boolean<T>) {
    if (id != tBool) return mismatch<T>(r, id, types);
    v = r.getUint() != 0;
  } else if constexpr (SignedInt<T>) {
    if (id != tInt) return mismatch<T>(r, id, types);
    int64_t x = r.getInt();
    if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max()) {
      return r.fail(base::Errorf("gob: value out of range: {} for {}", x, GoName<T>()));
    }
    v = static_cast<T>(x);
  } else if constexpr (UnsignedInt<T>) {
    if (id != tUint) return mismatch<T>(r, id, types);
    uint64_t x = r.getUint();
    if (x > std::numeric_limits<T>::max()) {
      return r.fail(base::Errorf("gob: value out of range: {} for {}", x, GoName<T>()));
    }
    v = static_cast<T>(x);
  } else if constexpr (Floating<T>) {
    if (id != tFloat) return mismatch<T>(r, id, types);
    double x = r.getFloat();
    if (sizeof(T) == 4 && std::isfinite(x) && std::fabs(x) > std::numeric_limits<float>::max()) {
      return r.fail(base::Errorf("gob: value out of range: {} for float32", x));
    }
    v = static_cast<T>(x);
  } else if constexpr (Text<T>) {
    if (id != tString && id != tBytes) return mismatch<T>(r, id, types);
    v = std::string(r.getBytes());
  } else if constexpr (ByteSlice<T>) {
    if (id != tBytes && id != tString) return mismatch<T>(r, id, types);
    std::string_view b = r.getBytes();
    v.assign(b.begin(), b.end());
  } else if constexpr (Slice<T>) {
    const WireType* wt = find(types, id, WireType::kSlice);
    if (!wt) wt = find(types, id, WireType::kArray);
    if (!wt) return mismatch<T>(r, id, types);
    uint64_t n = r.getUint();
    if (n > r.remaining()) return r.fail(base::Error("gob: decode: corrupted data: slice length too large"));
    // Grown element by element: each takes a byte at least, but may stand
    // for far more memory than that, and the count is only announced.
    v.clear();
    for (uint64_t i = 0; i < n && !r.failed(); ++i) decodeValue(r, wt->elem, types, v.emplace_back(), depth + 1);
  } else if constexpr (Map<T>) {
    const WireType* wt = find(types, id, WireType::kMap);
    if (!wt) return mismatch<T>(r, id, types);
    uint64_t n = r.getUint();
    if (n > r.remaining()) return r.fail(base::Error("gob: decode: corrupted data: map length too large"));
    for (uint64_t i = 0; i < n && !r.failed(); ++i) {
      typename T::key_type k{};
      decodeValue(r, wt->key, types, k, depth + 1);
      decodeValue(r, wt->elem, types, v[k], depth + 1);
    }
  } else if constexpr (Struct<T>) {
    decodeStruct(r, id, types, v, depth);
  } else {
    static_assert(Encodable<T> && !RawJSON<T>, "type cannot be received as gob");
  }
}

template <typename T>
struct Deref {
  using type = T;
};
template <Nullable T>
struct Deref<T> {
  using type = typename Deref<Pointee<T>>::type;
};

}  // namespace detail

// Appends a whole gob stream (type definitions and one value) holding v.
template <typename T>
base::Error Append(std::string& out, const T& v) {
  if constexpr (Nullable<T>) {
    if (!v) return base::Errorf("gob: cannot encode nil pointer of type {}", GoName<T>());
    return Append(out, *v);
  } else {
    detail::Registry reg;
    int id = detail::typeId<T>(reg);
    std::string body;
    detail::putInt(body, id);
    base::Error err;
    if constexpr (Struct<T>) {
      err = detail::encodeStruct(body, v);
    } else {
      detail::putUint(body, 0);  // a value outside a record sits in field 0
      err = detail::encodeValue(body, v);
    }
    if (err) return err;
    out += reg.messages();
    detail::putUint(out, body.size());
    out += body;
    return {};
  }
}

// Decodes the first value of a gob stream into target.
template <typename T>
base::Error Decode(std::string_view data, T& target) {
  detail::Types types;
  int id = 0;
  std::string_view payload;
  if (base::Error err = detail::readStream(data, types, id, payload)) return err;
  detail::Reader r(payload);
  using Plain = typename detail::Deref<T>::type;
  if constexpr (Struct<Plain>) {
    detail::decodeValue(r, id, types, target, 0);
  } else {
    if (r.getUint() != 0 && !r.failed()) return base::Error("gob: decode: corrupted data: non-zero delta for singleton");
    detail::decodeValue(r, id, types, target, 0);
  }
  return r.error();
}

}  // namespace web::gob
