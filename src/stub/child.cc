/*
 * Finds programs, starts them with fork and execve, and turns the way they end into a base::Error.
 * RunChild, ChildOutput and StartChild go through Start, which resolves argv[0] with LookPath and
 * hands the result to Spawn. The callers that capture output own a pipe: they close their write
 * end once the child runs, read to the end, and only then wait. RunChild and ChildOutput reap the
 * child through Wait, while StartChild leaves that to its caller.
 */
#include "stub/child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "utils/files.h"

extern char** environ;

namespace stub {

namespace {

// Closes a descriptor when it goes out of scope.
struct Fd {
  // -1 means nothing to close. Code that closes the descriptor early sets this back to -1, so the
  // destructor can't close a number that has since been reused.
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Where the child's standard output and error go: -1 for the null device.
struct Streams {
  int out = -1;
  int err = -1;
};

// The tool's environment with `extra` NAME=value entries replacing those of
// the same name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // Whole names are compared, up to the first "=": an extra "GOOS=linux" drops "GOOS=darwin" but
    // keeps "GOOSE=1".
    for (const std::string& x : extra) replaced = replaced || nameOf(x) == nameOf(entry);
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Forks and executes `path` with `argv` (and, when `env` is given, that
// environment). The child gets an empty signal mask and the default SIGPIPE
// action, whatever the tool had; an exec failure comes back through a
// close-on-exec pipe as Go's "fork/exec" error.
base::Result<pid_t> Spawn(const std::string& path, const std::vector<std::string>& argv,
                          const std::string& dir, Streams streams, const std::vector<std::string>& extraEnv) {
  // The argument and environment arrays are built before the fork, so the child needn't allocate
  // memory between fork and execve. They hold pointers into `argv` and `envStrings`, which must
  // therefore outlive the call to execve.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const std::vector<std::string> envStrings = extraEnv.empty() ? std::vector<std::string>() : EnvironmentWith(extraEnv);
  std::vector<char*> env;
  for (const std::string& e : envStrings) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);

  // Close-on-exec keeps this descriptor out of the new program, while a dup2 copy under another
  // number loses the flag and survives as a standard stream.
  Fd null{::open("/dev/null", O_RDWR | O_CLOEXEC)};
  if (null.fd < 0) return base::Error(utils::PathErrorText("open", "/dev/null", errno));
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return base::Errorf("pipe: {}", std::strerror(errno));
  Fd read_end{report[0]}, write_end{report[1]};
  const int out = streams.out >= 0 ? streams.out : null.fd;
  const int err = streams.err >= 0 ? streams.err : null.fd;

  pid_t pid = ::fork();
  if (pid < 0) return base::Errorf("fork: {}", std::strerror(errno));
  if (pid == 0) {
    // A signal mask and ignored signals pass through execve, so without this the program would
    // inherit a blocked signal or an ignored SIGPIPE.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &dfl, nullptr);
    // {step, errno}: 0 redirecting, 1 changing directory, 2 executing.
    int failure[2] = {0, 0};
    // The directory changes before execve, so a relative path with a slash is resolved in `dir`:
    // "./tool" with dir "/p" runs /p/tool.
    if (::dup2(null.fd, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) {
      failure[1] = errno;
    } else if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
      failure[0] = 1;
      failure[1] = errno;
    } else {
      ::execve(path.c_str(), args.data(), extraEnv.empty() ? environ : env.data());
      // Reached only when execve failed, since on success it doesn't return.
      failure[0] = 2;
      failure[1] = errno;
    }
    ssize_t ignored = ::write(write_end.fd, failure, sizeof failure);
    (void)ignored;
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(127);
  }
  ::close(write_end.fd);
  write_end.fd = -1;
  int failure[2] = {0, 0};
  ssize_t n;
  do {
    // Blocks until the child has executed or failed. A successful execve closes the last write end
    // and the read gives 0; this works only because the parent has already closed its own copy.
    n = ::read(read_end.fd, failure, sizeof failure);
  } while (n < 0 && errno == EINTR);
  // A full record means the program never ran. The child is reaped here because the caller gets an
  // error and no pid to wait for.
  if (n == static_cast<ssize_t>(sizeof failure)) {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (failure[0] == 1) return base::Error(utils::PathErrorText("chdir", dir, failure[1]));
    return base::Error(utils::PathErrorText("fork/exec", path, failure[1]));
  }
  return pid;
}

// Waits for `pid` and turns its end into an error like Go's *ExitError.
base::Error Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return base::Errorf("wait: {}", std::strerror(errno));
  }
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return {};
    return base::Errorf("exit status {}", WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    std::string name = ::strsignal(WTERMSIG(status));
    // strsignal gives "Killed" where Go prints "killed", so the first letter is lowered.
    if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return base::Errorf("signal: {}", name);
  }
  return base::Errorf("wait status {}", status);
}

// The lookup uses this process's PATH, even when `env` carries another one for the child.
base::Result<pid_t> Start(const std::vector<std::string>& argv, const std::string& dir, Streams streams,
                          const std::vector<std::string>& env = {}) {
  if (argv.empty()) return base::Error("exec: no command");
  base::Result<std::string> path = LookPath(argv[0]);
  if (!path.ok()) return path.error();
  return Spawn(*path, argv, dir, streams, env);
}

// Everything readable from `fd` until its end.
std::string ReadAll(int fd) {
  std::string out;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // A read error ends the loop just as the end of the stream does, and what was read so far is
    // returned.
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

Streams StreamsOf(const ChildOptions& options) {
  return options.forward ? Streams{1, 2} : Streams{};
}

}  // namespace

base::Result<std::string> LookPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* env = std::getenv("PATH");
  std::string path = env ? env : "";
  size_t start = 0;
  // "<=" lets the last entry be handled: for "/bin:/usr/bin" start goes 0, 5, 14 and stops past
  // size 13. An empty or unset PATH gives one empty entry, which is skipped.
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    if (!dir.empty() && dir[0] == '/') {
      std::string candidate = dir + "/" + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return base::Errorf("exec: \"{}\": executable file not found in $PATH", name);
}

base::Error RunChild(const std::vector<std::string>& argv, const ChildOptions& options) {
  // With `forward` set, `errors` is left untouched, because the child writes straight to the
  // tool's own streams.
  if (options.errors == nullptr || options.forward) {
    base::Result<pid_t> pid = Start(argv, options.dir, StreamsOf(options), options.env);
    if (!pid.ok()) return pid.error();
    return Wait(*pid);
  }
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return base::Errorf("pipe: {}", std::strerror(errno));
  Fd read_end{pipe_fds[0]}, write_end{pipe_fds[1]};
  base::Result<pid_t> pid = Start(argv, options.dir, Streams{-1, write_end.fd}, options.env);
  if (!pid.ok()) return pid.error();
  ::close(write_end.fd);
  write_end.fd = -1;
  *options.errors = ReadAll(read_end.fd);
  return Wait(*pid);
}

base::Result<std::string> ChildOutput(const std::vector<std::string>& argv, const std::string& dir) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return base::Errorf("pipe: {}", std::strerror(errno));
  Fd read_end{pipe_fds[0]}, write_end{pipe_fds[1]};
  base::Result<pid_t> pid = Start(argv, dir, Streams{write_end.fd, -1});
  if (!pid.ok()) return pid.error();
  ::close(write_end.fd);
  write_end.fd = -1;
  // Reading comes before waiting: a child that fills the pipe blocks until someone drains it, so
  // the opposite order could hang both. The read also lasts as long as a descendant of the child
  // keeps the write end open.
  std::string out = ReadAll(read_end.fd);
  // On a failing exit the collected output is dropped, whereas RunChild has by then already stored
  // the error text.
  if (base::Error err = Wait(*pid)) return err;
  return out;
}

// The caller has to wait for the returned pid, or the ended child stays a zombie.
base::Result<pid_t> StartChild(const std::vector<std::string>& argv, const ChildOptions& options) {
  return Start(argv, options.dir, StreamsOf(options), options.env);
}

}  // namespace stub
