#include "sqldb/value.h"

#include <fmt/core.h>

namespace sqldb {
namespace {

constexpr int64_t kSecPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1-12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Time Time::Date(int year, int month, int day, int hour, int minute, int second, int nsec,
                Location loc) {
  int64_t y = year, m = month - 1;
  y += FloorDiv(m, 12);
  m -= FloorDiv(m, 12) * 12;
  int64_t ns = nsec;
  int64_t s = second + FloorDiv(ns, 1000000000);
  ns -= FloorDiv(ns, 1000000000) * 1000000000;
  int64_t local = (DaysFromCivil(y, m + 1, 1) + (day - 1)) * kSecPerDay +
                  int64_t{hour} * 3600 + int64_t{minute} * 60 + s;
  int64_t unix = local;
  if (loc != nullptr) {
    date::local_seconds ls{std::chrono::seconds(local)};
    try {
      unix = loc->to_sys(ls, date::choose::earliest).time_since_epoch().count();
    } catch (const std::exception&) {
      unix = local;
    }
  }
  Time t;
  t.sec_ = unix + kUnixToZero;
  t.nsec_ = static_cast<int32_t>(ns);
  t.loc_ = loc;
  return t;
}

Time Time::Now() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  return FromUnix(FloorDiv(ns, 1000000000), static_cast<int32_t>(ns - FloorDiv(ns, 1000000000) * 1000000000));
}

Time Time::FromUnix(int64_t sec, int32_t nsec, Location loc) {
  Time t;
  t.sec_ = sec + kUnixToZero;
  t.nsec_ = nsec;
  t.loc_ = loc;
  return t;
}

namespace {
int64_t OffsetAt(Location loc, int64_t unix) {
  if (loc == nullptr) return 0;
  try {
    auto info = loc->get_info(date::sys_seconds{std::chrono::seconds(unix)});
    return info.offset.count();
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

Civil Time::Fields() const {
  int64_t local = Unix() + OffsetAt(loc_, Unix());
  Civil c;
  int64_t days = FloorDiv(local, kSecPerDay);
  int64_t rem = local - days * kSecPerDay;
  CivilFromDays(days, c.year, c.month, c.day);
  c.hour = static_cast<int>(rem / 3600);
  c.minute = static_cast<int>(rem / 60 % 60);
  c.second = static_cast<int>(rem % 60);
  c.nsec = nsec_;
  return c;
}

std::string Time::String() const {
  Civil c = Fields();
  std::string s = fmt::format("{:04d}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", c.year, c.month, c.day,
                              c.hour, c.minute, c.second);
  if (c.nsec != 0) {
    std::string frac = fmt::format("{:09d}", c.nsec);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    s += "." + frac;
  }
  int64_t off = OffsetAt(loc_, Unix());
  std::string abbrev = "UTC";
  if (loc_ != nullptr) {
    try {
      abbrev = loc_->get_info(date::sys_seconds{std::chrono::seconds(Unix())}).abbrev;
    } catch (const std::exception&) {
    }
  }
  char sign = off < 0 ? '-' : '+';
  if (off < 0) off = -off;
  s += fmt::format(" {}{:02d}{:02d} {}", sign, off / 3600, off / 60 % 60, abbrev);
  return s;
}

base::Result<Location> LoadLocation(std::string_view name) {
  if (name.empty() || name == "UTC") return Location{nullptr};
  try {
    if (name == "Local") return Location{date::current_zone()};
    return Location{date::locate_zone(name)};
  } catch (const std::exception&) {
    return base::Errorf("unknown time zone {}", name);
  }
}

std::string LocationName(Location loc) {
  if (loc == nullptr) return "UTC";
  return std::string(loc->name());
}

std::string TypeName(const Value& v) {
  switch (v.index()) {
    case 0: return "<nil>";
    case 1: return "int64";
    case 2: return "uint64";
    case 3: return "float64";
    case 4: return "bool";
    case 5: return "[]uint8";
    case 6: return "string";
    case 7: return "time.Time";
    default: return "json.RawMessage";
  }
}

std::string ToString(const Value& v) {
  struct V {
    std::string operator()(Null) const { return "<nil>"; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(uint64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const { return fmt::format("{}", d); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const Bytes& b) const {
      std::string s = "[";
      for (size_t i = 0; i < b.data.size(); ++i) {
        if (i) s += ' ';
        s += std::to_string(static_cast<unsigned char>(b.data[i]));
      }
      return s + "]";
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const Time& t) const { return t.String(); }
    std::string operator()(const RawJSON& j) const { return V{}(Bytes{j.data}); }
  };
  return std::visit(V{}, v);
}

}  // namespace sqldb
