// Regeneration that keeps what people wrote. Each generated file's last
// generated text is kept in its tree under ".config/generated/<path>" (the
// tree is the project, or the Next.js application for its files; the
// directory is meant to be committed). Writing a file again then means:
//
//   on disk                           written
//   --------------------------------  ---------------------------------------
//   missing, or as last generated     the new generation ("create")
//   equal to the new generation       nothing ("unchanged")
//   edited since                      the edits merged into the new
//                                     generation ("merge"), or, where both
//                                     changed the same lines, both versions
//                                     between git's conflict markers
//                                     ("conflict")
//   present with no record of its     the new generation, with the file as it
//   last generation                   was kept beside it as <path>.orig
//
// Force overwrites whatever is on disk. The record always becomes the new
// generation, so that the next run merges against it.
//
// A command opens one Session around its generators; while it lives, the
// writers of generated files (code::WriteGenerated) go through it. Sessions
// are used from one thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"

namespace regen {

enum class Outcome { kCreated, kUnchanged, kMerged, kConflicted, kReplaced };

// The verb a verbose run prints before the file's name.
std::string_view Verb(Outcome outcome);

// The directory, relative to its tree, where generated texts are recorded.
inline constexpr std::string_view kRecordDir = ".config/generated";

class Session {
 public:
  Session(bool force, bool verbose);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The session of this thread, or nullptr.
  static Session* Current();

  // Files under `root` are recorded in root's own record directory; `root`
  // is matched against paths as they are written (relative or absolute).
  // Other relative paths belong to the working directory's tree; other
  // absolute paths are written with no record.
  void AddTree(std::string root);

  // Writes the new generation `content` of `path`, announced as `shown`.
  base::Result<Outcome> Write(const std::string& path, std::string_view shown, std::string_view content);

  // Paths left with conflict markers, as shown.
  const std::vector<std::string>& conflicted() const { return conflicted_; }

  // Ends the session: an error naming the conflicted files, if any (each is
  // also listed on standard error).
  base::Error Finish();

 private:
  std::string RecordPath(const std::string& path) const;

  bool force_;
  bool verbose_;
  std::vector<std::string> trees_;
  std::vector<std::string> conflicted_;
  std::vector<std::string> replaced_;
  Session* previous_;
};

}  // namespace regen
