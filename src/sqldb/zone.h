// Time zones of the system's zoneinfo database (TZif files, as Go's time
// package reads them): the offset and abbreviation in force at an instant,
// and the instant of a wall-clock time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace sqldb {

class TimeZone {
 public:
  // What is in force at an instant.
  struct Info {
    int32_t offset = 0;  // seconds east of UTC
    bool dst = false;
    std::string_view abbrev;
  };

  // Reads the zone called `name` from `text`, the bytes of its TZif file.
  static base::Result<TimeZone> Parse(std::string name, std::string_view text);

  const std::string& name() const { return name_; }
  Info At(int64_t unix) const;
  // The instant of the wall-clock time `local` (seconds since 1970-01-01
  // 00:00 in the zone): where the clock was set back and the time happens
  // twice, the earlier instant; where it was set forward and the time never
  // happens, the instant of the change.
  int64_t ToUnix(int64_t local) const;

 private:
  struct Type {
    int32_t offset;
    bool dst;
    std::string abbrev;
  };
  // A daylight-saving rule of a POSIX TZ string, as the file's footer gives
  // it for times after its last transition.
  struct Rule {
    enum Kind { kJulian, kDayOfYear, kMonthWeekDay } kind = kMonthWeekDay;
    int day = 0, week = 0, month = 0;
    int32_t time = 7200;  // local time of the change, seconds
  };
  struct Extend {
    bool present = false;
    Type std_type{0, false, ""};
    Type dst_type{0, true, ""};
    bool has_dst = false;
    Rule start, end;
  };

  bool ParseExtend(std::string_view tz);
  size_t FirstType() const;
  Info ExtendAt(int64_t unix) const;
  // The instant of the change a rule gives in `year`, with `offset` the one
  // in force before it.
  static int64_t RuleUnix(const Rule& rule, int64_t year, int32_t offset);
  Info TypeInfo(const Type& t) const { return Info{t.offset, t.dst, t.abbrev}; }

  std::string name_;
  std::vector<int64_t> transitions_;
  std::vector<uint8_t> transition_types_;
  std::vector<Type> types_;
  size_t first_type_ = 0;  // in force before the first change
  Extend extend_;
};

// The zone `name` ("Europe/Paris"), read once from /usr/share/zoneinfo (or
// $ZONEINFO) and kept; "Local" is the system's zone, named as its file is.
// An unknown or malformed zone is an error.
base::Result<const TimeZone*> LocateZone(std::string_view name);

}  // namespace sqldb
