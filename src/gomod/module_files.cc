/*
 * Selects the files of a module directory that belong in its zip, following the go command's
 * rules. ListDir walks the tree and leaves out version control data, vendored packages and nested
 * modules. ModuleFiles then filters and checks that list, and the first bad name, collision or
 * exceeded limit ends the whole call with an error. The result is a sorted list of paths relative
 * to the directory.
 */
#include "gomod/module_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

#include "base/ascii.h"

namespace gomod {

namespace {

namespace fs = std::filesystem;

// The go command's limits on what it extracts.
constexpr std::uintmax_t kMaxZipFile = 500u << 20;
// This limit and the next apply to go.mod and LICENSE at the module root only.
constexpr std::uintmax_t kMaxGoMod = 16u << 20;
constexpr std::uintmax_t kMaxLicense = 16u << 20;

constexpr const char* kWindowsDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4",
                                               "COM5", "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3",
                                               "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

bool EqualFold(std::string_view a, std::string_view b) { return base::AsciiLower(a) == base::AsciiLower(b); }

bool FileNameByteOK(char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // strchr also matches the terminating zero of the set, so a zero byte has to be excluded
  // separately.
  return std::strchr("!#$%&()+,-.=@[]^_{}~ ", c) != nullptr && c != '\0';
}

base::Error CheckElement(std::string_view elem) {
  if (elem.empty()) return base::Error("empty path element");
  // Covers "." and ".." as well as longer runs of dots.
  if (std::all_of(elem.begin(), elem.end(), [](char c) { return c == '.'; })) {
    return base::Errorf("invalid path element \"{}\"", elem);
  }
  if (elem.back() == '.') return base::Error("trailing dot in path element");
  for (char c : elem) {
    if (static_cast<unsigned char>(c) >= 0x80) return base::Error("name outside ASCII");
    if (!FileNameByteOK(c)) return base::Errorf("invalid char '{}'", c);
  }
  // Only the part before the first dot counts: "con.txt" is refused as "con", while "console.txt"
  // passes.
  std::string_view shortName = elem.substr(0, elem.find('.'));
  for (const char* bad : kWindowsDeviceNames) {
    if (EqualFold(bad, shortName)) return base::Errorf("\"{}\" disallowed as path element component on Windows", shortName);
  }
  return {};
}

// Inside a vendored package; vendor/modules.txt and the like stay. The go
// command tests "/vendor/" with the offset of "vendor/" (its issue 31562);
// checksums depend on that, so it is kept.
bool IsVendoredPackage(std::string_view name) {
  // The offset counts from the start of the name, not from the match. "vendor/modules.txt" leaves
  // "modules.txt", with no slash, and stays; "vendor/a/b.go" leaves "a/b.go" and is vendored. For
  // "x/vendor/modules.txt" the remainder is "/modules.txt", so files directly in a nested vendor
  // directory count as vendored too.
  size_t i = 0;
  if (name.starts_with("vendor/")) {
    i = std::string_view("vendor/").size();
  } else if (name.find("/vendor/") != std::string_view::npos) {
    i = std::string_view("/vendor/").size();
  } else {
    return false;
  }
  return name.substr(i).find('/') != std::string_view::npos;
}

std::string_view ParentOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

struct Listed {
  std::string path;  // relative, "/"-separated
  std::uintmax_t size = 0;
};

// The regular files under `dir` the go command would offer for the zip.
base::Error ListDir(const fs::path& dir, const std::string& rel, std::vector<Listed>& out) {
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  // Entries are collected before any is handled, so they can be sorted: the iteration order is
  // unspecified, and sorting makes the first error reported the same on each run.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  if (ec) return base::Errorf("read {}: {}", dir.string(), ec.message());
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    const std::string path = rel.empty() ? name : rel + "/" + name;
    if (IsVendoredPackage(path)) continue;
    // Does not follow links, so a symbolic link is neither a directory nor a regular file here and
    // is left out.
    const fs::file_status status = entry.symlink_status(ec);
    if (ec) return base::Errorf("lstat {}: {}", entry.path().string(), ec.message());
    if (fs::is_directory(status)) {
      if (name == ".bzr" || name == ".git" || name == ".hg" || name == ".svn") continue;
      // Only subdirectories are probed, so the go.mod of the root does not end the walk. If the
      // probe fails, the directory is walked like one without a go.mod.
      const fs::file_status goMod = fs::symlink_status(entry.path() / "go.mod", ec);
      if (!ec && fs::exists(goMod) && !fs::is_directory(goMod)) continue;  // a module of its own
      ec.clear();
      if (base::Error err = ListDir(entry.path(), path, out)) return err;
      continue;
    }
    if (!fs::is_regular_file(status)) continue;
    const std::uintmax_t size = entry.file_size(ec);
    if (ec) return base::Errorf("stat {}: {}", entry.path().string(), ec.message());
    out.push_back({path, size});
  }
  return {};
}

// Records `path` and its parent directories; the go command refuses names
// that differ only in case and a name that is both a file and a directory.
base::Error CheckCollision(std::map<std::string, std::pair<std::string, bool>>& seen, std::string_view path,
                           bool isDir) {
  // The lower-case form is the key and the first spelling seen is the value, so "A/x" followed by
  // "a/y" fails when the parent "a" meets "A".
  const std::string fold = base::AsciiLower(path);
  auto it = seen.find(fold);
  if (it != seen.end()) {
    const auto& [other, otherIsDir] = it->second;
    if (other != path) return base::Errorf("case-insensitive file name collision: \"{}\" and \"{}\"", other, path);
    if (otherIsDir != isDir) return base::Errorf("entry \"{}\" is both a file and a directory", path);
    // Meeting a directory again is normal, since each file in it records it; a repeated file is an
    // error.
    if (!isDir) return base::Errorf("multiple entries for file \"{}\"", path);
  } else {
    seen.emplace(fold, std::make_pair(std::string(path), isDir));
  }
  std::string_view parent = ParentOf(path);
  // Climbs to the top-level element. Parents are always recorded as directories, which is how a
  // file "a" clashes with "a/b".
  if (!parent.empty()) return CheckCollision(seen, parent, true);
  return {};
}

}  // namespace

