// Values that travel between the access layer and its drivers: statement
// arguments and the columns of result rows.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/error.h"
#include "base/result.h"
#include "sqldb/zone.h"

namespace sqldb {

struct Null {
  friend bool operator==(Null, Null) { return true; }
};

// A byte string (as opposed to text): sent as binary data, and what most
// result columns arrive as.
struct Bytes {
  std::string data;
  friend bool operator==(const Bytes&, const Bytes&) = default;
};

// JSON text that is sent unchanged, as a byte string.
struct RawJSON {
  std::string data;
  friend bool operator==(const RawJSON&, const RawJSON&) = default;
};

// A time zone; nullptr stands for UTC.
using Location = const TimeZone*;

// Calendar fields of a date-time in some zone.
struct Civil {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, nsec = 0;
  friend bool operator==(const Civil&, const Civil&) = default;
};

// An instant with nanoseconds, shown in a time zone. The zero value is
// January 1 of year 1, 00:00:00 UTC.
class Time {
 public:
  Time() = default;
  // The instant given by the fields in `loc`; fields out of range roll over
  // as the calendar does (month 13 is January of the next year).
  static Time Date(int year, int month, int day, int hour, int minute, int second,
                   int nsec, Location loc = nullptr);
  static Time Now();
  static Time FromUnix(int64_t sec, int32_t nsec, Location loc = nullptr);

  bool IsZero() const { return sec_ == kZeroSec && nsec_ == 0; }
  Location Loc() const { return loc_; }
  Time In(Location loc) const { Time t = *this; t.loc_ = loc; return t; }
  Time UTC() const { return In(nullptr); }
  // Fields in the time's own zone.
  Civil Fields() const;
  int64_t Unix() const { return sec_ - kUnixToZero; }
  int32_t Nanosecond() const { return nsec_; }
  // "2006-01-02 15:04:05.999999999 -0700 MST" in the manner of Go.
  std::string String() const;

  // Same instant (zones may differ).
  bool Equal(const Time& o) const { return sec_ == o.sec_ && nsec_ == o.nsec_; }
  bool Before(const Time& o) const { return sec_ < o.sec_ || (sec_ == o.sec_ && nsec_ < o.nsec_); }
  friend bool operator==(const Time& a, const Time& b) {
    return a.Equal(b) && a.loc_ == b.loc_;
  }

 private:
  // Seconds since January 1 of year 1 UTC.
  static constexpr int64_t kUnixToZero = 62135596800;
  static constexpr int64_t kZeroSec = 0;
  int64_t sec_ = 0;
  int32_t nsec_ = 0;
  Location loc_ = nullptr;
};

// Looks up "UTC", "Local" or an IANA zone name.
base::Result<Location> LoadLocation(std::string_view name);
// The zone's name ("UTC" for nullptr).
std::string LocationName(Location loc);

// One argument or result column.
using Value = std::variant<Null, int64_t, uint64_t, double, bool, Bytes, std::string, Time, RawJSON>;

// The kind of a value, for messages ("int64", "[]uint8", "string", ...).
std::string TypeName(const Value& v);
// The value in its plain text form, as the debug logs show arguments.
std::string ToString(const Value& v);

// Something that produces its own database value.
class Valuer {
 public:
  virtual ~Valuer() = default;
  virtual base::Result<Value> DbValue() const = 0;
};

// An argument: its value and, for named arguments, its name.
struct Arg {
  std::string name;
  Value value;
  base::Error error;  // a Valuer's failure, reported when the statement runs

  Arg() : value(Null{}) {}
  Arg(Value v) : value(std::move(v)) {}  // NOLINT
  Arg(std::nullptr_t) : value(Null{}) {}  // NOLINT
  Arg(Null) : value(Null{}) {}  // NOLINT
  Arg(bool b) : value(b) {}  // NOLINT
  template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
  Arg(T v) : value(static_cast<int64_t>(v)) {}  // NOLINT
  template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> &&
                                             !std::is_same_v<T, bool>, int> = 0>
  Arg(T v) : value(static_cast<uint64_t>(v)) {}  // NOLINT
  Arg(float v) : value(static_cast<double>(v)) {}  // NOLINT
  Arg(double v) : value(v) {}  // NOLINT
  Arg(const char* s) : value(std::string(s)) {}  // NOLINT
  Arg(std::string s) : value(std::move(s)) {}  // NOLINT
  Arg(std::string_view s) : value(std::string(s)) {}  // NOLINT
  Arg(Bytes b) : value(std::move(b)) {}  // NOLINT
  Arg(RawJSON j) : value(std::move(j)) {}  // NOLINT
  Arg(Time t) : value(t) {}  // NOLINT
  // Nullable forms: an empty optional or a null pointer is NULL.
  template <typename T>
  Arg(const std::optional<T>& o) : Arg(o ? Arg(*o) : Arg()) {}  // NOLINT
  template <typename T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>, int> = 0>
  Arg(const T* p) : Arg(p ? Arg(*p) : Arg()) {}  // NOLINT
  Arg(const Valuer& v) : value(Null{}) {  // NOLINT
    auto r = v.DbValue();
    if (r.ok()) value = std::move(*r); else error = r.error();
  }
};

// A named argument (drivers that take positional arguments only refuse it).
inline Arg Named(std::string name, Arg a) {
  a.name = std::move(name);
  return a;
}

}  // namespace sqldb
