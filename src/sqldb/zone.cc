/*
 * Loads time zones from the system's TZif files and answers two questions about them: the offset
 * in force at an instant, and the instant a local time stands for. LocateZone resolves a name,
 * looks it up in a process-wide registry under a mutex, and on a miss has TimeZone::Parse build
 * the zone from its file. Parse fills a table of changes and, through ParseExtend, the rule that
 * holds after the last one. At searches that table or applies the rule, and ToUnix works by
 * probing At. Callers get const pointers, so lookups in a loaded zone take no lock.
 */
#include "sqldb/zone.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "sqldb/civil.h"

namespace sqldb {
namespace {

using civil::DaysFromCivil;
using civil::FloorDiv;
using civil::FloorMod;
using civil::IsLeap;
using civil::kSecPerDay;

constexpr char kZoneDir[] = "/usr/share/zoneinfo/";

// The UTC year of an instant.
int64_t YearOf(int64_t unix) {
  int y, m, d;
  civil::CivilFromDays(FloorDiv(unix, kSecPerDay), y, m, d);
  return y;
}

// Big-endian reads of a TZif file, failing once past its end.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  bool ok() const { return ok_; }
  // The first short read makes the reader fail for good, and later reads return nothing. Parse can
  // thus read a whole run of fields and check ok() once at the end.
  std::string_view Take(size_t n) {
    if (!ok_ || data_.size() < n) {
      ok_ = false;
      return {};
    }
    std::string_view v = data_.substr(0, n);
    data_.remove_prefix(n);
    return v;
  }
  uint64_t Big(size_t n) {
    std::string_view v = Take(n);
    uint64_t x = 0;
    // The cast keeps a byte above 127 from being sign-extended over the bits already read.
    for (char c : v) x = x << 8 | static_cast<unsigned char>(c);
    return x;
  }
  std::string_view rest() const { return data_; }

 private:
  std::string_view data_;
  bool ok_ = true;
};

// POSIX TZ string pieces, each consuming what it reads from `s`.
bool TakeName(std::string_view& s, std::string& name) {
  size_t n = 0;
  // The bracketed form allows digits and signs in a name: "<+03>-3" gives the name +03 and leaves
  // "-3".
  if (!s.empty() && s[0] == '<') {
    n = s.find('>');
    if (n == std::string_view::npos) return false;
    name = s.substr(1, n - 1);
    s.remove_prefix(n + 1);
    return !name.empty();
  }
  while (n < s.size() && ((s[n] >= 'A' && s[n] <= 'Z') || (s[n] >= 'a' && s[n] <= 'z'))) ++n;
  // A bare name needs at least three letters.
  if (n < 3) return false;
  name = s.substr(0, n);
  s.remove_prefix(n);
  return true;
}

// Stops after nine digits, so the value stays below 10^9 and cannot overflow; further digits are
// left in s.
bool TakeNumber(std::string_view& s, int64_t& value) {
  size_t n = 0;
  value = 0;
  while (n < s.size() && s[n] >= '0' && s[n] <= '9' && n < 9) value = value * 10 + (s[n++] - '0');
  s.remove_prefix(n);
  return n > 0;
}

// [+-]hh[:mm[:ss]] in seconds, hours up to 167 as TZif footers allow.
bool TakeClock(std::string_view& s, int32_t& seconds) {
  int64_t sign = 1;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    sign = s[0] == '-' ? -1 : 1;
    s.remove_prefix(1);
  }
  int64_t h, m = 0, sec = 0;
  if (!TakeNumber(s, h) || h > 167) return false;
  if (!s.empty() && s[0] == ':') {
    s.remove_prefix(1);
    if (!TakeNumber(s, m) || m > 59) return false;
    if (!s.empty() && s[0] == ':') {
      s.remove_prefix(1);
      if (!TakeNumber(s, sec) || sec > 60) return false;
    }
  }
  // The sign covers the whole clock, so "-3:30" is -(10800 + 1800) = -12600. With hours at most
  // 167 the result fits in 32 bits.
  seconds = static_cast<int32_t>(sign * (h * 3600 + m * 60 + sec));
  return true;
}

