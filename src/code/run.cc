// run and start: the projects' own binaries for this platform.
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/core.h>

#include "base/log.h"
#include "code/code.h"
#include "code/platform.h"
#include "code/tooling.h"
#include "stub/child.h"
#include "stub/project.h"

namespace code {

base::Error Code::Run(const std::vector<std::string>& arguments) const {
  return stub::Go([&](const std::string& key) -> base::Error {
    std::vector<std::string> argv = {BinaryPath(key, HostOS(), HostArch())};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return stub::RunChild(argv, stub::ShowOutput(true));
  });
}

namespace {

// Holds interrupt and terminate back from the moment it is made, so that one
// arriving while the servers start waits for Wait; restores the signal mask
// when destroyed.
class SignalWait {
 public:
  SignalWait() {
    sigemptyset(&wanted_);
    sigaddset(&wanted_, SIGINT);
    sigaddset(&wanted_, SIGTERM);
    sigprocmask(SIG_BLOCK, &wanted_, &old_);
  }
  ~SignalWait() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalWait(const SignalWait&) = delete;
  SignalWait& operator=(const SignalWait&) = delete;

  void Wait() const {
    int signal = 0;
    while (sigwait(&wanted_, &signal) != 0) {
    }
  }

 private:
  sigset_t wanted_;
  sigset_t old_;
};

}  // namespace

base::Error Code::Start() const {
  SignalWait signals;
  std::vector<pid_t> started;
  base::Error walked = stub::Go([&](const std::string& key) -> base::Error {
    base::Result<pid_t> pid = stub::StartChild({BinaryPath(key, HostOS(), HostArch()), "serve"});
    if (!pid.ok()) return pid.error();
    started.push_back(*pid);
    if (verbose) Say(fmt::format("{}({})\n", key, *pid));
    return {};
  });
  signals.Wait();
  for (pid_t pid : started) {
    if (::kill(pid, SIGTERM) != 0 && verbose) base::Log().Printf("pid({}) {}\n", pid, std::strerror(errno));
  }
  return walked;
}

}  // namespace code
