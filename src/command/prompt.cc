#include "command/prompt.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace command {
namespace {

base::Error Errno(int err) { return base::Error(std::strerror(err)); }

void Write(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<size_t>(n));
  }
}

// Reads one byte; 0 at the end of the input, -1 on an error.
int ReadByte(int fd, char& c) {
  for (;;) {
    ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<int>(n);
  }
}

// One line read a byte at a time, so that nothing after its line feed is
// taken from the descriptor. Without a line feed before the end: "EOF".
base::Result<std::string> ReadLine(int fd) {
  std::string line;
  for (char c;;) {
    int n = ReadByte(fd, c);
    if (n < 0) return Errno(errno);
    if (n == 0) return base::Error("EOF");
    if (c == '\n') return line;
    line += c;
  }
}

std::string Trim(std::string_view s) {
  const char* blanks = " \t\r\n\v\f";
  size_t start = s.find_first_not_of(blanks);
  if (start == std::string_view::npos) return {};
  return std::string(s.substr(start, s.find_last_not_of(blanks) - start + 1));
}

// The typed line of a terminal in no-echo mode: a backspace removes the
// last character, carriage returns are dropped, the end of the input ends
// a non-empty line.
base::Result<std::string> ReadSecretLine(int fd) {
  std::string line;
  for (char c;;) {
    int n = ReadByte(fd, c);
    if (n < 0) return Errno(errno);
    if (n == 0) {
      if (line.empty()) return base::Error("EOF");
      return line;
    }
    if (c == '\b') {
      if (!line.empty()) line.pop_back();
    } else if (c == '\n') {
      return line;
    } else if (c != '\r') {
      line += c;
    }
  }
}

base::Result<std::string> ReadWithoutEcho(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!::isatty(fd)) {
    return base::Errorf("the password is read from a terminal or from {}, and standard input is not a terminal",
                        kAdminPasswordVariable);
  }
  termios saved;
  if (::tcgetattr(fd, &saved) != 0) return Errno(errno);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  quiet.c_lflag |= ICANON | ISIG;
  quiet.c_iflag |= ICRNL;
  if (::tcsetattr(fd, TCSANOW, &quiet) != 0) return Errno(errno);
  base::Result<std::string> line = ReadSecretLine(fd);
  ::tcsetattr(fd, TCSANOW, &saved);
  return line;
}

}  // namespace

base::Result<std::string> ReadUsername(int in, int out) {
  Write(out, "Enter Username: ");
  base::Result<std::string> line = ReadLine(in);
  if (!line.ok()) return line.error();
  std::string name = Trim(*line);
  if (name.empty()) return base::Error("username required");
  return name;
}

base::Result<std::string> ReadPassword(int in, int out) {
  Write(out, "Enter Password: ");
  base::Result<std::string> password = ReadWithoutEcho(in);
  Write(out, "\n");
  if (!password.ok()) return password.error();
  if (password->empty()) return base::Error("password required");
  return password;
}

base::Result<std::string> AdminPassword(int in, int out) {
  if (const char* password = std::getenv(kAdminPasswordVariable); password != nullptr && *password != '\0') {
    return std::string(password);
  }
  return ReadPassword(in, out);
}

}  // namespace command
