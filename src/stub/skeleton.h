// The application skeleton: the files a new project starts from, stored in
// the binary under templates/app-stub/, and the record their templates are
// run with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tmpl/value.h"

namespace stub {

// The skeleton's name and version, and the commit that last changed it.
inline constexpr const char* StubName = "app-stub";
inline constexpr const char* StubVersion = "v0.1.9";
extern const std::string_view StubGitRev;

// One skeleton file: its path relative to the project root ("/"-separated)
// and its bytes (a template).
struct AppData {
  std::string Key;
  std::string Value;
};
using AppDataCollection = std::vector<AppData>;

// A fresh list of the skeleton's files, in the order they are written.
AppDataCollection NewAppFiles();

// The values the skeleton's templates read.
struct SkeletonData {
  std::string Key;
  std::string ModuleName;
  std::string DatabaseDriver = "mysql";
  std::string DatabaseHost = "127.0.0.1";
  std::string DatabaseName;
  std::string DatabaseUser;
  std::string DatabaseRootPassword;
  std::string DatabasePassword;
  std::string DatabaseCharset = "utf8";
  std::string DatabaseCollation = "utf8_general_ci";
  std::string StubVersion = stub::StubVersion;
  std::string StubGitRev = std::string(stub::StubGitRev);
  // The shipped framework modules' version and go.sum lines.
  std::string FrameworkVersion;
  std::string FrameworkSums;
};

// The record for the application `key` with module path `moduleName`:
// database name and user are the key, both passwords fresh and random.
SkeletonData NewSkeletonData(const std::string& key, const std::string& moduleName);

// The record as a template value (the caller keeps `data` alive).
tmpl::Value SkeletonValue(const SkeletonData& data);

}  // namespace stub
