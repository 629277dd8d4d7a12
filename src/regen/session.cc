/*
 * Decides what happens to a generated file from three texts: the one on disk, the last generation
 * (the record) and the new one. Write reads the first two before it changes anything, picks an
 * outcome, then updates the file and after it the record. RecordPath finds the record from the
 * trees given to AddTree, so those calls belong before the writes. Finish reports the replaced and
 * conflicted files that Write collected.
 */
#include "regen/session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "merge/merge3.h"
#include "utils/files.h"

namespace regen {

namespace {

// Per thread, so a session opened on one thread is not seen by generators running on another.
thread_local Session* current = nullptr;

// The file's text, nothing when it does not exist.
base::Result<std::optional<std::string>> ReadIfPresent(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Other failures stay errors, so a file that exists but cannot be read is not mistaken for a
    // missing one and overwritten.
    if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
    return base::Error(utils::PathErrorText("open", path, errno));
  }
  std::string text;
  struct stat st {};
  // The size is a hint for the allocation; the loop reads until end of file whatever fstat said.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) text.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first because close may change errno.
      int err = errno;
      ::close(fd);
      return base::Error(utils::PathErrorText("read", path, err));
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  // An empty file gives an empty string, which differs from the empty optional of a missing file.
  return std::optional<std::string>(std::move(text));
}

base::Error WriteMaking(const std::string& path, std::string_view text) {
  // Neither a bare name like a.ts nor a file directly under / has a directory to make.
  if (size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0) {
    if (base::Error err = utils::MkdirAll(path.substr(0, slash), 0755)) return err;
  }
  return utils::WriteFile(path, text, 0666);
}

// The text without the generated-file header's first line, whose year
// changes by itself.
std::string_view WithoutHeaderYear(std::string_view text) {
  // A header line followed by foo gives foo, a header with no newline gives nothing, and text that
  // starts otherwise is returned whole.
  if (!text.starts_with("// Copyright ")) return text;
  size_t nl = text.find('\n');
  return nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
}

void Say(std::string_view verb, std::string_view shown) {
  std::string line(verb);
  line += ' ';
  line.append(shown);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

std::string_view Verb(Outcome outcome) {
  switch (outcome) {
    case Outcome::kCreated:
      return "create";
    case Outcome::kUnchanged:
      return "unchanged";
    case Outcome::kMerged:
      return "merge";
    case Outcome::kConflicted:
      return "conflict";
    case Outcome::kReplaced:
      return "replace";
  }
  return "";
}

// Sessions may nest: each remembers the one it displaced, so they must be destroyed in reverse
// order on the thread that made them.
Session::Session(bool force, bool verbose) : force_(force), verbose_(verbose), previous_(current) { current = this; }

Session::~Session() { current = previous_; }

Session* Session::Current() { return current; }

void Session::AddTree(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  // Stored without trailing slashes because RecordPath expects the slash right after the root.
  trees_.push_back(std::move(root));
}

std::string Session::RecordPath(const std::string& path) const {
  for (const std::string& root : trees_) {
    // The slash test keeps root web from claiming webapp/a.ts, while web/app/a.ts is recorded as
    // web/.config/generated/app/a.ts. The first matching tree wins, so an inner root has to be
    // added before one that contains it.
    if (path.size() > root.size() + 1 && path.starts_with(root) && path[root.size()] == '/') {
      return root + "/" + std::string(kRecordDir) + path.substr(root.size());
    }
  }
  if (!path.starts_with('/')) return std::string(kRecordDir) + "/" + path;
  return {};
}

base::Result<Outcome> Session::Write(const std::string& path, std::string_view shown, std::string_view content) {
  const std::string record = RecordPath(path);
  base::Result<std::optional<std::string>> disk = ReadIfPresent(path);
  if (!disk.ok()) return disk.error();
  std::optional<std::string> base;
  if (!record.empty()) {
    base::Result<std::optional<std::string>> recorded = ReadIfPresent(record);
    if (!recorded.ok()) return recorded.error();
    base = std::move(*recorded);
  }

  Outcome outcome;
  std::string merged;
  std::string_view out = content;
  // Nothing of the user's is at stake in these cases, or force gives it up, so the new text goes
  // out as it is.
  if (!disk->has_value() || force_ || (base && **disk == *base)) {
    outcome = disk->has_value() && **disk == content ? Outcome::kUnchanged : Outcome::kCreated;
  } else if (**disk == content) {
    outcome = Outcome::kUnchanged;
  } else if (!base) {
    if (WithoutHeaderYear(**disk) == WithoutHeaderYear(content)) {
      outcome = Outcome::kCreated;
    } else {
      // Nothing tells which lines are the user's: the file goes beside the
      // new one rather than into a guess.
      if (base::Error err = utils::WriteFile(path + ".orig", **disk, 0666)) return err;
      outcome = Outcome::kReplaced;
      replaced_.push_back(std::string(shown) + ".orig");
    }
  } else {
    merge::Merged m = merge::Merge3(*base, **disk, content, "yours", "generated");
    merged = std::move(m.text);
    out = merged;
    outcome = m.conflicts > 0 ? Outcome::kConflicted : Outcome::kMerged;
    if (outcome == Outcome::kConflicted) conflicted_.emplace_back(shown);
    // Tested after a conflict is noted, so such a file still counts in Finish although it is not
    // rewritten.
    if (**disk == merged) outcome = Outcome::kUnchanged;
  }

  if (outcome != Outcome::kUnchanged) {
    // The file goes before the record: if the record moved on and this write failed, the next run
    // would take the old generated lines for edits.
    if (base::Error err = WriteMaking(path, out)) return err;
  }
  // The record takes the pure generation, not the merged text, so the user's edits still show as
  // differences next time.
  if (!record.empty() && (!base || *base != content)) {
    if (base::Error err = WriteMaking(record, content)) return err;
  }
  if (verbose_) Say(Verb(outcome), shown);
  return outcome;
}

base::Error Session::Finish() {
  if (!replaced_.empty()) {
    std::string line = "kept edited files with no record of their last generation beside the new ones:";
    for (const std::string& p : replaced_) line += " " + p;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Replaced files alone do not make the run fail; conflicts do.
  if (conflicted_.empty()) return {};
  for (const std::string& p : conflicted_) {
    std::string line = "conflict: " + p + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  return base::Errorf("{} file{} with conflicts: keep what you need between the <<<<<<< and >>>>>>> lines, "
                      "remove the markers, and run again",
                      conflicted_.size(), conflicted_.size() == 1 ? "" : "s");
}

}  // namespace regen
