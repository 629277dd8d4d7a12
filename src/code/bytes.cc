/*
 * Turns a skeleton repository into one source file that holds its files as byte arrays. Create
 * settles the category and the output path; createBytes then brings a cached clone to the wanted
 * version, reads its revision and lets the output's extension pick the Go or the TypeScript
 * writer. Both writers supply only a head, a tail and a formatter for one file, while WriteFiles
 * walks the clone and does the writing. The ssh setup has to come before the git calls, and an
 * identity file written for them is removed before any conversion starts.
 */
#include "code/bytes.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/core.h>

#include "base/quote.h"
#include "code/app.h"
#include "code/code.h"
#include "code/output.h"
#include "stub/git.h"
#include "stub/project.h"
#include "stub/skeleton.h"
#include "stub/ssh.h"
#include "utils/files.h"
#include "utils/names.h"

namespace code {

namespace {

// The skeleton version this tool belongs to, and the local branch it is
// checked out on.
const std::string kStubVersion = stub::StubVersion;
const std::string kStubBranch = std::string("stub-") + stub::StubVersion;

// Skeleton repositories: "BASE/CATEGORY-stub" through the SSH host alias,
// cached under ~/.config/fwk/stub/CACHE.
const char kRepositoryBase[] = "fwkgen-stub:fernwick";
// Relative to the home directory, without a leading slash: createBytes puts the "/" between the
// two.
const char kCachePath[] = ".config/fwk/stub/fwkgen-stub/fernwick";

// A category becomes a directory name, a git address and a Go identifier:
// a letter, then letters, digits, "-" or "_".
bool ValidCategory(const std::string& category) {
  // The cast matters where char is signed: a byte above 0x7f would reach isalpha as a negative
  // value, which is undefined. Since "." and "/" are refused, a category such as `../x` cannot
  // move the repository path out of the cache, and with force that path is deleted.
  if (category.empty() || !std::isalpha(static_cast<unsigned char>(category[0]))) return false;
  return std::all_of(category.begin(), category.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

base::Result<std::string> HomeDir() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, as the cache path would otherwise begin at the file system
  // root.
  if (home == nullptr || *home == '\0') return base::Error("$HOME is not defined");
  return std::string(home);
}

// Appends the file's bytes as decimal numbers separated by ", ".
void AppendBytes(std::string& out, const std::string& data) {
  // The two bytes of "Hi" become `72, 105`. An empty file adds nothing, which leaves an empty but
  // valid array literal in both languages.
  for (size_t i = 0; i < data.size(); ++i) {
    if (i > 0) out += ", ";
    // Going through unsigned char keeps the value in 0 to 255: byte 0xff prints as 255, not as -1.
    fmt::format_to(std::back_inserter(out), "{}", static_cast<unsigned>(static_cast<unsigned char>(data[i])));
  }
}

// A string literal for TypeScript: quotes, backslashes and control
// characters escaped, everything else as it is.
std::string TsString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The two prefixes are compared with the path from the repository root: `.git/config` and
// `.gitignore` are left out, `cmd/bin/x` is kept. The `.DS_Store` suffix matches at any depth.
bool Skipped(const std::string& relative) {
  return relative.starts_with(".git") || relative.starts_with("bin") || relative.ends_with(".DS_Store");
}

// The regular files under `dir`, relative to `root`, visiting each
// directory's entries in byte order of their names (links are not followed).
base::Error SelectFiles(const std::string& root, const std::string& dir, std::vector<std::string>& files) {
  std::error_code ec;
  std::vector<std::filesystem::directory_entry> entries;
  for (std::filesystem::directory_iterator it(root + (dir.empty() ? "" : "/" + dir), ec), end; !ec && it != end;
       it.increment(ec)) {
    entries.push_back(*it);
  }
  // Opening the directory and stepping through it both report through `ec` and end the loop, so
  // one test after it covers both.
  if (ec) return base::Error(utils::PathErrorText("open", root + "/" + dir, ec.value()));
  // Directory iteration has no defined order; sorting makes the same tree give the same output.
  // The order is per directory, not by full path: the files in `a` come before `a.txt`, although
  // "a.txt" sorts before "a/b" as a string.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename().string() < b.path().filename().string(); });
  for (const auto& entry : entries) {
    const std::string relative = (dir.empty() ? "" : dir + "/") + entry.path().filename().string();
    // The status is that of the entry itself, so a symbolic link is neither a directory nor a
    // regular file and drops out below. This also keeps a link to a parent directory from causing
    // endless recursion.
    std::filesystem::file_status status = entry.symlink_status(ec);
    if (ec) return base::Error(utils::PathErrorText("lstat", entry.path().string(), ec.value()));
    if (std::filesystem::is_directory(status)) {
      if (base::Error err = SelectFiles(root, relative, files)) return err;
    } else if (std::filesystem::is_regular_file(status) && !Skipped(relative)) {
      files.push_back(relative);
    }
  }
  return {};
}

// The shape shared by both writers: a head, one entry per selected file,
// a tail; each piece written as soon as it is made.
template <typename Entry>
base::Error WriteFiles(const std::string& repository, const std::string& output, const std::string& head,
                       const std::string& tail, bool verbose, Entry entry) {
  std::vector<std::string> files;
  // The whole list is made before the output is created, so a tree that cannot be walked leaves no
  // new output behind.
  if (base::Error err = SelectFiles(repository, "", files)) return err;
  base::Result<OutputFile> file = OutputFile::Create(output);
  if (!file.ok()) return file.error();
  Announce(verbose, output);
  if (base::Error err = file->Write(head)) return err;
  for (const std::string& relative : files) {
    base::Result<std::string> data = utils::ReadFile(repository + "/" + relative);
    if (!data.ok()) return data.error();
    if (base::Error err = file->Write(entry(relative, *data))) return err;
  }
  return file->Write(tail);
}

}  // namespace

base::Error Bytes::Create(std::string category, std::string output) const {
  if (category.empty()) category = "app";
  if (!ValidCategory(category)) return base::Errorf("category `{}` invalid", category);
  if (output.empty()) {
    const std::string name = utils::MakeSnake(category);
    // The Next.js test comes first, so such a project gets a .ts file in the current directory
    // even if it has a ./stub directory too.
    if (stub::IsNext(".")) {
      output = name + ".ts";
    } else if (utils::DirExist("./stub")) {
      output = fmt::format("{}/{}.go", "./stub", name);
    } else {
      output = name + ".go";
    }
  }
  return createBytes(category, output);
}

base::Error Bytes::createBytes(const std::string& category, const std::string& output) const {
  base::Result<std::string> home = HomeDir();
  if (!home.ok()) return home.error();
  const std::string cache = *home + "/" + kCachePath;
  if (base::Error err = utils::MkdirAll(cache, 0755)) return err;
  base::Result<bool> wroteKey = stub::SshConfig(*home);
  if (!wroteKey.ok()) return wroteKey.error();
  const std::string repository = cache + "/" + category + "-stub";
  // The git steps sit in a lambda so that each early return inside it still reaches the removal of
  // the key below.
  base::Error fetched = [&]() -> base::Error {
    if (force) {
      if (base::Error err = utils::RemoveAll(repository)) return err;
    }
    // A clone from an earlier run is reused; force has just deleted it, which leads to a new one.
    // The checkout after this runs in both cases and moves an older clone to the wanted version.
    if (!utils::DirExist(repository)) {
      // The address ends in the same CATEGORY-stub name as `repository`; the checkout relies on
      // the clone landing there.
      const std::string address = fmt::format("{}/{}-stub", kRepositoryBase, category);
      if (base::Error err = stub::GitClone(cache, address, verbose)) return err;
    }
    return stub::GitChangeBranch(repository, kStubVersion, kStubBranch, verbose);
  }();
  // Only the clone and the checkout use the key: it stays no longer than
  // they need it.
  if (*wroteKey) ::unlink((*home + "/.ssh/" + stub::kStubIdentityFile).c_str());
  if (fetched) return fetched;
  base::Result<std::string> revision = stub::GitRev(repository);
  if (!revision.ok()) return revision.error();
  // An extension other than these two ends in the error without creating an output file.
  const std::string extension = Extension(output);
  if (extension == ".go") return createGoBytes(repository, utils::MakeStudly(category), *revision, output);
  if (extension == ".ts") return createTsBytes(repository, *revision, output);
  return base::Error("method not allowed");
}

base::Error Bytes::createGoBytes(const std::string& repository, const std::string& name,
                                 const std::string& revision, const std::string& output) const {
  // The text passes through fmt, so literal braces are doubled; the tail does not and has single
  // ones. With the name `App` it declares AppGitRev and NewAppFiles. The AppDataCollection type is
  // used but not declared, so the Go package that receives the file must provide it.
  const std::string head = fmt::format(
      "package stub\n\nconst {0}GitRev = \"{1}\"\n\n// New{0}Files\nfunc New{0}Files() *AppDataCollection {{\n\n"
      "\tc := &AppDataCollection{{\n",
      name, revision);
  return WriteFiles(repository, output, head, "\t}\n\n\treturn c\n}\n", verbose,
                    [](const std::string& relative, const std::string& data) {
                      std::string entry = "\t\t{\n\t\t\tKey:   " + base::Quote(relative) + ",\n\t\t\tValue: []byte{";
                      AppendBytes(entry, data);
                      entry += "},\n\t\t},\n";
                      return entry;
                    });
}

base::Error Bytes::createTsBytes(const std::string& repository, const std::string& revision,
                                 const std::string& output) const {
  // Unlike in the Go form, the exported names are the same for every category, and the skeleton
  // version is written beside the revision.
  const std::string head = fmt::format(
      "export const StubVersion = \"{}\"\nexport const AppGitRev = \"{}\"\n\nexport const AppFiles = [\n",
      kStubVersion, revision);
  return WriteFiles(repository, output, head, "];", verbose, [](const std::string& relative, const std::string& data) {
    std::string entry = "    {\n        \"key\":   " + TsString(relative) + ",\n        \"value\": new Uint8Array([";
    AppendBytes(entry, data);
    entry += "])\n    },\n";
    return entry;
  });
}

base::Error Code::CreateBytes(const std::string& category, const std::string& output) const {
  return Bytes(verbose, force).Create(category, output);
}

}  // namespace code
