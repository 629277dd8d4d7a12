/*
 * Implements Time and the text forms of Value. A Time holds seconds since year 1, nanoseconds and
 * a zone pointer: Date turns calendar fields into that form, Fields turns it back, and String
 * prints from Fields. The zone matters only in the step between local and UTC seconds, where
 * nullptr means UTC. Floor division is used throughout so that values below zero or before 1970
 * carry the right way.
 */
#include "sqldb/value.h"

#include <fmt/core.h>

#include "sqldb/civil.h"

namespace sqldb {
using civil::CivilFromDays;
using civil::DaysFromCivil;
using civil::FloorDiv;
using civil::kSecPerDay;

Time Time::Date(int year, int month, int day, int hour, int minute, int second, int nsec,
                Location loc) {
  int64_t y = year, m = month - 1;
  // Months count from 0 here. Month 13 gives m = 12, which carries one year and leaves January;
  // month 0 gives m = -1, which borrows a year and leaves December.
  y += FloorDiv(m, 12);
  m -= FloorDiv(m, 12) * 12;
  int64_t ns = nsec;
  // Nanoseconds carry into the seconds in the same way: -1 takes one second and leaves 999999999.
  int64_t s = second + FloorDiv(ns, 1000000000);
  ns -= FloorDiv(ns, 1000000000) * 1000000000;
  // Days, hours, minutes and seconds are simply added up, so day 0 is the last day of the month
  // before. The result is the wall clock read as though it were UTC.
  int64_t local = (DaysFromCivil(y, m + 1, 1) + (day - 1)) * kSecPerDay +
                  int64_t{hour} * 3600 + int64_t{minute} * 60 + s;
  int64_t unix = local;
  // ToUnix also settles local times that a clock change repeats or skips.
  if (loc != nullptr) unix = loc->ToUnix(local);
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

// nsec is stored as given and has to lie in 0 to 999999999; Before and the nine-digit fraction in
// String count on that.
Time Time::FromUnix(int64_t sec, int32_t nsec, Location loc) {
  Time t;
  t.sec_ = sec + kUnixToZero;
  t.nsec_ = nsec;
  t.loc_ = loc;
  return t;
}

namespace {
int64_t OffsetAt(Location loc, int64_t unix) {
  return loc == nullptr ? 0 : loc->At(unix).offset;
}
}  // namespace

Civil Time::Fields() const {
  int64_t local = Unix() + OffsetAt(loc_, Unix());
  Civil c;
  // With local = -1, flooring gives day -1 and rem = 86399, that is 23:59:59 on the day before the
  // epoch. Truncation would give a negative rem.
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
  std::string abbrev = loc_ == nullptr ? "UTC" : std::string(loc_->At(Unix()).abbrev);
  char sign = off < 0 ? '-' : '+';
  // The sign is split off first, so that hours and minutes are both divided from a positive
  // number: -12600 prints as -0330.
  if (off < 0) off = -off;
  s += fmt::format(" {}{:02d}{:02d} {}", sign, off / 3600, off / 60 % 60, abbrev);
  return s;
}

base::Result<Location> LoadLocation(std::string_view name) {
  // UTC needs no zone file, and returning nullptr makes such times compare equal to those built
  // with the default location.
  if (name.empty() || name == "UTC") return Location{nullptr};
  base::Result<const TimeZone*> zone = LocateZone(name);
  if (!zone.ok()) return base::Errorf("unknown time zone {}", name);
  return Location{*zone};
}

std::string LocationName(Location loc) {
  if (loc == nullptr) return "UTC";
  return loc->name();
}

// The case numbers are the positions of the types in the Value variant, so a change of order there
// must be repeated here.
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
        // Without the cast a byte above 127 could print as a negative number where char is signed.
        s += std::to_string(static_cast<unsigned char>(b.data[i]));
      }
      return s + "]";
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const Time& t) const { return t.String(); }
    // JSON is shown as its bytes, not as text: {} prints as [123 125].
    std::string operator()(const RawJSON& j) const { return V{}(Bytes{j.data}); }
  };
  return std::visit(V{}, v);
}

}  // namespace sqldb
