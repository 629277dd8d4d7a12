/*
 * Encodes and decodes the primitives of a gob stream, builds type definitions, and walks received
 * messages without knowing the C++ target type. When sending, Registry hands out ids and collects
 * definition messages in one buffer, to go ahead of the value. When receiving, readStream files
 * definitions in a Types map until a value message arrives, and skip uses that map to step over a
 * value. Reader keeps its first error and returns zeros or empty views from then on, so loops test
 * failed() before they trust a result.
 */
#include "web/gob.h"

#include <bit>
#include <cstring>
#include <limits>

namespace web::gob::detail {

// Values below 128 take one byte. Larger ones take a byte holding 256 minus the byte count, then
// the value big-endian without leading zeros: 300 is 0x012C, so n is 2 and the bytes are FE 01 2C.
void putUint(std::string& b, uint64_t x) {
  if (x < 128) {
    b += static_cast<char>(x);
    return;
  }
  char buf[9];
  int n = 0;
  for (uint64_t v = x; v > 0; v >>= 8) ++n;
  for (int i = 0; i < n; ++i) buf[n - i] = static_cast<char>(x >> (8 * i));
  buf[0] = static_cast<char>(256 - n);
  b.append(buf, static_cast<size_t>(n) + 1);
}

// The sign goes into bit 0 and a negative value is complemented first, so small magnitudes stay
// short: 3 becomes 6 and -3 becomes 5.
void putInt(std::string& b, int64_t x) {
  uint64_t u = x < 0 ? (~static_cast<uint64_t>(x) << 1) | 1 : static_cast<uint64_t>(x) << 1;
  putUint(b, u);
}

// The byte swap moves the low mantissa bytes, often zero, to the top, where putUint drops them:
// 1.0 is 0x3FF0000000000000, swaps to 0xF03F and takes three bytes.
void putFloat(std::string& b, double f) {
  uint64_t bits = std::bit_cast<uint64_t>(f);
  putUint(b, __builtin_bswap64(bits));
}

void putBytes(std::string& b, std::string_view s) {
  putUint(b, s.size());
  b += s;
}

// A linear search over the types seen so far. 0 can mean not found because ids are handed out from
// 65 up.
int Registry::find(const void* tag) const {
  for (const auto& [t, id] : ids_) {
    if (t == tag) return id;
  }
  return 0;
}

int Registry::assign(const void* tag) {
  ids_.emplace_back(tag, next_);
  return next_++;
}

namespace {

// CommonType{Name, Id} as a nested record.
void commonType(std::string& b, std::string_view name, int id) {
  putUint(b, 1);  // field 1 of the enclosing type: the common part
  int last = 0;
  if (!name.empty()) {
    putUint(b, 1);
    putBytes(b, name);
    last = 1;
  }
  // Fields are numbered by their distance from the last one sent: after a name the id is 1 further
  // on, without it 2.
  putUint(b, static_cast<uint64_t>(2 - last));
  putInt(b, id);
  putUint(b, 0);
}

}  // namespace

// For an unnamed slice of int with id 65, w is 02 01 02 FF 82 00 01 04 00 00. The last two zeros
// end the slice type and then the enclosing wire type; commonType has already closed its own
// record.
void Registry::defineSlice(int id, std::string_view name, int elem) {
  std::string w;
  putUint(w, 2);  // wireType.SliceT
  commonType(w, name, id);
  putUint(w, 1);  // sliceType.Elem
  putInt(w, elem);
  putUint(w, 0);
  putUint(w, 0);
  emit(id, w);
}

void Registry::defineMap(int id, std::string_view name, int key, int elem) {
  std::string w;
  putUint(w, 4);  // wireType.MapT
  commonType(w, name, id);
  putUint(w, 1);  // mapType.Key
  putInt(w, key);
  putUint(w, 1);  // mapType.Elem
  putInt(w, elem);
  putUint(w, 0);
  putUint(w, 0);
  emit(id, w);
}

void Registry::defineStruct(int id, std::string_view name,
                            const std::vector<std::pair<std::string_view, int>>& fields) {
  std::string w;
  putUint(w, 3);  // wireType.StructT
  commonType(w, name, id);
  if (!fields.empty()) {
    putUint(w, 1);  // structType.Field
    putUint(w, fields.size());
    for (const auto& [fieldName, fieldId] : fields) {
      putUint(w, 1);
      putBytes(w, fieldName);
      putUint(w, 1);
      putInt(w, fieldId);
      putUint(w, 0);
    }
  }
  putUint(w, 0);
  putUint(w, 0);
  emit(id, w);
}

// The negated id marks the message as a definition. The length in front covers id and body, so msg
// is completed before out_ grows.
void Registry::emit(int id, const std::string& wireType) {
  std::string msg;
  putInt(msg, -id);
  msg += wireType;
  putUint(out_, msg.size());
  out_ += msg;
}

// Reverses putUint. After an error it returns 0 without moving on, and 0 is also a valid value, so
// a caller must ask failed() to tell them apart.
uint64_t Reader::getUint() {
  if (err_) return 0;
  if (pos_ >= data_.size()) {
    fail(base::Error("unexpected EOF"));
    return 0;
  }
  auto b = static_cast<uint8_t>(data_[pos_++]);
  if (b < 128) return b;
  int n = 256 - b;
  if (n > 8) {
    fail(base::Error("gob: encoded unsigned integer out of range"));
    return 0;
  }
  if (remaining() < static_cast<size_t>(n)) {
    fail(base::Error("unexpected EOF"));
    return 0;
  }
  uint64_t x = 0;
  for (int i = 0; i < n; ++i) x = x << 8 | static_cast<uint8_t>(data_[pos_++]);
  return x;
}

int64_t Reader::getInt() {
  uint64_t u = getUint();
  // Bit 0 set means complemented: 5 shifts to 2, and ~2 is -3.
  if (u & 1) return static_cast<int64_t>(~(u >> 1));
  return static_cast<int64_t>(u >> 1);
}

int Reader::getTypeId() {
  int64_t id = getInt();
  if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
    fail(base::Errorf("gob: type id {} out of range", id));
    return 0;
  }
  return static_cast<int>(id);
}

