// Making new application projects from the skeleton, and refreshing the
// skeleton files of existing ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "stub/skeleton.h"

namespace code {

// The module path prefix of a new project when --prefix names none.
inline constexpr const char* defaultModulePrefix = "github.com/fernwick";

// The creator behind `create`.
struct App {
  bool verbose = false;
  bool force = false;
  std::string category;  // "" for a Go application, or "next-app"
  std::string prefix;    // module path prefix; defaultModulePrefix when empty

  base::Error Create(const std::vector<std::string>& names) const;
  // One project per name, each in the directory of that name.
  base::Error createApp(const std::vector<std::string>& names) const;
  base::Error createGitignore(const std::string& name) const;
  base::Error createMakefile(const std::string& name) const;
  // The framework modules into Go's module cache for each new project; a
  // line on how to finish later when Go is not installed.
  base::Error fetchFramework(const std::vector<std::string>& names) const;
  // The Next.js application `name` in the directory of that name, from the
  // files under templates/next-app/, written in path order.
  base::Error createNextApp(const std::string& name) const;
};

// Where the Next.js application's template file `key` (relative to
// next-app/) is written, relative to the application, and whether it is a
// template run with the application's name: "x.tmpl" is the template of x,
// "gitignore" is .gitignore, every other file is copied as it is.
std::string NextAppTarget(std::string_view key, bool* isTemplate);

// Writes one file of a new project. An existing file is left alone, unless
// force is set and its name does not end in "data" plus its extension (the
// project's own data files survive). The template `content` is run with
// `data` when it is given, otherwise written as it is; Go sources (but not
// the data files) get the generated-file header first.
base::Error createFile(const std::string& content, const std::string& path, const tmpl::Value* data,
                       bool verbose, bool force);

// The text createFile writes: the generated-file header where it belongs,
// then `content` run as a template with `data` (or as it is without data).
// On a template error `text` holds what was written before it.
base::Error renderFile(const std::string& content, const std::string& path, const tmpl::Value* data,
                       std::string& text);

// The extension of `path`: from the last "." of its last element on, or "".
std::string Extension(const std::string& path);

// True when something (a file or a directory) is at `path`.
bool PathExists(const std::string& path);

// True when `path` ends with "data" followed by its extension (model/data.go).
bool IsDataFile(const std::string& path);

// Every occurrence of the skeleton's module path replaced by `moduleName`.
std::string ReplaceSkeletonModule(std::string content, const std::string& moduleName);

// A --prefix value that can lead a module path: "/"-separated elements of
// letters, digits and "-._~", none empty, "." or "..".
base::Error ValidateModulePrefix(const std::string& prefix);

}  // namespace code
