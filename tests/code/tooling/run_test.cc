// `fwkgen run` and `fwkgen start` with stand-in binaries: shell scripts at
// bin/KEY-OS-ARCH.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/project.h"
#include "tooling.h"

namespace {

using testing_support::Project;
using tooling_test::Background;
using tooling_test::HostTarget;
using tooling_test::WaitForFile;
using tooling_test::WriteScript;

// Prints its arguments one per line; "fail" as the first ends it with 3.
const char kEcho[] = R"(#!/bin/sh
printf '%s\n' "$@"
echo to-stderr >&2
[ "$1" = fail ] && exit 3
exit 0
)";

// A server that notes its arguments when it starts and that it was asked to
// stop. Each note is written aside and renamed, so that it appears whole:
// the test reads it as soon as it exists.
const char kServer[] = R"(#!/bin/sh
trap 'echo stopped > stopped.new; mv stopped.new stopped; exit 0' TERM
echo "$@" > started.new
mv started.new started
while :; do sleep 0.05; done
)";

TEST(RunCommand, RunsTheBinaryWithTheArgumentsAsGiven) {
  Project p;
  WriteScript(p.path("bin/shop-" + HostTarget()), kEcho);
  auto r = p.Fwkgen({"run", "serve", "two words", "$(touch x)", "*"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "serve\ntwo words\n$(touch x)\n*\n");
  EXPECT_EQ(r.err, "to-stderr\n");
  EXPECT_FALSE(p.Exists("x"));

  r = p.Fwkgen({"run", "fail"});
  EXPECT_EQ(r.out, "fail\n");
  EXPECT_EQ(r.err, "to-stderr\ncmd(run): exit status 3\n");
}

TEST(RunCommand, EachProjectInTurnAndAMissingBinary) {
  testing_support::TempDir root;
  for (const std::string name : {"alpha", "beta"}) {
    testing_support::WriteFileOrDie(root / name + "/go.mod", "module example.com/" + name + "\n");
    WriteScript(root / name + "/bin/" + name + "-" + HostTarget(), "#!/bin/sh\necho " + name + " \"$@\"\n");
  }
  auto r = testing_support::RunFwkgen({"run", "hello"}, tooling_test::In(root.path()));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out == "alpha hello\nbeta hello\n" || r.out == "beta hello\nalpha hello\n") << r.out;
  EXPECT_EQ(r.err, "");

  Project missing;
  r = missing.Fwkgen({"run"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "cmd(run): fork/exec bin/shop-" + HostTarget() + ": no such file or directory\n");
}

TEST(StartCommand, StartsEveryServerAndStopsThemOnTerminate) {
  testing_support::TempDir root;
  for (const std::string name : {"alpha", "beta"}) {
    testing_support::WriteFileOrDie(root / name + "/go.mod", "module example.com/" + name + "\n");
    WriteScript(root / name + "/bin/" + name + "-" + HostTarget(), kServer);
  }
  Background start(root.path(), {"start", "-v"});
  ASSERT_TRUE(start.WaitForSignalWait());
  ASSERT_TRUE(WaitForFile(root / "alpha/started"));
  ASSERT_TRUE(WaitForFile(root / "beta/started"));
  EXPECT_EQ(testing_support::ReadFileOrDie(root / "alpha/started"), "serve\n");
  // Asleep in sigwait, start has nothing left to do but wait for the signal.
  EXPECT_TRUE(start.Running());
  EXPECT_FALSE(std::filesystem::exists(root / "alpha/stopped"));

  start.Signal(SIGTERM);
  EXPECT_EQ(start.Wait(), 0);
  EXPECT_TRUE(WaitForFile(root / "alpha/stopped"));
  EXPECT_TRUE(WaitForFile(root / "beta/stopped"));
  // One "KEY(PID)" line per server.
  EXPECT_THAT(start.Out(), testing::MatchesRegex("(alpha|beta)\\([0-9]+\\)\n(alpha|beta)\\([0-9]+\\)\n"));
  EXPECT_EQ(start.Err(), "");
}

TEST(StartCommand, AMissingBinaryIsReportedAfterTheSignal) {
  Project p;
  Background start(p.dir(), {"start"});
  ASSERT_TRUE(start.WaitForSignalWait());  // the failed start is behind it
  EXPECT_TRUE(start.Running());
  start.Signal(SIGINT);
  EXPECT_EQ(start.Wait(), 1);
  EXPECT_EQ(start.Err(), "cmd(start): fork/exec bin/shop-" + HostTarget() + ": no such file or directory\n");

  auto r = p.Fwkgen({"start", "x"});
  EXPECT_EQ(r.err, "cmd(start): too many arguments given\n");
}

}  // namespace