double Reader::getFloat() { return std::bit_cast<double>(__builtin_bswap64(getUint())); }

std::string_view Reader::getBytes() {
  uint64_t n = getUint();
  if (err_) return {};
  // Compared in 64 bits before the cast to size_t, so a huge length cannot be cut down to one that
  // fits. The result points into the input.
  if (n > remaining()) {
    fail(base::Error("gob: decode: corrupted data: length exceeds input size"));
    return {};
  }
  std::string_view s = data_.substr(pos_, static_cast<size_t>(n));
  pos_ += static_cast<size_t>(n);
  return s;
}

// Returns null both for an id not in the map, as the predefined ones are, and for one of another
// kind. The pointer lasts as long as the entry in types.
const WireType* find(const Types& types, int id, WireType::Kind kind) {
  auto it = types.find(id);
  if (it == types.end() || it->second.kind != kind) return nullptr;
  return &it->second;
}

std::string remoteName(int id, const Types& types) {
  switch (id) {
    case tBool: return "bool";
    case tInt: return "int";
    case tUint: return "uint";
    case tFloat: return "float";
    case tBytes: return "[]byte";
    case tString: return "string";
    case tComplex: return "complex";
    case tInterface: return "interface";
  }
  auto it = types.find(id);
  if (it == types.end()) return "unknown type " + std::to_string(id);
  return it->second.name;
}

namespace {

// Reads CommonType and returns its name.
void readCommon(Reader& r, WireType& wt) {
  int64_t field = 0;
  for (;;) {
    uint64_t delta = r.getUint();
    if (r.failed() || delta == 0) return;
    field += static_cast<int64_t>(delta);
    if (field == 1) wt.name = std::string(r.getBytes());
    else if (field == 2) r.getInt();
    else return r.fail(base::Error("gob: bad data: unknown CommonType field"));
  }
}

// Reads a wireType value: which kind of type and its parts.
void readWireType(Reader& r, WireType& wt) {
  uint64_t kind = r.getUint();
  switch (kind) {
    case 1: wt.kind = WireType::kArray; break;
    case 2: wt.kind = WireType::kSlice; break;
    case 3: wt.kind = WireType::kStruct; break;
    case 4: wt.kind = WireType::kMap; break;
    default:
      if (!r.failed()) r.fail(base::Error("gob: type not supported: custom encoders"));
      return;
  }
  int64_t field = 0;
  while (!r.failed()) {
    uint64_t delta = r.getUint();
    if (r.failed() || delta == 0) break;
    field += static_cast<int64_t>(delta);
    if (field == 1) {
      readCommon(r, wt);
    } else if (wt.kind == WireType::kStruct && field == 2) {
      uint64_t n = r.getUint();
      // Each field description needs at least its closing 0 byte, so a count above the bytes left
      // cannot be met.
      if (n > r.remaining()) return r.fail(base::Error("gob: bad data: too many fields"));
      for (uint64_t i = 0; i < n && !r.failed(); ++i) {
        std::pair<std::string, int> f;
        int64_t ff = 0;
        for (;;) {
          uint64_t d = r.getUint();
          if (r.failed() || d == 0) break;
          ff += static_cast<int64_t>(d);
          if (ff == 1) f.first = std::string(r.getBytes());
          else if (ff == 2) f.second = r.getTypeId();
          else return r.fail(base::Error("gob: bad data: unknown fieldType field"));
        }
        wt.fields.push_back(std::move(f));
      }
    } else if ((wt.kind == WireType::kSlice || wt.kind == WireType::kArray) && field == 2) {
      wt.elem = r.getTypeId();
    } else if (wt.kind == WireType::kArray && field == 3) {
      r.getInt();  // the length; every array value carries its count too
    } else if (wt.kind == WireType::kMap && field == 2) {
      wt.key = r.getTypeId();
    } else if (wt.kind == WireType::kMap && field == 3) {
      wt.elem = r.getTypeId();
    } else {
      return r.fail(base::Error("gob: bad data: unknown type definition field"));
    }
  }
  r.getUint();  // end of wireType
}

}  // namespace

