/*
 * Drives the password and user name prompts over real descriptors: a pseudo-terminal where echo
 * matters, and pipes for the prompt text and for input that is no terminal. A password read
 * blocks, so it runs on a second thread while the test thread types. Typing waits until echo is
 * off, because text sent earlier would be shown by the terminal. The prompt text is drained from
 * its pipe once the call has returned.
 */
#include "command/prompt.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Owns both ends and closes them at the end of the scope, so it must not be copied; -1 marks an
// end that is already closed.
struct Pipe {
  int r = -1, w = -1;
  Pipe() {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    r = fds[0];
    w = fds[1];
  }
  ~Pipe() {
    if (r >= 0) ::close(r);
    if (w >= 0) ::close(w);
  }
  // A short write fails the test. The text has to fit the pipe's buffer, since it is often written
  // before anyone reads.
  void Put(const std::string& s) const { EXPECT_EQ(::write(w, s.data(), s.size()), static_cast<ssize_t>(s.size())); }
  void CloseWrite() { ::close(w), w = -1; }
  // What is waiting to be read, without blocking.
  std::string Drain() const {
    std::string out;
    char buf[256];
    pollfd p{r, POLLIN, 0};
    // Once the write end is closed poll keeps reporting the pipe as ready; read then returns 0 and
    // ends the loop.
    while (::poll(&p, 1, 0) > 0) {
      ssize_t n = ::read(r, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
};

// A pseudo-terminal: the prompt reads the slave side, the test types on
// the master side.
struct Terminal {
  int master = -1, slave = -1;
  Terminal() { EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
  ~Terminal() {
    ::close(master);
    ::close(slave);
  }
  bool Echo() const {
    termios t;
    ::tcgetattr(slave, &t);
    return t.c_lflag & ECHO;
  }
  // Waits until the reader has switched echo off, then types `text`.
  void TypeWhenQuiet(const std::string& text) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Echo() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Tells the two ways out of the loop apart: echo switched off, or the deadline passed.
    ASSERT_FALSE(Echo()) << "echo was never switched off";
    ASSERT_EQ(::write(master, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // What the terminal shows (its echo), without blocking.
  std::string Shown() const {
    std::string out;
    char buf[256];
    pollfd p{master, POLLIN, 0};
    // Waits up to 50 ms for each piece, so echo that arrives a little late is still seen.
    while (::poll(&p, 1, 50) > 0) {
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
    return out;
  }
};

TEST(ReadPassword, ReadsALineWithoutEchoAndRestoresTheTerminal) {
  struct Case {
    const char* typed;
    const char* password;
  } cases[] = {
      {"s3cret\n", "s3cret"},
      {"ab\bc\r\n", "ac"},  // backspace and carriage return
  };
  for (const Case& c : cases) {
    Terminal term;
    Pipe out;
    ASSERT_TRUE(term.Echo());
    // launch::async is needed: a deferred call would not start before get(), and echo would stay
    // on while TypeWhenQuiet waits for it to go off.
    auto reading = std::async(std::launch::async, [&] { return command::ReadPassword(term.slave, out.w); });
    term.TypeWhenQuiet(c.typed);
    base::Result<std::string> password = reading.get();
    ASSERT_TRUE(password.ok()) << password.error().message();
    // In the second row the backspace removes `b`, `c` follows `a`, and the line ending is
    // dropped, which leaves "ac".
    EXPECT_EQ(*password, c.password);
    // The typed Enter is not echoed, so the line feed after the prompt has to be written by the
    // reader.
    EXPECT_EQ(out.Drain(), "Enter Password: \n");
    EXPECT_EQ(term.Shown().find("s3cret"), std::string::npos);
    EXPECT_TRUE(term.Echo());
  }
}

TEST(ReadPassword, AnEmptyLineIsRefused) {
  Terminal term;
  Pipe out;
  auto reading = std::async(std::launch::async, [&] { return command::ReadPassword(term.slave, out.w); });
  term.TypeWhenQuiet("\n");
  EXPECT_EQ(reading.get().error().message(), "password required");
  // The terminal must be restored on the error path as well.
  EXPECT_TRUE(term.Echo());
}

TEST(ReadPassword, AnInputThatIsNoTerminalFailsAtOnce) {
  Pipe in, out;
  in.Put("s3cret\n");  // never read: typed passwords come from a terminal only
  base::Result<std::string> password = command::ReadPassword(in.r, out.w);
  ASSERT_FALSE(password.ok());
  EXPECT_EQ(password.error().message(),
            "the password is read from a terminal or from FWKGEN_DB_ADMIN_PASSWORD, and standard input is not a "
            "terminal");
  EXPECT_EQ(out.Drain(), "Enter Password: \n");

  // Not even a non-blocking descriptor makes it wait or spin.
  Pipe empty;
  ::fcntl(empty.r, F_SETFL, O_NONBLOCK);
  EXPECT_FALSE(command::ReadPassword(empty.r, out.w).ok());
}

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The value is copied because the setenv below may invalidate the pointer from getenv. The
    // name is kept as a pointer and must outlive the object, as a literal does.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Tells a variable that was unset from one that was set to an empty string, so each is put back
  // as it was.
  std::optional<std::string> old_;
};

TEST(AdminPassword, ComesFromTheEnvironmentWithoutAPromptElseFromTheTerminal) {
  {
    ScopedEnv env("FWKGEN_DB_ADMIN_PASSWORD", "from env");
    Pipe in, out;
    in.Put("typed\n");
    base::Result<std::string> password = command::AdminPassword(in.r, out.w);
    ASSERT_TRUE(password.ok()) << password.error().message();
    EXPECT_EQ(*password, "from env");
    EXPECT_EQ(out.Drain(), "");  // no prompt...
    EXPECT_EQ(in.Drain(), "typed\n");  // ...and nothing read
  }
  // Unset or empty: the terminal is asked.
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    // Set before the reading thread starts, since changing the environment while another thread
    // reads it is a data race.
    ScopedEnv env("FWKGEN_DB_ADMIN_PASSWORD", value);
    Terminal term;
    Pipe out;
    auto reading = std::async(std::launch::async, [&] { return command::AdminPassword(term.slave, out.w); });
    term.TypeWhenQuiet("typed\n");
    base::Result<std::string> password = reading.get();
    ASSERT_TRUE(password.ok()) << password.error().message();
    EXPECT_EQ(*password, "typed");
    EXPECT_EQ(out.Drain(), "Enter Password: \n");
  }
}

TEST(ReadUsername, TrimsOneLineAndLeavesTheRest) {
  Pipe in, out;
  in.Put("  root \nnext\n");
  base::Result<std::string> name = command::ReadUsername(in.r, out.w);
  ASSERT_TRUE(name.ok()) << name.error().message();
  EXPECT_EQ(*name, "root");
  EXPECT_EQ(out.Drain(), "Enter Username: ");
  // The reader must not take more than its own line: a buffered read would swallow "next\n", which
  // a later prompt on the same descriptor needs.
  EXPECT_EQ(in.Drain(), "next\n");

  in.Put(" \t\n");
  // Blanks alone trim to nothing and count as a missing name, while a closed input with no data
  // left is reported as EOF below.
  EXPECT_EQ(command::ReadUsername(in.r, out.w).error().message(), "username required");
  in.CloseWrite();
  EXPECT_EQ(command::ReadUsername(in.r, out.w).error().message(), "EOF");
}

}  // namespace
