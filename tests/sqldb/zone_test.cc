#include "sqldb/zone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sqldb/value.h"

namespace {

using sqldb::LocateZone;
using sqldb::TimeZone;

// Every zone file of the system's database (not the posix/ and right/
// copies), by name.
std::vector<std::string> ZoneNames() {
  namespace fs = std::filesystem;
  const fs::path root = "/usr/share/zoneinfo";
  std::vector<std::string> names;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = fs::relative(it->path(), root).string();
    if (it->is_directory() && (name == "posix" || name == "right")) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    std::ifstream file(it->path(), std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    if (std::string(magic, 4) == "TZif") names.push_back(name);
  }
  return names;
}

// glibc reads the same files: every zone gives the offset, daylight flag
// and abbreviation localtime_r gives, from 1900 to 2100 (past the last
// transition of the files, where the footer's rule applies).
TEST(TimeZone, AgreesWithTheCLibraryOnEveryZone) {
  const std::vector<std::string> names = ZoneNames();
  ASSERT_GT(names.size(), 300u);
  const char* saved = std::getenv("TZ");
  const std::string previous = saved ? saved : "";
  int checked = 0;
  for (const std::string& name : names) {
    auto zone = LocateZone(name);
    ASSERT_TRUE(zone.ok()) << name << ": " << zone.error().message();
    ::setenv("TZ", (":" + name).c_str(), 1);
    ::tzset();
    // About every 9 days and a few hours, so every hour of the day and
    // every month are met.
    for (int64_t unix = -2208988800; unix < 4102444800; unix += 9 * 86400 + 12345) {
      std::time_t t = unix;
      std::tm tm{};
      ASSERT_NE(::localtime_r(&t, &tm), nullptr);
      TimeZone::Info info = (*zone)->At(unix);
      ASSERT_EQ(info.offset, tm.tm_gmtoff) << name << " at " << unix;
      ASSERT_EQ(info.dst, tm.tm_isdst > 0) << name << " at " << unix;
      ASSERT_EQ(std::string(info.abbrev), tm.tm_zone) << name << " at " << unix;
      // A wall-clock time that happens once maps back to its instant.
      const int64_t local = unix + info.offset;
      const int64_t back = (*zone)->ToUnix(local);
      if ((*zone)->At(back).offset + back == local) {
        ASSERT_LE(back, unix) << name << " at " << unix;
      }
      ++checked;
    }
  }
  if (saved) {
    ::setenv("TZ", previous.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  EXPECT_GT(checked, 1000000);
}

// Wall-clock times around changes: twice-happening ones take the earlier
// instant, skipped ones the instant of the change.
TEST(TimeZone, WallClockTimesAroundChanges) {
  struct Case {
    const char* zone;
    int year, month, day, hour, minute;
    int64_t unix;
  };
  const Case cases[] = {
      {"America/New_York", 2021, 11, 7, 1, 30, 1636263000},  // twice: EDT first
      {"America/New_York", 2021, 3, 14, 2, 30, 1615705200},  // skipped: 07:00 UTC
      {"America/New_York", 2021, 7, 1, 12, 0, 1625155200},
      {"America/New_York", 2100, 7, 1, 12, 0, 4118140800},   // past the transitions: the footer's rule
      {"America/New_York", 2100, 1, 1, 12, 0, 4102506000},
      {"Europe/Dublin", 2022, 7, 1, 12, 0, 1656673200},      // "IST" is standard time there
      {"Europe/Dublin", 2022, 1, 1, 12, 0, 1641038400},
      {"Australia/Lord_Howe", 2022, 1, 1, 12, 0, 1640998800},  // half an hour of daylight time
      {"Australia/Sydney", 2090, 1, 1, 12, 0, 3786915600},    // southern summer under the footer
      {"Asia/Kolkata", 2022, 1, 1, 0, 0, 1640975400},
      {"UTC", 2022, 1, 1, 0, 0, 1640995200},
  };
  for (const Case& c : cases) {
    auto zone = sqldb::LoadLocation(c.zone);
    ASSERT_TRUE(zone.ok()) << c.zone;
    sqldb::Time t = sqldb::Time::Date(c.year, c.month, c.day, c.hour, c.minute, 0, 0, *zone);
    EXPECT_EQ(t.Unix(), c.unix) << c.zone << " " << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                << c.minute;
  }
  auto ny = sqldb::LoadLocation("America/New_York");
  ASSERT_TRUE(ny.ok());
  EXPECT_EQ(sqldb::Time::FromUnix(1636263000, 0, *ny).String(), "2021-11-07 01:30:00 -0400 EDT");
  EXPECT_EQ(sqldb::Time::FromUnix(1636266600, 0, *ny).String(), "2021-11-07 01:30:00 -0500 EST");
  EXPECT_EQ(sqldb::LocationName(*ny), "America/New_York");
}

TEST(TimeZone, RefusesNamesOutsideTheDatabaseAndBrokenFiles) {
  for (const char* name : {"", "Nowhere/Zone", "../../etc/passwd", "/etc/localtime", "Europe/../../etc/hosts",
                           "Europe//Paris", "Europe\\Paris"}) {
    auto zone = sqldb::LoadLocation(name);
    ASSERT_FALSE(zone.ok() && *zone != nullptr) << name;  // "" is UTC
    if (!zone.ok()) {
      EXPECT_EQ(zone.error().message(), std::string("unknown time zone ") + name);
    }
  }
  EXPECT_TRUE(sqldb::LoadLocation("Local").ok());

  std::ifstream file("/usr/share/zoneinfo/Europe/Paris", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(TimeZone::Parse("Europe/Paris", bytes).ok());
  for (size_t cut : {size_t{0}, size_t{3}, size_t{44}, bytes.size() / 2}) {
    auto zone = TimeZone::Parse("Europe/Paris", bytes.substr(0, cut));
    ASSERT_FALSE(zone.ok()) << cut;
    EXPECT_EQ(zone.error().message(), "malformed time zone information for Europe/Paris");
  }
}

}  // namespace
