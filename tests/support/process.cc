/*
 * Runs child programs over three pipes and gives tests temporary directories and file helpers.
 * RunProcess forks, writes the whole input, then drains output and error together until both
 * close, and finally reaps the child. A global object sets Go-related variables during static
 * initialization, so children started from tests inherit them through fork.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps the pipe ends out of the new program. The copies dup2 makes on 0, 1 and 2
  // do not carry the flag, so those stay open.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) {
    throw std::runtime_error("pipe failed");
  }
  // Must happen before fork, or the child would inherit a read end and its writes would not fail.
  if (options.close_stdout) {
    ::close(out[0]);  // the child sees a pipe nobody reads
    out[0] = -1;
  }
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // An ignored signal stays ignored across exec, so the default is restored; a child writing to
    // the closed pipe can then die of SIGPIPE, reported as 128 + 13 = 141.
    signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    if (!options.dir.empty() && chdir(options.dir.c_str()) != 0) _exit(126);
    // putenv keeps the pointer it is given, hence the copy. Doing this before execvp means a PATH
    // entry here also steers the program search.
    for (const std::string& e : options.env) putenv(strdup(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached just when exec failed. _exit skips the destructors and exit handlers copied from the
    // parent, one of which removes the shared Go directory.
    _exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // Feed standard input, ignoring a child that does not read it.
  {
    struct sigaction ignore {}, old{};
    ignore.sa_handler = SIG_IGN;
    // With SIGPIPE ignored, a child that exits early makes write return an error, which ends the
    // loop instead of killing the test binary.
    sigaction(SIGPIPE, &ignore, &old);
    size_t done = 0;
    while (done < options.input.size()) {
      ssize_t n = write(in[1], options.input.data() + done, options.input.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(in[1]);
    sigaction(SIGPIPE, &old, nullptr);
  }
  ProcessResult result;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  // Counts the streams still to be drained: two normally, one when standard output was closed up
  // front. poll skips entries whose descriptor is negative.
  int open = (out[0] >= 0) + 1;
  if (out[0] < 0) fds[0].fd = -1;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[65536];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      } else {
        sinks[i]->append(buf, static_cast<size_t>(n));
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child that exits with 3 gives 3; one killed by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

ProcessResult RunFwkgen(const std::vector<std::string>& args, const ProcessOptions& options) {
  std::vector<std::string> argv = {FWKGEN_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProcess(argv, options);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fwk-test.XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

namespace {

// Directories made read-only (Go's module cache) become removable again.
void RemoveTree(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
  for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    // Permissions are widened before the iterator steps into the directory, which it could not
    // read otherwise. Links are skipped because the change would apply to their target.
    if (it->is_directory(ec) && !it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path, ec);
}

// The module proxy fwkgen publishes to and Go's module cache live in a
// directory of each test binary's own, never in the user's home; every child
// inherits the settings. Network module fetching is off.
struct PrivateGoHome {
  PrivateGoHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fwk-test-go.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir = pattern;
    setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    setenv("GOMODCACHE", (dir + "/mod").c_str(), 1);
    setenv("GOPROXY", "off", 1);
  }
  ~PrivateGoHome() {
    // An empty dir means the constructor failed to create one, so there is nothing to remove.
    if (!dir.empty()) RemoveTree(dir);
  }
  std::string dir;
} privateGoHome;

}  // namespace

TempDir::~TempDir() { RemoveTree(path_); }

std::string ReadFileOrDie(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFileOrDie(const std::string& path, const std::string& data) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool HasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace testing_support
