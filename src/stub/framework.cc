/*
 * Serves the Go framework modules embedded in the program to the go command through a module proxy
 * directory on disk. The embedded files are grouped into modules once, and that list supplies both
 * the go.sum lines and the proxy's files. FetchFramework drives the rest: it matches a project's
 * go.mod against the list, merges the checksums into go.sum, has PublishFramework fill the proxy
 * directory, and runs go mod download with GOPROXY pointing there. Version, module list and sums
 * are function-local statics, each built on first use.
 */
#include "stub/framework.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "embed/embed.h"
#include "gomod/modfile.h"
#include "gomod/zip.h"
#include "stub/child.h"
#include "utils/files.h"

namespace stub {

namespace {

constexpr std::string_view kFrameworkDir = "framework/";

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  return std::string(text);
}

// The go command's escaping of module paths in proxy URLs and cache
// directories: an upper-case letter becomes "!" and its lower case.
std::string EscapeModulePath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c >= 'A' && c <= 'Z') {
      out += '!';
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}

// A file URL for `path`: bytes other than letters, digits, "/" and "-._~"
// percent-encoded, so that the go command reads back the same path.
std::string FileURL(const std::string& path) {
  std::string url = "file://";
  // Unsigned, so that bytes from 0x80 up format as two hex digits: a space becomes %20, and the
  // bytes C3 A9 become %C3%A9.
  for (unsigned char c : path) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += fmt::format("%{:02X}", c);
    }
  }
  return url;
}

// Writes `data` to `path` unless it holds those bytes already; through a
// temporary name, so that a go command reading the proxy at the same time
// never sees half a file.
base::Error WriteIfChanged(const std::string& path, std::string_view data) {
  base::Result<std::string> old = utils::ReadFile(path);
  if (old.ok() && *old == data) return {};
  // The name sits beside the target, so the rename stays within one directory; the process id
  // keeps two processes publishing at once from writing the same temporary file.
  const std::string temp = fmt::format("{}.tmp{}", path, ::getpid());
  if (base::Error err = utils::WriteFile(temp, data, 0644)) return err;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    // Saved first because remove may overwrite errno.
    const int err = errno;
    std::remove(temp.c_str());
    return base::Error(utils::PathErrorText("rename", temp, err));
  }
  return {};
}

// The file's bytes; nothing when there is no file.
base::Result<std::string> ReadIfExists(const std::string& path) {
  if (!utils::FileExist(path)) return std::string();
  return utils::ReadFile(path);
}

// @v/list with `version` added to the versions already listed.
std::string VersionList(const std::string& old, const std::string& version) {
  // Existing lines keep their order, blank ones are dropped, and a last line without a newline
  // still counts. With "v1" and "v2" listed, adding "v2" changes nothing and adding "v3" appends
  // it.
  std::string list;
  bool listed = false;
  for (size_t start = 0; start < old.size();) {
    size_t nl = old.find('\n', start);
    if (nl == std::string::npos) nl = old.size();
    const std::string line = Trimmed(old.substr(start, nl - start));
    if (!line.empty()) {
      listed = listed || line == version;
      list += line + "\n";
    }
    start = nl + 1;
  }
  if (!listed) list += version + "\n";
  return list;
}

std::vector<FrameworkModule> LoadModules() {
  std::vector<FrameworkModule> modules;
  std::string current;  // the module directory of modules.back()
  for (const embed::File& f : embed::List(kFrameworkDir)) {
    std::string_view rest = f.path.substr(kFrameworkDir.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) continue;  // VERSION
    // For framework/a/b/c.go the directory is "a" and the path within the module "b/c.go".
    const std::string dir(rest.substr(0, slash));
    // A new module starts when the directory changes, which relies on the list giving a
    // directory's files next to each other; a directory met again later would become a second
    // module.
    if (modules.empty() || dir != current) {
      modules.emplace_back();
      current = dir;
    }
    modules.back().files.push_back({rest.substr(slash + 1), f.data});
  }
  for (FrameworkModule& m : modules) {
    for (const gomod::File& f : m.files) {
      // Paths are relative to the module here, so a go.mod in a subdirectory does not match.
      if (f.path == "go.mod") m.path = gomod::ModulePath(f.data);
    }
  }
  std::sort(modules.begin(), modules.end(),
            [](const FrameworkModule& a, const FrameworkModule& b) { return a.path < b.path; });
  return modules;
}

}  // namespace

const std::string& FrameworkVersion() {
  static const std::string version = Trimmed(embed::Find("framework/VERSION").value_or(""));
  return version;
}

const std::vector<FrameworkModule>& FrameworkModules() {
  static const std::vector<FrameworkModule> modules = LoadModules();
  return modules;
}