base::Error CheckFilePath(const std::string& path) {
  base::Error err;
  if (path.empty()) {
    err = base::Error("empty string");
  } else if (path.find("//") != std::string::npos) {
    err = base::Error("double slash");
  } else if (path.back() == '/') {
    err = base::Error("trailing slash");
  } else {
    for (size_t start = 0;;) {
      size_t end = path.find('/', start);
      // For the last element end is npos, which substr takes as the rest of the string. A leading
      // slash yields an empty first element and is refused there.
      err = CheckElement(std::string_view(path).substr(start, end == std::string::npos ? end : end - start));
      if (err || end == std::string::npos) break;
      start = end + 1;
    }
  }
  if (err) return base::Errorf("malformed file path \"{}\": {}", path, err.message());
  return {};
}

base::Result<std::vector<std::string>> ModuleFiles(const std::string& dir) {
  std::vector<Listed> listed;
  if (base::Error err = ListDir(dir, "", listed)) return err;

  // Directories (other than the root) with a go.mod in any case hold a
  // module of their own.
  std::set<std::string> moduleDirs;
  // ListDir has already skipped directories with an exact "go.mod"; this pass finds other
  // spellings such as "Go.Mod". It needs the complete list, since files of such a directory may be
  // listed before its go.mod.
  for (const Listed& f : listed) {
    size_t slash = f.path.rfind('/');
    if (slash != std::string::npos && EqualFold(f.path.substr(slash + 1), "go.mod")) {
      moduleDirs.insert(f.path.substr(0, slash));
    }
  }
  auto inSubmodule = [&](std::string_view p) {
    // Checks each ancestor, so with "sub/GO.MOD" present, "sub/x/y.go" is left out as well.
    for (p = ParentOf(p); !p.empty(); p = ParentOf(p)) {
      if (moduleDirs.count(std::string(p))) return true;
    }
    return false;
  };

  std::map<std::string, std::pair<std::string, bool>> seen;
  std::uintmax_t total = 0;
  std::vector<std::string> files;
  for (const Listed& f : listed) {
    const std::string where = dir + "/" + f.path;
    // Comes before the checks, so a bad name inside a nested module does not fail this one.
    if (inSubmodule(f.path) || f.path == ".hg_archival.txt") continue;
    if (base::Error err = CheckFilePath(f.path)) return base::Errorf("{}: {}", where, err.message());
    if (f.path != "go.mod" && EqualFold(f.path, "go.mod")) return base::Errorf("{}: go.mod file not in lower case", where);
    if (base::Error err = CheckCollision(seen, f.path, false)) return base::Errorf("{}: {}", where, err.message());
    // Sums the file sizes as they are on disk, before compression. A total of exactly the limit
    // passes.
    total += f.size;
    if (total > kMaxZipFile) return base::Errorf("{}: module too large (at most {} bytes)", dir, kMaxZipFile);
    if ((f.path == "go.mod" && f.size > kMaxGoMod) || (f.path == "LICENSE" && f.size > kMaxLicense)) {
      return base::Errorf("{}: file too large (at most {} bytes)", where, kMaxGoMod);
    }
    files.push_back(f.path);
  }
  // The walk sorts names within each directory, which differs from the order of whole paths: it
  // lists "a/b" before "a.go", but "." sorts before "/", so "a.go" comes first here.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace gomod
