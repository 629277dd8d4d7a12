// Child processes of the tooling commands: the Go tool chain, git, upx and
// the projects' own binaries. A program is always started from an argument
// vector, never through a shell, with the tool's environment and standard
// input from the null device. Failures read like Go's os/exec errors, which
// the users of this tool know: "exit status 1", "signal: killed",
// `exec: "upx": executable file not found in $PATH`.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "base/result.h"

namespace stub {

struct ChildOptions {
  std::string dir;       // working directory; empty keeps the tool's
  bool forward = false;  // standard output and error are the tool's; else discarded
  // NAME=value entries set for this child alone, over the tool's environment.
  std::vector<std::string> env = {};
  // Unless forwarded, receives what the child wrote on standard error.
  std::string* errors = nullptr;
};

// In the current directory, the output shown or not.
inline ChildOptions ShowOutput(bool shown) { return ChildOptions{"", shown, {}, nullptr}; }

// The program that `name` starts: `name` itself when it holds a "/",
// otherwise the first executable regular file of that name in a directory of
// PATH. Relative PATH entries are passed over: the tooling runs inside the
// projects it visits, whose files must not stand in for the tool chain.
base::Result<std::string> LookPath(const std::string& name);

// Starts argv[0] with `argv` and waits for it.
base::Error RunChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

// Runs argv in `dir` and returns what it wrote on standard output (its
// standard error is discarded).
base::Result<std::string> ChildOutput(const std::vector<std::string>& argv, const std::string& dir);

// Starts argv without waiting; returns the child's process id.
base::Result<pid_t> StartChild(const std::vector<std::string>& argv, const ChildOptions& options = {});

}  // namespace stub