const std::string& FrameworkSums() {
  static const std::string sums = [] {
    std::string lines;
    for (const FrameworkModule& m : FrameworkModules()) lines += gomod::SumLines(m.path, FrameworkVersion(), m.files);
    return lines;
  }();
  return sums;
}

base::Result<std::string> ModuleProxyDir() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative value is passed over as if unset, and $HOME decides: /home/u gives
  // /home/u/.config/fwkgen/modules.
  if (config != nullptr && config[0] == '/') return std::string(config) + "/fwkgen/modules";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return base::Error("neither $XDG_CONFIG_HOME nor $HOME is defined");
  return std::string(home) + "/.config/fwkgen/modules";
}

base::Result<std::string> PublishFramework() {
  // Once per process is enough: the shipped files do not change while it runs.
  static std::string published;
  if (!published.empty()) return published;
  base::Result<std::string> root = ModuleProxyDir();
  if (!root.ok()) return root.error();
  const std::string& version = FrameworkVersion();
  for (const FrameworkModule& m : FrameworkModules()) {
    const std::string dir = *root + "/" + EscapeModulePath(m.path) + "/@v";
    if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
    std::string_view goMod;
    for (const gomod::File& f : m.files) {
      if (f.path == "go.mod") goMod = f.data;
    }
    base::Result<std::string> zip = gomod::ModuleZip(m.path, version, m.files);
    if (!zip.ok()) return zip.error();
    base::Result<std::string> list = ReadIfExists(dir + "/list");
    if (!list.ok()) return list.error();
    if (base::Error err = WriteIfChanged(dir + "/" + version + ".mod", goMod)) return err;
    if (base::Error err = WriteIfChanged(dir + "/" + version + ".zip", *zip)) return err;
    if (base::Error err = WriteIfChanged(dir + "/" + version + ".info", fmt::format("{{\"Version\":\"{}\"}}\n", version))) {
      return err;
    }
    // Written last, so a version is listed once its .mod, .zip and .info files are in place; a
    // failure above leaves the old list.
    if (base::Error err = WriteIfChanged(dir + "/list", VersionList(*list, version))) return err;
  }
  // Set after the last module succeeds, so after a failure the next call goes through the modules
  // again.
  published = *root;
  return published;
}

base::Error FetchFramework(const std::string& dir, bool verbose) {
  const std::string goModPath = dir + "/go.mod";
  base::Result<std::string> goMod = utils::ReadFile(goModPath);
  if (!goMod.ok()) return goMod.error();
  std::vector<std::string> wanted;
  std::string sums;
  for (const gomod::Requirement& r : gomod::Requirements(*goMod)) {
    for (const FrameworkModule& m : FrameworkModules()) {
      // Both path and version must match; a requirement on another version of a framework module
      // is left alone.
      if (r.path != m.path || r.version != FrameworkVersion()) continue;
      wanted.push_back(m.path + "@" + r.version);
      sums += gomod::SumLines(m.path, r.version, m.files);
    }
  }
  if (wanted.empty()) return {};

  const std::string goSumPath = dir + "/go.sum";
  base::Result<std::string> goSum = ReadIfExists(goSumPath);
  if (!goSum.ok()) return goSum.error();
  // Merged before the download so that the go command checks the zips against the sums of the
  // embedded files.
  const std::string merged = gomod::MergeGoSum(*goSum, sums, {});
  if (merged != *goSum) {
    if (base::Error err = utils::WriteFile(goSumPath, merged, 0666)) return err;
  }

  // Comes after go.sum is written, so a missing go command still leaves the checksums in place.
  if (base::Result<std::string> go = LookPath("go"); !go.ok()) return go.error();
  base::Result<std::string> proxy = PublishFramework();
  if (!proxy.ok()) return proxy.error();
  std::vector<std::string> argv = {"go", "mod", "download"};
  argv.insert(argv.end(), wanted.begin(), wanted.end());
  std::string errors;
  // GOPROXY holds this one file URL with no fallback, so the named modules come from the published
  // directory, not the network.
  ChildOptions options{dir, verbose, {"GOPROXY=" + FileURL(*proxy)}, &errors};
  if (base::Error err = RunChild(argv, options)) {
    // The go command's first line says what failed (a checksum mismatch
    // names the module and both sums on the lines after it).
    const std::string first = errors.substr(0, errors.find('\n'));
    // With no captured text to quote, the error from RunChild is the one to report.
    if (first.empty()) return base::Errorf("go mod download: {}", err.message());
    return base::Errorf("go mod download: {}", first);
  }
  return {};
}

// The argument lands inside the sentence and has to read as part of it, as "in app" would.
std::string NoGoNotice(const std::string& where) {
  return fmt::format("go not found in $PATH: once Go is installed, run `fwkgen update` {} to fetch the framework modules\n",
                     where);
}

}  // namespace stub
