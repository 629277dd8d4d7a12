// `fwkgen db create`: the administrator's name from the flag or a prompt,
// the password from the environment or the terminal without echo, then the
// schema and the application's account.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "db_fixture.h"

namespace {

using V = std::vector<std::string>;

struct TerminalRun {
  int status = -1;
  std::string out, err;
  std::string shown;  // what the terminal displayed (its echo)
};

std::string ReadAll(int fd, int wait_ms) {
  std::string text;
  char buf[4096];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, wait_ms) > 0) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  return text;
}

// Runs fwkgen in `dir` with standard input on a pseudo-terminal: `typed` is
// typed at once, `password` once the program has switched echo off.
TerminalRun RunOnTerminal(const std::string& dir, const std::vector<std::string>& args, const std::string& typed,
                          const std::string& password) {
  TerminalRun run;
  int master, slave, out[2], err[2];
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return run;
  }
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    ::dup2(slave, 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    ::close(master);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(FWKGEN_BIN)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  if (!typed.empty()) {
    EXPECT_EQ(::write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  }

  int status = 0;
  bool exited = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      exited = true;
      break;
    }
    termios t;
    if (::tcgetattr(slave, &t) == 0 && !(t.c_lflag & ECHO)) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the password prompt never switched echo off";
      ::kill(pid, SIGKILL);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!exited) {
    const std::string line = password + "\n";
    EXPECT_EQ(::write(master, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::waitpid(pid, &status, 0);
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadAll(out[0], 0);
  run.err = ReadAll(err[0], 0);
  run.shown = ReadAll(master, 20);
  ::close(out[0]);
  ::close(err[0]);
  ::close(master);
  ::close(slave);
  return run;
}

class DbCreate : public db_test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped() || HasFailure()) return;
    app_user_ = db_test::UniqueName("fwk_app_");
    // The schema is the command's to create.
    ASSERT_TRUE(admin_->Exec("DROP DATABASE `" + database_ + "`").ok());
  }
  void TearDown() override {
    if (admin_) {
      for (const std::string& host : db_test::Rows(*admin_, "SELECT Host FROM mysql.user WHERE User = ?", {app_user_}))
        admin_->Exec("DROP USER '" + app_user_ + "'@'" + host + "'");
    }
    DbTest::TearDown();
  }
  void Configure(const std::string& password, const std::string& write_host = "") {
    project_.Write("config.json", db_test::ConfigJson(*server_, database_, app_user_, password, write_host));
  }
  V AccountHosts() { return db_test::Rows(*admin_, "SELECT Host FROM mysql.user WHERE User = ?", {app_user_}); }

  std::string app_user_;
};

TEST_F(DbCreate, PromptsForTheAdministratorAndCreatesSchemaAndAccount) {
  // A password that would end a quoted literal if written as it stands.
  const std::string app_password = "it's \\'; DROP DATABASE mysql; --";
  Configure(app_password);
  TerminalRun run = RunOnTerminal(project_.dir(), {"db", "create"}, server_->user + "\n", server_->password);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Enter Username: Enter Password: \n");
  EXPECT_NE(run.shown.find(server_->user), std::string::npos);  // the name is echoed...
  EXPECT_EQ(run.shown.find(server_->password), std::string::npos);  // ...the password is not

  EXPECT_EQ(db_test::Rows(*admin_,
                          "SELECT DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
                          "WHERE SCHEMA_NAME = ?",
                          {database_}),
            V{"utf8mb4|utf8mb4_general_ci"});
  // The write host is 127.0.0.1, so is the account's.
  EXPECT_EQ(AccountHosts(), V{"127.0.0.1"});
  auto app = db_test::Connect(*server_, app_user_, app_password, database_);
  ASSERT_TRUE(app);
  EXPECT_EQ(db_test::Rows(*app, "SELECT 1"), V{"1"});
  EXPECT_TRUE(app->Exec("CREATE TABLE t (id INT)").ok());  // all privileges on its schema
  app->Close();

  // Running it again changes nothing and fails nothing.
  run = RunOnTerminal(project_.dir(), {"db", "--username", server_->user, "create"}, "", server_->password);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Enter Password: \n");
}

TEST_F(DbCreate, AccountHostFollowsTheAddressFlagAndTheWriteHost) {
  Configure("secret-1", "localhost");
  TerminalRun run = RunOnTerminal(project_.dir(), {"db", "--username", server_->user, "create"}, "", server_->password);
  ASSERT_EQ(run.err, "");
  EXPECT_EQ(AccountHosts(), V{"%"});  // the write host is not 127.0.0.1

  run = RunOnTerminal(project_.dir(), {"db", "--username", server_->user, "--addr", "10.1.2.3", "create"}, "",
                      server_->password);
  ASSERT_EQ(run.err, "");
  EXPECT_EQ(AccountHosts(), (V{"%", "10.1.2.3"}));
}

TEST_F(DbCreate, AWrongAdministratorPasswordIsReportedWithoutShowingIt) {
  Configure("secret-2");
  TerminalRun run = RunOnTerminal(project_.dir(), {"db", "--username", server_->user, "create"}, "", "not-the-one");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("cmd(db): Error 1045")) << run.err;
  EXPECT_EQ(run.err.find("not-the-one"), std::string::npos);
  EXPECT_TRUE(AccountHosts().empty());
}

// Where no terminal is (CI), the password comes from the environment and
// never from the arguments, which every user of the machine can list.
TEST_F(DbCreate, TakesThePasswordFromTheEnvironmentWithoutAPrompt) {
  Configure("secret-3");
  testing_support::ProcessOptions ci;
  ci.dir = project_.dir();
  ci.env = {"FWKGEN_DB_ADMIN_PASSWORD=" + server_->password};
  testing_support::ProcessResult r = testing_support::RunFwkgen({"db", "--username", server_->user, "create"}, ci);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(AccountHosts(), V{"127.0.0.1"});
}

// The prompts need no server: they come before anything connects.
TEST(DbCreatePrompt, RefusesEmptyAnswersAndANonTerminalInput) {
  testing_support::Project p;
  p.Write("config.json", R"({"database": {"driver": "mysql", "write": {"host": "127.0.0.1", "port": 1}, "read": [{}]}})");

  testing_support::ProcessOptions piped;
  piped.dir = p.dir();
  piped.input = "root\nsecret\n";
  testing_support::ProcessResult r = testing_support::RunFwkgen({"db", "create"}, piped);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Enter Username: Enter Password: \n");
  EXPECT_EQ(r.err,
            "cmd(db): the password is read from a terminal or from FWKGEN_DB_ADMIN_PASSWORD, and standard input is "
            "not a terminal\n");

  piped.input = "  \n";
  EXPECT_EQ(testing_support::RunFwkgen({"db", "create"}, piped).err, "cmd(db): username required\n");
  piped.input = "";
  EXPECT_EQ(testing_support::RunFwkgen({"db", "create"}, piped).err, "cmd(db): EOF\n");

  TerminalRun run = RunOnTerminal(p.dir(), {"db", "--username", "root", "create"}, "", "");
  EXPECT_EQ(run.err, "cmd(db): password required\n");
}

}  // namespace
