/*
 * Runs child programs for the tests and hands back their output, exit status or files. Short
 * commands go through RunProcess and block until they end, while Background forks fwkgen, sends
 * its output to two files and lets the test poll, signal and reap it. Running, Wait and the
 * destructor share status_: below zero means the child is not yet reaped, and whichever call reaps
 * it stores the decoded status there for the later ones.
 */
#include "tooling.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace tooling_test {

using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::RunProcess;

ProcessOptions In(const std::string& dir, std::vector<std::string> env) {
  ProcessOptions options;
  options.dir = dir;
  options.env = std::move(env);
  return options;
}

// The shell's status is 0 when `go` is found. ADD_FAILURE records a failure without leaving the
// test, so the caller has to stop on false itself.
bool HaveGo() {
  if (std::system("command -v go >/dev/null 2>&1") == 0) return true;
  if (testing_support::HasEnv("FWK_TEST_REQUIRE_GO") || testing_support::HasEnv("FWK_TEST_REQUIRE_MYSQL")) {
    ADD_FAILURE() << "go is not installed";
  }
  return false;
}

std::vector<std::string> GoEnv(const testing_support::TempDir& temp) {
  // One build cache for the whole run: cross-compiling the runtime for each
  // release target is the slow part, and the tests share it.
  static const testing_support::TempDir cache;
  // With GOPROXY=off a missing module is an error instead of a download, and GOTOOLCHAIN=local
  // keeps go from fetching another tool chain.
  return {"GOCACHE=" + cache.path(), "GOPATH=" + temp / "gopath", "GOPROXY=off", "GOFLAGS=-mod=mod",
          "GOWORK=off", "GOTOOLCHAIN=local"};
}

std::string Git(const std::string& dir, const std::vector<std::string>& args) {
  // The -c settings come before the subcommand because git takes them as global options there;
  // they override the user's own configuration, so commits need no identity or signing key.
  std::vector<std::string> argv = {"git", "-c", "user.name=Tester", "-c", "user.email=tester@example.com",
                                   "-c", "init.defaultBranch=main", "-c", "commit.gpgsign=false",
                                   "-c", "tag.gpgsign=false"};
  argv.insert(argv.end(), args.begin(), args.end());
  ProcessOptions options;
  options.dir = dir;
  options.env = {"GIT_CONFIG_NOSYSTEM=1"};
  ProcessResult r = RunProcess(argv, options);
  // EXPECT, because ASSERT cannot be used in a function that returns a value. The message reads
  // args[0], so args must hold at least the subcommand.
  EXPECT_EQ(r.status, 0) << "git " << args[0] << ": " << r.err;
  while (!r.out.empty() && r.out.back() == '\n') r.out.pop_back();
  return r.out;
}

void WriteScript(const std::string& path, const std::string& text) {
  testing_support::WriteFileOrDie(path, text);
  ::chmod(path.c_str(), 0755);
}

void LinkPrograms(const std::string& dir, const std::vector<std::string>& programs) {
  std::filesystem::create_directories(dir);
  for (const std::string& program : programs) {
    // `sh -c` binds the next argument to $0, so the program name is passed as data and is not
    // parsed as shell text.
    ProcessResult r = RunProcess({"sh", "-c", "command -v \"$0\"", program});
    std::string found = r.out.substr(0, r.out.find('\n'));
    // ASSERT leaves this function, not the calling test, and the remaining links are then not
    // made.
    ASSERT_FALSE(found.empty()) << program << " not found";
    std::filesystem::create_symlink(found, dir + "/" + program);
  }
}

Background::Background(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {FWKGEN_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string out = files_ / "out", err = files_ / "err";
  pid_ = ::fork();
  if (pid_ == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Status 126 marks a failed setup and 127 a failed exec. _exit skips the exit handlers and
    // buffered output inherited from the test process.
    if (in < 0 || o < 0 || e < 0 || ::dup2(in, 0) < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) _exit(126);
    if (::chdir(dir.c_str()) != 0) _exit(126);
    // execv wants a null-terminated array; the pointers refer into argv, which must not change
    // from here on.
    std::vector<char*> c_args;
    for (const std::string& a : argv) c_args.push_back(const_cast<char*>(a.c_str()));
    c_args.push_back(nullptr);
    ::execv(c_args[0], c_args.data());
    _exit(127);
  }
}

Background::~Background() {
  // Running reaps a child that has already ended, so SIGKILL goes to one still alive, and Wait
  // then leaves no zombie.
  if (pid_ > 0 && Running()) {
    ::kill(pid_, SIGKILL);
    Wait();
  }
}

bool Background::WaitForSignalWait(double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const std::string proc = "/proc/" + std::to_string(pid_);
  while (std::chrono::steady_clock::now() < deadline) {
    // Asleep in sigwait: the system call in progress, or where the kernel
    // says the process sleeps.
    std::ifstream syscall(proc + "/syscall");
    long number = -1;
    // A process on the CPU shows a word here instead of a number, so the extraction fails and the
    // wchan check follows.
    if (syscall >> number && number == SYS_rt_sigtimedwait) return true;
    std::ifstream wchan(proc + "/wchan");
    std::string where;
    if (wchan >> where && where.find("sigtimedwait") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

bool Background::Running() {
  if (status_ >= 0) return false;
  int status = 0;
  pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done == 0) return true;
  // An exit with 3 is stored as 3, a death by SIGKILL (9) as 128 + 9 = 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

void Background::Signal(int signal) const { ::kill(pid_, signal); }

int Background::Wait() {
  // A child can be reaped once, so a status found earlier by Running is returned from the cache.
  if (status_ >= 0) return status_;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return status_;
}

std::string Background::Out() const { return testing_support::ReadFileOrDie(files_ / "out"); }
std::string Background::Err() const { return testing_support::ReadFileOrDie(files_ / "err"); }

bool WaitForFile(const std::string& path, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // The file may exist before its writer has finished, so true says nothing about its contents.
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace tooling_test