// Guards the map in Registry; hold it for lookups and insertions alike.
std::mutex registry_mu;
std::map<std::string, std::unique_ptr<TimeZone>, std::less<>>& Registry() {
  // The map is allocated once and never freed, so zone pointers held by Time values stay usable
  // while static objects are being destroyed.
  static auto* zones = new std::map<std::string, std::unique_ptr<TimeZone>, std::less<>>;
  return *zones;
}

// A name that stays inside the zone directory.
bool SafeZoneName(std::string_view name) {
  // An empty name is refused too, which is how a failed search for the local zone ends up as an
  // error.
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string_view::npos) return false;
  // The loop runs while start equals the size, so a trailing slash yields one more, empty part and
  // is refused.
  for (size_t start = 0; start <= name.size();) {
    size_t end = std::min(name.find('/', start), name.size());
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The name of the system's zone: the target of /etc/localtime under the
// zone directory, or the first line of /etc/timezone.
std::string LocalZoneName() {
  char target[PATH_MAX];
  // readlink does not terminate the text, so the view below takes its length from n.
  ssize_t n = ::readlink("/etc/localtime", target, sizeof target - 1);
  if (n > 0) {
    std::string_view path(target, static_cast<size_t>(n));
    size_t at = path.rfind("zoneinfo/");
    // 9 is the length of "zoneinfo/"; a target of /usr/share/zoneinfo/Europe/Paris gives
    // Europe/Paris. A link without that part falls through to /etc/timezone.
    if (at != std::string_view::npos) return std::string(path.substr(at + 9));
  }
  std::ifstream file("/etc/timezone");
  std::string line;
  // If the file cannot be opened, line stays empty and LocateZone rejects the name.
  std::getline(file, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

// Reads the blocks in file order: header, change times, their types, type records, abbreviations,
// then leap and indicator data that is skipped, and the footer. Nothing is returned unless the
// whole of it holds together.
base::Result<TimeZone> TimeZone::Parse(std::string name, std::string_view text) {
  // Built up front because name is moved into the zone further down.
  const base::Error malformed = base::Errorf("malformed time zone information for {}", name);
  Reader r(text);
  struct Counts {
    uint64_t isut, isstd, leap, time, type, chars;
  };
  // Reads a header of 4 + 1 + 15 + 6 * 4 = 44 bytes and returns its version byte, or -1 when the
  // counts make no sense. At least one type is required, so types_ is not empty in a parsed zone.
  auto header = [&](Counts& c) {
    if (r.Take(4) != "TZif") return -1;
    int version = static_cast<unsigned char>(r.Take(1)[0]);
    r.Take(15);
    // Braces evaluate their elements from left to right, so the fields of Counts must stay in the
    // order of the file.
    c = Counts{r.Big(4), r.Big(4), r.Big(4), r.Big(4), r.Big(4), r.Big(4)};
    if (!r.ok() || c.type == 0 || c.type > 256 || c.chars == 0) return -1;
    return version;
  };
  Counts c{};
  int version = header(c);
  if (version < 0) return malformed;
  size_t time_size = 4;
  // The version is a character, so '2' is compared and not the number 2.
  if (version >= '2') {
    // Skip the 32-bit block; the 64-bit one follows with its own header.
    r.Take(c.time * 5 + c.type * 6 + c.chars + c.leap * 8 + c.isstd + c.isut);
    // This overwrites c, and from here on the counts describe the 64-bit block.
    if (header(c) < 0) return malformed;
    time_size = 8;
  }
  TimeZone zone;
  zone.name_ = std::move(name);
  zone.transitions_.reserve(c.time);
  for (uint64_t i = 0; i < c.time; ++i) {
    uint64_t v = r.Big(time_size);
    // The narrow cast restores the sign of a 32-bit time: 0xFFFFFFFF becomes -1, not 4294967295.
    zone.transitions_.push_back(time_size == 4 ? static_cast<int32_t>(v) : static_cast<int64_t>(v));
  }
  for (uint64_t i = 0; i < c.time; ++i) {
    uint8_t type = static_cast<uint8_t>(r.Big(1));
    // At uses these numbers as indexes into types_ without checking them again.
    if (type >= c.type) return malformed;
    zone.transition_types_.push_back(type);
  }
  struct RawType {
    int32_t offset;
    bool dst;
    size_t abbrev;
  };
  std::vector<RawType> raw;
  for (uint64_t i = 0; i < c.type; ++i) {
    int32_t offset = static_cast<int32_t>(r.Big(4));
    bool dst = r.Big(1) != 0;
    raw.push_back(RawType{offset, dst, static_cast<size_t>(r.Big(1))});
  }
  std::string_view chars = r.Take(c.chars);
  // A leap record is a time plus a 4-byte count, hence 12 bytes here and 8 in the 32-bit form.
  // Skipping them brings the reader to the footer.
  r.Take(c.leap * (time_size + 4) + c.isstd + c.isut);
  if (!r.ok()) return malformed;
  for (const RawType& t : raw) {
    if (t.abbrev >= chars.size()) return malformed;
    std::string_view abbrev = chars.substr(t.abbrev);
    // Abbreviations share one block and are cut at the next zero byte: in "LMT\0EST\0" index 4
    // gives EST.
    zone.types_.push_back(Type{t.offset, t.dst, std::string(abbrev.substr(0, abbrev.find('\0')))});
  }
  // At finds its place by binary search, which needs the times in ascending order.
  if (!std::is_sorted(zone.transitions_.begin(), zone.transitions_.end())) return malformed;
  // Has to wait until both types_ and transition_types_ are filled.
  zone.first_type_ = zone.FirstType();
  // The footer: "\n" TZ "\n", the rule after the last transition.
  std::string_view footer = r.rest();
  if (version >= '2' && footer.size() >= 2 && footer[0] == '\n') {
    size_t end = footer.find('\n', 1);
    // An empty footer is allowed and leaves the zone without a rule; a footer that does not parse
    // fails the whole zone.
    if (end != std::string_view::npos && end > 1 && !zone.ParseExtend(footer.substr(1, end - 1))) return malformed;
  }
  return zone;
}

// Parses a rule such as "EST5EDT,M3.2.0,M11.1.0" into a local Extend and stores it only when all
// of s has been understood. The Take helpers may consume part of s before failing, so each failure
// ends the parse.
bool TimeZone::ParseExtend(std::string_view s) {
  Extend e;
  if (!TakeName(s, e.std_type.abbrev) || !TakeClock(s, e.std_type.offset)) return false;
  // For EST5 the clock reads 18000 and the offset becomes -18000.
  e.std_type.offset = -e.std_type.offset;  // POSIX counts west of UTC
  e.present = true;
  if (s.empty()) {
    extend_ = e;
    return true;
  }
  if (!TakeName(s, e.dst_type.abbrev)) return false;
  e.has_dst = true;
  // Daylight time is one hour ahead unless the string gives its own offset: EST5EDT gets -18000 +
  // 3600 = -14400.
  e.dst_type.offset = e.std_type.offset + 3600;
  if (!s.empty() && s[0] != ',') {
    if (!TakeClock(s, e.dst_type.offset)) return false;
    e.dst_type.offset = -e.dst_type.offset;
  }
  // The rules used when the string names a daylight zone but no dates: second Sunday of March to
  // first Sunday of November.
  std::string_view rules = s.empty() ? std::string_view(",M3.2.0,M11.1.0") : s;
  auto rule = [&](Rule& out) {
    if (rules.empty() || rules[0] != ',') return false;
    rules.remove_prefix(1);
    int64_t a = 0, b = 0, d = 0;
    if (!rules.empty() && rules[0] == 'J') {
      rules.remove_prefix(1);
      if (!TakeNumber(rules, a) || a < 1 || a > 365) return false;
      out.kind = Rule::kJulian;
      out.day = static_cast<int>(a);
    } else if (!rules.empty() && rules[0] == 'M') {
      rules.remove_prefix(1);
      if (!TakeNumber(rules, a) || a < 1 || a > 12 || rules.empty() || rules[0] != '.') return false;
      rules.remove_prefix(1);
      if (!TakeNumber(rules, b) || b < 1 || b > 5 || rules.empty() || rules[0] != '.') return false;
      rules.remove_prefix(1);
      if (!TakeNumber(rules, d) || d > 6) return false;
      out.kind = Rule::kMonthWeekDay;
      out.month = static_cast<int>(a);
      out.week = static_cast<int>(b);
      out.day = static_cast<int>(d);
    } else {
      if (!TakeNumber(rules, a) || a > 365) return false;
      out.kind = Rule::kDayOfYear;
      out.day = static_cast<int>(a);
    }
    // Changes happen at 02:00 local time unless a "/time" follows.
    out.time = 7200;
    if (!rules.empty() && rules[0] == '/') {
      rules.remove_prefix(1);
      if (!TakeClock(rules, out.time)) return false;
    }
    return true;
  };
  // The start must be read before the end, as both calls eat from rules; anything left over is an
  // error.
  if (!rule(e.start) || !rule(e.end) || !rules.empty()) return false;
  extend_ = e;
  return true;
}

// Gives the instant a rule fires in a year. offset is the one in force just before the change,
// since the rule's time is read off that clock.
int64_t TimeZone::RuleUnix(const Rule& rule, int64_t year, int32_t offset) {
  int64_t day = 0;  // days after January 1
  switch (rule.kind) {
    case Rule::kJulian:
      // This form never counts February 29, so day 60 is March 1 in any year: 59 days after
      // January 1, or 60 in a leap year.
      day = rule.day - 1 + (IsLeap(year) && rule.day >= 60);
      break;
    case Rule::kDayOfYear:
      day = rule.day;
      break;
    case Rule::kMonthWeekDay: {
      // The rule.week-th rule.day (0 is Sunday) of the month, week 5
      // being the last.
      const int64_t first = DaysFromCivil(year, rule.month, 1);
      const int64_t next = rule.month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, rule.month + 1, 1);
      // Days from the 1st to the first wanted weekday. If March 1 is a Friday (5), Sunday gives
      // FloorMod(0 - 5, 7) = 2, March 3; week 2 adds 7 and gives March 10.
      int64_t d = FloorMod(rule.day - FloorMod(first + 4, 7), 7);  // 1970-01-01 was a Thursday
      // Stops before leaving the month, which makes week 5 the fourth such weekday when there is
      // no fifth.
      for (int i = 1; i < rule.week && d + 7 < next - first; ++i) d += 7;
      day = first - DaysFromCivil(year, 1, 1) + d;
      break;
    }
  }
  return DaysFromCivil(year, 1, 1) * kSecPerDay + day * kSecPerDay + rule.time - offset;
}

TimeZone::Info TimeZone::ExtendAt(int64_t unix) const {
  const Extend& e = extend_;
  if (!e.has_dst) return TypeInfo(e.std_type);
  const int64_t year = YearOf(unix);
  // Daylight time starts by the standard clock and ends by the daylight clock, so each rule gets
  // the other side's offset: with -5 and -4 hours, 02:00 is 07:00 UTC at the start and 06:00 UTC
  // at the end.
  const int64_t start = RuleUnix(e.start, year, e.std_type.offset);
  const int64_t end = RuleUnix(e.end, year, e.dst_type.offset);
  // Southern zones keep daylight time across the new year.
  bool in_dst = start < end ? (unix >= start && unix < end) : !(unix >= end && unix < start);
  return TypeInfo(in_dst ? e.dst_type : e.std_type);
}

size_t TimeZone::FirstType() const {
  // The type before any change, as Go picks it: type 0 when no change uses
  // it, else the standard-time type nearest before the first change's
  // daylight type, else the first standard-time type.
  if (std::find(transition_types_.begin(), transition_types_.end(), 0) == transition_types_.end()) return 0;
  if (!transition_types_.empty() && types_[transition_types_[0]].dst) {
    // A signed index lets the downward loop end at -1.
    for (int i = transition_types_[0] - 1; i >= 0; --i) {
      if (!types_[i].dst) return static_cast<size_t>(i);
    }
  }
  for (size_t i = 0; i < types_.size(); ++i) {
    if (!types_[i].dst) return i;
  }
  return 0;
}

// Instants before the first change use the type chosen by FirstType.
TimeZone::Info TimeZone::At(int64_t unix) const {
  if (transitions_.empty() || unix < transitions_.front()) return TypeInfo(types_[first_type_]);
  // upper_bound finds the first change after unix, so the one before it is in force; a change
  // applies from its own second on. The test above ensures there is one.
  size_t i = std::upper_bound(transitions_.begin(), transitions_.end(), unix) - transitions_.begin() - 1;
  // From the last change on, the footer's rule decides if there is one; otherwise the last type
  // stays in force.
  if (i == transitions_.size() - 1 && extend_.present) return ExtendAt(unix);
  return TypeInfo(types_[transition_types_[i]]);
}

int64_t TimeZone::ToUnix(int64_t local) const {
  // The offsets a day either side bound those that can apply; a change of
  // offset between them makes the time twice or never.
  const int32_t before = At(local - kSecPerDay).offset;
  const int32_t after = At(local + kSecPerDay).offset;
  // Each candidate counts only if its offset really holds at the instant it yields. Away from a
  // change both are the same instant.
  const int64_t early = local - before, late = local - after;
  const bool early_ok = At(early).offset == before;
  const bool late_ok = At(late).offset == after;
  // The clock was set back and the time occurs twice; the first is taken. Going from -4 to -5
  // hours, 01:30 could be 05:30 or 06:30 UTC and gives 05:30.
  if (early_ok && late_ok) return std::min(early, late);
  if (early_ok) return early;
  if (late_ok) return late;
  // Skipped: the instant the clock jumped, the first with the later offset.
  int64_t lo = std::min(early, late), hi = std::max(early, late);
  // Going from -5 to -4 hours at 07:00 UTC, a local 02:30 gives candidates 07:30 and 06:30 UTC,
  // neither of which fits. The search between them ends at 07:00 UTC, which shows as 03:00.
  while (lo < hi) {
    int64_t mid = lo + (hi - lo) / 2;
    if (At(mid).offset == after) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

base::Result<const TimeZone*> LocateZone(std::string_view name) {
  // The local zone is registered under its real name, so "Local" and that name yield the same
  // pointer, which operator== on Time compares.
  std::string wanted = name == "Local" ? LocalZoneName() : std::string(name);
  if (!SafeZoneName(wanted)) return base::Errorf("unknown time zone {}", name);
  // Held through reading and parsing, so two threads asking for one new zone load it once and
  // share the pointer.
  std::lock_guard lock(registry_mu);
  auto& zones = Registry();
  auto it = zones.find(wanted);
  if (it != zones.end()) return it->second.get();
  std::ifstream file(kZoneDir + wanted, std::ios::binary);
  if (!file) return base::Errorf("unknown time zone {}", name);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  base::Result<TimeZone> zone = TimeZone::Parse(wanted, bytes.str());
  // Failures are not stored; the next call reads the file again.
  if (!zone.ok()) return zone.error();
  auto stored = std::make_unique<TimeZone>(std::move(*zone));
  // Taken before the move into the map. Entries are not removed or replaced, so the pointer stays
  // valid.
  const TimeZone* result = stored.get();
  zones.emplace(wanted, std::move(stored));
  return result;
}

}  // namespace sqldb