// payload is a view into data, which must outlive it. Empty data gives EOF, while a cut inside a
// message or an end after a definition gives unexpected EOF.
base::Error readStream(std::string_view data, Types& types, int& id, std::string_view& payload) {
  size_t offset = 0;
  size_t fields = 0;
  if (data.empty()) return base::Error("EOF");
  for (;;) {
    Reader head(data.substr(offset));
    uint64_t n = head.getUint();
    if (head.failed()) return base::Error("unexpected EOF");
    size_t headSize = head.remaining();
    // The size of the length prefix itself: with 303 bytes left and a message of 300, headSize is
    // 300 and consumed is 3.
    size_t consumed = data.size() - offset - headSize;
    if (n > headSize) return base::Error("unexpected EOF");
    std::string_view msg = data.substr(offset + consumed, static_cast<size_t>(n));
    offset += consumed + static_cast<size_t>(n);
    Reader m(msg);
    int typeId = m.getTypeId();
    if (m.failed()) return m.error();
    if (typeId >= 0) {
      if (typeId == 0) return base::Error("gob: decode: corrupted data: type id 0");
      id = typeId;
      // The remainder of the message is the value.
      payload = msg.substr(msg.size() - m.remaining());
      // Ids 9 to 63 fail here as well, since no definition below kFirstUserType is accepted.
      if (id > tInterface && types.find(id) == types.end()) {
        return base::Errorf("gob: unknown type id {}", id);
      }
      return {};
    }
    // Widened before negating, because the smallest 32-bit id has no positive int; the range test
    // below then rejects it.
    const int64_t defined = -static_cast<int64_t>(typeId);
    if (defined < kFirstUserType || defined > std::numeric_limits<int32_t>::max() ||
        types.count(static_cast<int>(defined))) {
      return base::Errorf("gob: duplicate type received: {}", defined);
    }
    if (types.size() == kMaxTypes) return base::Errorf("gob: more than {} types", kMaxTypes);
    WireType wt;
    readWireType(m, wt);
    if (m.failed()) return m.error();
    // Counted over the whole stream, so many small records reach the limit just as one large one
    // does.
    fields += wt.fields.size();
    if (fields > kMaxFields) return base::Errorf("gob: more than {} record fields", kMaxFields);
    types[static_cast<int>(defined)] = std::move(wt);
    if (offset >= data.size()) return base::Error("unexpected EOF");
  }
}

// Follows the sender's type to move r past a value without storing it. Types may refer to
// themselves, so depth is what bounds the recursion.
void skip(Reader& r, int id, const Types& types, int depth) {
  if (r.failed()) return;
  if (depth > kMaxDepth) return r.fail(base::Error("gob: exceeded max recursion depth"));
  switch (id) {
    case tBool:
    case tInt:
    case tUint:
    case tFloat:
      r.getUint();
      return;
    case tBytes:
    case tString:
      r.getBytes();
      return;
    case tComplex:
      r.getUint();
      r.getUint();
      return;
    case tInterface: {
      std::string_view name = r.getBytes();
      // A nil interface value is an empty name with nothing after it.
      if (name.empty()) return;
      r.getInt();  // the concrete type's id
      r.getBytes();  // the value, framed by its length
      return;
    }
  }
  auto it = types.find(id);
  if (it == types.end()) return r.fail(base::Errorf("gob: unknown type id {}", id));
  const WireType& wt = it->second;
  switch (wt.kind) {
    case WireType::kSlice:
    case WireType::kArray: {
      uint64_t n = r.getUint();
      if (n > r.remaining()) return r.fail(base::Error("gob: decode: corrupted data: slice length too large"));
      for (uint64_t i = 0; i < n && !r.failed(); ++i) skip(r, wt.elem, types, depth + 1);
      return;
    }
    case WireType::kMap: {
      uint64_t n = r.getUint();
      if (n > r.remaining()) return r.fail(base::Error("gob: decode: corrupted data: map length too large"));
      for (uint64_t i = 0; i < n && !r.failed(); ++i) {
        skip(r, wt.key, types, depth + 1);
        skip(r, wt.elem, types, depth + 1);
      }
      return;
    }
    case WireType::kStruct: {
      int64_t field = -1;
      while (!r.failed()) {
        uint64_t delta = r.getUint();
        if (r.failed() || delta == 0) return;
        // With three fields and field at -1, a delta of 3 reaches index 2, and a further delta of
        // 1 fails. The first test keeps delta small enough that the cast and the sum cannot
        // overflow.
        if (delta > wt.fields.size() || field + static_cast<int64_t>(delta) >= static_cast<int64_t>(wt.fields.size())) {
          return r.fail(base::Error("gob: decode: corrupted data: field number out of range"));
        }
        field += static_cast<int64_t>(delta);
        skip(r, wt.fields[static_cast<size_t>(field)].second, types, depth + 1);
      }
      return;
    }
  }
}

}  // namespace web::gob::detail
