// Runs a program as a child process and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;  // standard output
  std::string err;  // standard error
};

struct ProcessOptions {
  std::string dir;           // working directory; empty keeps the current one
  std::string input;         // written to standard input, which is then closed
  bool close_stdout = false;  // the child's standard output is a pipe already closed
  std::vector<std::string> env;  // extra NAME=value entries; a NAME alone removes it
};

// Runs argv[0] (searched in PATH when it has no slash) with argv. Every
// child of a test binary finds XDG_CONFIG_HOME and GOMODCACHE in a temporary
// directory of that binary, and GOPROXY=off.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Runs the fwkgen binary under test with `args`.
ProcessResult RunFwkgen(const std::vector<std::string>& args, const ProcessOptions& options = {});

// A fresh empty directory under the system's temporary directory, removed by
// the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + relative
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

// Whole-file helpers for fixtures.
std::string ReadFileOrDie(const std::string& path);
void WriteFileOrDie(const std::string& path, const std::string& data);

// True when an environment variable names a non-empty value.
bool HasEnv(const char* name);

}  // namespace testing_support
