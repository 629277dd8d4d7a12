/*
 * Finds the Go projects a command should work on and hands each one's key to a callback. Go tries
 * the current directory first and otherwise lists it, changes into each subdirectory with a go.mod
 * and runs ParseKey there. The process's working directory is the shared state: ParseModuleName
 * opens a relative "go.mod", so ChangeDir has to come before ParseKey and the callback.
 */
#include "stub/project.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

#include "utils/files.h"

namespace stub {

namespace {

// Compares bytes directly, so unlike std::isspace it does not depend on the locale and accepts
// negative char values.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

base::Result<std::string> CurrentDir() {
  char buf[PATH_MAX];
  if (::getcwd(buf, sizeof buf) == nullptr) {
    return base::Error(utils::PathErrorText("getwd", ".", errno));
  }
  return std::string(buf);
}

base::Error ChangeDir(const std::string& dir) {
  if (::chdir(dir.c_str()) != 0) return base::Error(utils::PathErrorText("chdir", dir, errno));
  return {};
}

}  // namespace

base::Result<std::string> ParseModuleName() {
  base::Result<std::string> content = utils::ReadFile("go.mod");
  if (!content.ok()) return content.error();
  const std::string& text = *content;
  // Words separated by white space; the word after the first "module".
  bool after_module = false;
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    // An empty word means that only white space was left, so the text is used up.
    if (start == i) break;
    // Words are scanned with a 64 KiB limit, as the tool always has.
    if (i - start > 64 * 1024) return base::Error("bufio.Scanner: token too long");
    std::string_view word(text.data() + start, i - start);
    if (after_module) return std::string(word);
    // Holds for just the next word: "module team/shop" sets it on the first word and returns
    // "team/shop" on the second. A file that ends right after "module" falls out of the loop into
    // the error below.
    after_module = word == "module";
  }
  return base::Error("module name not found in go.mod");
}

// For "team/shop" the slash is at 4 and the key is "shop"; "shop" and "team/" are both rejected,
// so a returned key is not empty.
base::Result<std::string> KeyOfModule(const std::string& module_name) {
  size_t slash = module_name.rfind('/');
  if (slash == std::string::npos || slash + 1 == module_name.size()) {
    return base::Errorf("moduleName `{}` invalid", module_name);
  }
  return module_name.substr(slash + 1);
}

base::Result<std::string> ParseKey() {
  base::Result<std::string> module_name = ParseModuleName();
  if (!module_name.ok()) return module_name.error();
  return KeyOfModule(*module_name);
}

bool IsGo(const std::string& dir) { return utils::FileExist(dir + "/go.mod"); }

bool IsNext(const std::string& dir) {
  return utils::FileExist(dir + "/package.json") &&
         (utils::FileExist(dir + "/next.config.mjs") || utils::FileExist(dir + "/next.config.js"));
}

base::Error Go(const std::function<base::Error(const std::string& key)>& callback) {
  if (IsGo(".")) {
    base::Result<std::string> key = ParseKey();
    if (!key.ok()) return key.error();
    return callback(*key);
  }
  base::Result<std::string> start = CurrentDir();
  if (!start.ok()) return start.error();

  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), ::closedir);
  if (!dir) return base::Error(utils::PathErrorText("open", *start, errno));
  // The listing is read to its end before any callback runs, so directories a callback creates do
  // not join the walk.
  std::vector<std::string> names;  // the whole listing, in the system's order
  // readdir returns null both at the end and on failure; only errno tells them apart, so it is
  // cleared before each call.
  errno = 0;
  while (dirent* entry = ::readdir(dir.get())) {
    names.emplace_back(entry->d_name);
    errno = 0;
  }
  if (errno != 0) return base::Error(utils::PathErrorText("readdirent", *start, errno));
  dir.reset();

  bool visited = false;
  for (const std::string& name : names) {
    if (name.empty() || name[0] == '.') continue;
    // The path is built on the absolute start because the previous round may have left the process
    // in another project.
    const std::string path = *start + "/" + name;
    struct stat st;
    // lstat does not follow links, so a symbolic link to a project directory is passed over.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !IsGo(path)) continue;
    if (base::Error err = ChangeDir(path)) return err;
    visited = true;
    base::Result<std::string> key = ParseKey();
    if (!key.ok()) return key.error();
    if (base::Error err = callback(*key)) return err;
  }
  // Without a visit the directory was not changed, and the walk ends in the error below instead.
  if (visited) return ChangeDir(*start);
  return base::Error(
      "no project here: neither this directory nor one below it holds a go.mod (make one with `fwkgen create "
      "NAME`, or run this command in it)");
}

}  // namespace stub
