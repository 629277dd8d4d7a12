// Shared pieces of the tooling tests: the platform fwkgen builds for, the Go
// tool chain run offline, git with a fixed identity, stand-in programs, and
// fwkgen running in the background for `start`.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/project.h"

namespace tooling_test {

using testing_support::HostTarget;

// Options for a child running in `dir` with `env` added to the environment.
testing_support::ProcessOptions In(const std::string& dir, std::vector<std::string> env = {});

// True when `go` runs here; a missing tool chain fails the test when the
// full suite is required, and skips it otherwise.
bool HaveGo();

// The Go tool chain offline: a build cache shared by the run's tests,
// GOPATH under `temp`.
std::vector<std::string> GoEnv(const testing_support::TempDir& temp);

// Runs git in `dir` with a fixed identity; a failure fails the test. Returns
// standard output without its trailing line feed.
std::string Git(const std::string& dir, const std::vector<std::string>& args);

// An executable file with `text`.
void WriteScript(const std::string& path, const std::string& text);

// A directory at `dir` holding links to the named programs of PATH, to be a
// whole PATH by itself.
void LinkPrograms(const std::string& dir, const std::vector<std::string>& programs);

// fwkgen started without waiting, its output going to files.
class Background {
 public:
  Background(const std::string& dir, const std::vector<std::string>& args);
  ~Background();

  // Waits until fwkgen sleeps waiting for a signal; false after `seconds`.
  bool WaitForSignalWait(double seconds = 10) const;
  // True while the process has not ended.
  bool Running();
  void Signal(int signal) const;
  // Waits for the end; returns the exit status.
  int Wait();
  std::string Out() const;
  std::string Err() const;

 private:
  testing_support::TempDir files_;
  pid_t pid_ = -1;
  int status_ = -1;
};

// Polls until `path` exists; false after `seconds`.
bool WaitForFile(const std::string& path, double seconds = 10);

}  // namespace tooling_test
