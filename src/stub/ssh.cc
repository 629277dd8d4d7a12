/*
 * Prepares the user's SSH setup so that skeleton repositories can be reached through a host alias.
 * SshConfig makes the directory, then the identity file, then the configuration entry, and stops
 * at the first error. Existing pieces are kept, so running it again adds nothing once all are
 * there. The key's source path comes from an environment variable.
 */
#include "stub/ssh.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "utils/files.h"

namespace stub {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Looks for a line equal to `host_line` once blanks and a carriage return at its ends are trimmed.
// The match is exact: a Host line that lists further aliases, or spells the keyword in lower case,
// does not count. A last line without a line feed is compared too.
bool HasHost(std::string_view config, std::string_view host_line) {
  while (!config.empty()) {
    size_t nl = config.find('\n');
    std::string_view line = config.substr(0, nl);
    if (Trim(line) == host_line) return true;
    if (nl == std::string_view::npos) break;
    config.remove_prefix(nl + 1);
  }
  return false;
}

// write may accept only part of the data: if 4 of 10 bytes go out, the loop continues with the
// other 6. A call interrupted by a signal is repeated.
base::Error WriteAll(int fd, const std::string& path, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return base::Error(utils::PathErrorText("write", path, errno));
    data.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

}  // namespace

base::Result<bool> SshConfig(const std::string& home) {
  const std::string dir = home + "/.ssh";
  if (!utils::DirExist(dir)) {
    if (base::Error err = utils::MkdirAll(dir, 0700)) return err;
  }
  const std::string identity = dir + "/" + kStubIdentityFile;
  bool wrote = false;
  const char* key = std::getenv(kStubKeyVariable);
  // An empty variable counts as unset. Without a key the host entry is still written below, and
  // the result is false.
  if (!utils::FileExist(identity) && key != nullptr && *key != '\0') {
    if (base::Error err = createSSHKey(identity)) return err;
    wrote = true;
  }
  if (base::Error err = createSshConfig(dir + "/config")) return err;
  return wrote;
}

base::Error createSSHKey(const std::string& path) {
  const char* source = std::getenv(kStubKeyVariable);
  // The source is read before the target is opened, so a failed read does not truncate a file
  // already at `path`.
  base::Result<std::string> key = utils::ReadFile(source ? source : "");
  if (!key.ok()) return key.error();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return base::Error(utils::PathErrorText("open", path, errno));
  // An older file keeps its mode through O_TRUNC: the key is for us alone.
  if (::fchmod(fd, 0600) != 0) {
    // close can overwrite errno, so the cause is saved first.
    int err = errno;
    ::close(fd);
    return base::Error(utils::PathErrorText("chmod", path, err));
  }
  base::Error err = WriteAll(fd, path, *key);
  // close can report a write that failed late, but an earlier error takes precedence.
  if (::close(fd) != 0 && !err) err = base::Error(utils::PathErrorText("close", path, errno));
  return err;
}

base::Error createSshConfig(const std::string& path) {
  // Opened for reading and writing without O_APPEND: the loop below reads to the end of the file,
  // which leaves the offset where the new entry belongs. Writing before that would overwrite
  // existing settings.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return base::Error(utils::PathErrorText("open", path, errno));
  std::string config;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      return base::Error(utils::PathErrorText("read", path, err));
    }
    if (n == 0) break;
    config.append(buf, static_cast<size_t>(n));
  }
  base::Error err;
  const std::string host = std::string("Host ") + kStubHostAlias;
  if (!HasHost(config, host)) {
    std::string entry;
    // A last line without its line feed must not run into ours.
    if (!config.empty() && config.back() != '\n') entry += '\n';
    entry += host + "\n";
    entry += std::string("    HostName ") + kStubSshHost + "\n";
    entry += "    User git\n";
    entry += std::string("    IdentityFile ~/.ssh/") + kStubIdentityFile + "\n";
    err = WriteAll(fd, path, entry);
  }
  if (::close(fd) != 0 && !err) err = base::Error(utils::PathErrorText("close", path, errno));
  return err;
}

}  // namespace stub
