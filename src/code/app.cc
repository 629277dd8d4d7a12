/*
 * Creates new projects on disk from skeleton files and templates. Code::CreateApp works out the
 * category, validates the names and prefix, and fills an App, whose Create takes the Go or the
 * Next.js path. Both write through createFile, which decides whether an existing file stays and
 * gets its text from renderFile. Files are written one at a time, and the first error ends the run
 * with the earlier files left in place.
 */
#include "code/app.h"

#include <cstdio>

#include <fmt/core.h>

#include "code/code.h"
#include "code/output.h"
#include "embed/embed.h"
#include "regen/session.h"
#include "base/log.h"
#include "stub/child.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "stub/framework.h"
#include "stub/modules.h"
#include "utils/files.h"
#include "utils/validate.h"

namespace code {

namespace {

// The ranges are plain ASCII, so bytes of a multi-byte UTF-8 character are refused.
bool IsModulePathByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// The embedded file at `path`; the build embeds every one this unit names.
std::string_view Embedded(std::string_view path) { return embed::Find(path).value_or(std::string_view()); }

}  // namespace

std::string Extension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a directory: "v1.2/Makefile" has no extension. A name
  // that begins with its only dot, such as ".gitignore", is all extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}

bool PathExists(const std::string& path) { return utils::FileExist(path) || utils::DirExist(path); }

// Only the ending counts, so "metadata.go" matches as well as "model/data.go".
bool IsDataFile(const std::string& path) { return path.ends_with("data" + Extension(path)); }

std::string ReplaceSkeletonModule(std::string content, const std::string& moduleName) {
  const std::string_view from = stub::skeletonModule;
  // Continuing after the inserted name keeps a moduleName that contains the skeleton's path from
  // being replaced again without end.
  for (size_t at = content.find(from); at != std::string::npos; at = content.find(from, at + moduleName.size())) {
    content.replace(at, from.size(), moduleName);
  }
  return content;
}

base::Error ValidateModulePrefix(const std::string& prefix) {
  const base::Error invalid = base::Errorf("prefix `{}` invalid", prefix);
  size_t start = 0;
  for (;;) {
    size_t end = prefix.find('/', start);
    const std::string element = prefix.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The empty check also catches a leading, doubled or trailing slash: "a/" is split into "a"
    // and "".
    if (element.empty() || element == "." || element == "..") return invalid;
    for (char c : element) {
      if (!IsModulePathByte(c)) return invalid;
    }
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

base::Error renderFile(const std::string& content, const std::string& path, const tmpl::Value* data,
                       std::string& text) {
  const std::string ext = Extension(path);
  // TypeScript files get the header as well as Go ones. It goes into text first because the
  // content is added after it.
  if ((ext == ".go" || ext == ".ts" || ext == ".tsx") && !IsDataFile(path)) stub::CopyRight(text);
  if (data == nullptr) {
    text += content;
    return {};
  }
  return stub::Exec(text, content, *data);
}

base::Error createFile(const std::string& content, const std::string& path, const tmpl::Value* data,
                       bool verbose, bool force) {
  // Data files stay even under force. Keeping a file counts as success, so callers cannot tell it
  // from a write.
  if (PathExists(path) && (!force || IsDataFile(path))) return {};
  // A file directly under the root has its slash at 0 and needs no directory made.
  if (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0) {
    if (base::Error err = utils::MkdirAll(path.substr(0, slash), 0755)) return err;
  }
  std::string text;
  // This error is held back until the partial text is on disk, and a failure to write takes
  // precedence over it.
  base::Error err = renderFile(content, path, data, text);
  // What the template wrote before failing stays in the file.
  if (base::Error write_err = WriteGenerated(path, verbose, path, text)) return write_err;
  return err;
}

base::Error App::Create(const std::vector<std::string>& names) const {
  if (category.empty()) return createApp(names);
  if (category == "next-app") {
    std::string keys;
    for (const std::string& name : names) keys += "key: " + name + "\n";
    std::fwrite(keys.data(), 1, keys.size(), stdout);
    // Flushed so that the key lines come out before anything the creation steps print by another
    // route.
    std::fflush(stdout);
    for (const std::string& name : names) {
      if (base::Error err = createNextApp(name)) return err;
    }
    return {};
  }
  return base::Errorf("`{}` not supported yet", category);
}

base::Error App::createApp(const std::vector<std::string>& names) const {
  const std::string modulePrefix = prefix.empty() ? defaultModulePrefix : prefix;
  std::vector<std::string> untouched;  // projects that existed whole
  for (const std::string& name : names) {
    if (regen::Session* session = regen::Session::Current()) session->AddTree(name);
    // Must be read before the loop below, since a go.mod written there would make a new project
    // look like an old one.
    const bool existed = utils::FileExist(name + "/go.mod");
    size_t missing = 0;
    const std::string moduleName = modulePrefix + "/" + name;
    const stub::SkeletonData data = stub::NewSkeletonData(name, moduleName);
    const tmpl::Value value = stub::SkeletonValue(data);
    for (const stub::AppData& file : stub::NewAppFiles()) {
      const bool ownModule = file.Key.ends_with(".go") || file.Key.ends_with(".mod");
      // The module path is replaced before the template runs. With the prefix "example.org" and
      // the name "shop" it becomes "example.org/shop".
      const std::string content = ownModule ? ReplaceSkeletonModule(file.Value, moduleName) : file.Value;
      // Counted before createFile runs, because afterwards the file would exist.
      if (!PathExists(name + "/" + file.Key)) ++missing;
      if (base::Error err = createFile(content, name + "/" + file.Key, &value, verbose, force)) return err;
    }
    if (base::Error err = createGitignore(name)) return err;
    if (base::Error err = createMakefile(name)) return err;
    // Under force existing files are written over, so neither the notice nor the final error
    // applies.
    if (existed && !force) {
      if (missing == 0) {
        untouched.push_back(name);
      } else {
        base::Log().Print(fmt::format("{} exists already: only its {} missing skeleton files were written\n", name,
                                      missing));
      }
    }
  }
  // Runs before the untouched projects are reported, so one old name in the list does not keep the
  // new projects from getting their modules.
  if (base::Error err = fetchFramework(names)) return err;
  if (untouched.empty()) return {};
  std::string list;
  for (const std::string& name : untouched) list += (list.empty() ? "" : ", ") + name;
  // Reported as an error although no step failed, so a run that left a named project untouched
  // does not pass for a success. The verb follows the count: "a exists", "a, b exist".
  return base::Errorf(
      "{} exist{} already: nothing written (`fwkgen update` in a project brings its skeleton files up to date; -f "
      "writes them over it)",
      list, untouched.size() == 1 ? "s" : "");
}

base::Error App::fetchFramework(const std::vector<std::string>& names) const {
  // Without Go the projects are still complete on disk, so this prints a notice and reports
  // success. For a and b the notice is given "in a, b".
  if (!stub::LookPath("go").ok()) {
    std::string where;
    for (const std::string& name : names) where += (where.empty() ? "in " : ", ") + name;
    base::Log().Print(stub::NoGoNotice(where));
    return {};
  }
  for (const std::string& name : names) {
    if (base::Error err = stub::FetchFramework(name, verbose)) return err;
  }
  return {};
}

base::Error App::createGitignore(const std::string& name) const {
  // The null data makes createFile copy the text without running it as a template.
  return createFile(std::string(Embedded("create/gitignore")), name + "/.gitignore", nullptr, verbose, force);
}

base::Error App::createMakefile(const std::string& name) const {
  const tmpl::Value data(name);
  return createFile(std::string(Embedded("create/Makefile.tmpl")), name + "/Makefile", &data, verbose, force);
}

std::string NextAppTarget(std::string_view key, bool* isTemplate) {
  constexpr std::string_view kTemplate = ".tmpl";
  *isTemplate = key.ends_with(kTemplate);
  // The suffix goes first, so "gitignore.tmpl" would also become ".gitignore". The comparison is
  // with the whole key, so "docs/gitignore" keeps its name.
  if (*isTemplate) key.remove_suffix(kTemplate.size());
  // A dot file would be hidden in the template tree.
  if (key == "gitignore") return ".gitignore";
  return std::string(key);
}

base::Error App::createNextApp(const std::string& name) const {
  constexpr std::string_view kDir = "next-app/";
  if (regen::Session* session = regen::Session::Current()) session->AddTree(name);
  const tmpl::Value data(name);
  for (const embed::File& file : embed::List(kDir)) {
    bool isTemplate = false;
    // This call also sets isTemplate, so it has to come before createFile, which gets the name as
    // data only for templates.
    const std::string target = name + "/" + NextAppTarget(file.path.substr(kDir.size()), &isTemplate);
    if (base::Error err = createFile(std::string(file.data), target, isTemplate ? &data : nullptr, verbose, force)) {
      return err;
    }
  }
  return {};
}

base::Error Code::CreateApp(const std::string& category, const std::string& prefix,
                            std::vector<std::string> names) const {
  if (names.empty()) return base::Error("applicationName required");
  std::string kind = category;
  // `create next-app web` is `create -c next-app web`.
  if (kind.empty() && names.front().size() >= 4 && names.front().ends_with("-app")) {
    kind = names.front();
    names.erase(names.begin());
    // Taking the category out may leave no names, so the check is repeated.
    if (names.empty()) return base::Error("applicationName required");
  }
  // Done after the category word is removed, so that word is not checked as a project name.
  if (base::Error err = utils::ValidateName(names)) return base::Errorf("validate: {}", err);
  // An empty prefix skips the check, which would refuse it; createApp puts the default in its
  // place.
  if (!prefix.empty()) {
    if (base::Error err = ValidateModulePrefix(prefix)) return err;
  }
  App app;
  app.verbose = verbose;
  app.force = force;
  app.category = kind;
  app.prefix = prefix;
  return app.Create(names);
}

}  // namespace code
