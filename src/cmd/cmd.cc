/*
 * Dispatches a command line to a registered command and turns the outcome into an exit status.
 * Execute parses the top-level flags, looks the command up in CommandList, lets the shared hook
 * and then the command's own hook add flags, and parses the remaining arguments before calling
 * Run. Functions that must stop the program throw ExitProcess, which Execute catches and converts
 * to its return value, so they need Execute above them on the stack. The status sits behind a
 * mutex and only grows until Reset.
 */
#include "cmd/cmd.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include "base/log.h"
#include "base/quote.h"
#include "base/result.h"

namespace cmd {

Commands CommandList;

namespace {

FlagsFunc shared_flags;
std::mutex status_mu;
int exit_status = 0;
std::string program_name;  // argv[0] of this run

// The last path element of the program name, as the help screens show it.
std::string BaseName(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Trailing slashes are gone by now, so "/opt/tool/" ends up as "tool", while an empty path gives
  // ".".
  if (path.empty()) return ".";
  if (path == "/") return "/";
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Go's syscall error text: strerror with a lower-case first letter.
std::string ErrnoText(int err) {
  std::string text = std::strerror(err);
  // Two capitals in a row are taken for an acronym and kept; "Broken pipe" becomes "broken pipe".
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z')) {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

// Writes all of `text` to `fd`; returns errno of a failed write, or 0.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      // An interrupted call wrote nothing, so the same text is tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    // write may accept only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

// Writes help output; a closed pipe ends the process quietly with status 1,
// any other failure with one line.
void WriteHelp(int fd, std::string_view text) {
  int err = WriteAll(fd, text);
  if (err == 0) return;
  // Execute ignores SIGPIPE, which is why a reader that quits early shows up here as an errno.
  if (err == EPIPE) {
    setExitStatus(1);
    throw ExitProcess{exitStatus()};
  }
  fatalf("writing output: write " + std::string(fd == 1 ? "/dev/stdout" : "/dev/stderr") + ": " +
         ErrnoText(err));
}

// Replaces the program placeholder of a help text by the program's base name.
std::string Substitute(std::string text) {
  if (program_name.empty()) return text;
  const std::string name = BaseName(program_name);
  static const std::string placeholder = "[loomway]";
  // The search resumes behind the inserted name, so a program name that itself contains the
  // placeholder cannot make this loop endless.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + name.size())) {
    text.replace(at, placeholder.size(), name);
  }
  return text;
}

base::Result<Command*> searchCommand(const std::string& name) {
  if (CommandList.empty()) return base::Error("no commands");
  Command* command = CommandList.Search(name);
  if (command == nullptr) return base::Error("unknown command " + base::Quote(name));
  return command;
}

size_t RuneCount(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size();) {
    size_t size;
    base::DecodeRune(s, i, size);
    i += size;
    ++count;
  }
  return count;
}

}  // namespace

std::string Command::Name() const {
  size_t space = UsageLine.find(' ');
  return space == std::string::npos ? UsageLine : UsageLine.substr(0, space);
}

// help throws first, with a status of at least 1, if this command is not in CommandList; otherwise
// the help text goes to standard output before the status is raised to 2.
void Command::Usage() {
  help({Name()});
  setExitStatus(2);
  throw ExitProcess{exitStatus()};
}

Command* Commands::Search(std::string_view name) const {
  // Finds the first name not less than the wanted one, so equality must still be checked: with
  // "build" and "run" registered, "clean" lands on "run" and yields nullptr.
  auto it = std::lower_bound(begin(), end(), name,
                             [](const Command* c, std::string_view n) { return c->Name() < n; });
  if (it != end() && (*it)->Name() == name) return *it;
  return nullptr;
}

void SetFlags(FlagsFunc hook) { shared_flags = std::move(hook); }

// Only pointers are stored, so the records must outlive their registration. Nothing is sorted
// here, and the name order that Search depends on must hold across separate calls too.
void AddCommands(std::initializer_list<Command*> commands) {
  CommandList.insert(CommandList.end(), commands.begin(), commands.end());
}

void Reset() {
  CommandList.clear();
  shared_flags = nullptr;
  std::lock_guard<std::mutex> lock(status_mu);
  exit_status = 0;
}

void setExitStatus(int status) {
  std::lock_guard<std::mutex> lock(status_mu);
  // Taking the maximum keeps a later errorf from lowering a status of 2 to 1.
  exit_status = std::max(exit_status, status);
}

int exitStatus() {
  std::lock_guard<std::mutex> lock(status_mu);
  return exit_status;
}

void logf(std::string_view message) { base::Log().Print(message); }

void errorf(std::string_view message) {
  logf(message);
  setExitStatus(1);
}

void fatalf(std::string_view message) {
  // errorf comes first because it raises the status to at least 1, so the exception never carries
  // 0.
  errorf(message);
  throw ExitProcess{exitStatus()};
}

base::Error WriteStdout(std::string_view text) {
  int err = WriteAll(1, text);
  if (err != 0) return base::Error("write /dev/stdout: " + ErrnoText(err));
  return {};
}

std::string capitalize(std::string_view s) {
  if (s.empty()) return "";
  size_t size;
  char32_t r = base::DecodeRune(s, 0, size);
  std::string out;
  // Title case equals upper case outside a few digraph letters.
  if (r >= 'a' && r <= 'z') {
    r = r - 'a' + 'A';
  } else if ((r >= 0xE0 && r <= 0xFE && r != 0xF7)) {
    // The range leaves out U+00F7, the division sign, which is no letter, and U+00FF, whose
    // capital is not 0x20 below it.
    r -= 0x20;
  } else if (r == 0x1C4 || r == 0x1C5 || r == 0x1C6) {
    // All three forms of a digraph, capital, title and small, map to the title form in the middle.
    r = 0x1C5;
  } else if (r == 0x1C7 || r == 0x1C8 || r == 0x1C9) {
    r = 0x1C8;
  } else if (r == 0x1CA || r == 0x1CB || r == 0x1CC) {
    r = 0x1CB;
  } else if (r == 0x1F1 || r == 0x1F2 || r == 0x1F3) {
    r = 0x1F2;
  } else if (r >= 0x3B1 && r <= 0x3C9 && r != 0x3C2) {
    // Final sigma, U+03C2, is excluded because 0x20 below it there is no assigned character.
    r -= 0x20;
  } else if (r >= 0x430 && r <= 0x44F) {
    r -= 0x20;
  } else if (r >= 0x450 && r <= 0x45F) {
    r -= 0x50;
  }
  // An undecodable first byte is copied raw; AppendRune would replace it with the three bytes of
  // U+FFFD.
  if (r == 0xFFFD && size == 1) {
    out.append(s.substr(0, 1));
  } else {
    base::AppendRune(out, r);
  }
  out.append(s.substr(size));
  return out;
}

std::string renderUsage(std::string_view program) {
  std::string out;
  out.append("\n").append(program).append("\n\nUsage:\n\n  ").append(program);
  out.append(" command [-v verbose] [sub command]\n\nThe commands are:\n");
  for (const Command* c : CommandList) {
    if (!c->Runnable()) continue;
    std::string name = c->Name();
    out.append("\n  ").append(name);
    // Pads by runes, not bytes, so non-ASCII names line up. "build" gets six spaces here and one
    // more below; a name of 11 runes or more gets only that last one.
    for (size_t n = RuneCount(name); n < 11; ++n) out += ' ';
    out.append(" ").append(c->Short);
  }
  out.append("\n\noptions:\n\n  -v --verbose   make the operation more talkative\n\nUse \"");
  out.append(program).append(" help [command]\" for more information about a command.\n");
  return out;
}

void printUsage(int fd) {
  WriteHelp(fd, renderUsage(program_name.empty() ? "[loomway]" : BaseName(program_name)));
}

void usage() {
  printUsage(2);
  setExitStatus(2);
  throw ExitProcess{exitStatus()};
}

void help(const std::vector<std::string>& args) {
  if (args.empty()) {
    printUsage(1);
    return;
  }
  if (args.size() > 1) fatalf("usage: help command\n\nToo many arguments given.\n");
  const std::string& name = args[0];
  base::Result<Command*> found = searchCommand(name);
  // fatalf does not return, so the dereference below is reached only with a command in hand.
  if (!found.ok()) fatalf("help(" + name + "): " + found.error().message() + " \n");
  Command* command = *found;
  std::string text;
  if (command->Runnable()) text = "usage: " + command->UsageLine + "\n\n";
  text += Substitute(command->Long);
  WriteHelp(1, text);
}

int Execute(int argc, char** argv) {
  // A closed pipe is reported as a write error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  // Set before any parsing, since the usage screen and the help texts read it.
  program_name = argc > 0 ? argv[0] : "";
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  try {
    flag::FlagSet top(program_name);
    // usage ends by throwing, so a call to this hook leads to the catch below and not back into
    // normal dispatch.
    top.SetUsage([] { usage(); });
    top.Parse(args);

    base::Log().SetFlags(base::Logger::kNone);
    base::Log().SetOutput(stderr);

    args = top.Args();
    if (args.empty()) usage();
    if (args[0] == "help") {
      help(std::vector<std::string>(args.begin() + 1, args.end()));
      return exitStatus();
    }
    const std::string name = args[0];
    base::Result<Command*> found = searchCommand(name);
    if (!found.ok()) fatalf("cmd(" + name + "): " + found.error().message() + " \n");
    Command& command = **found;
    // Both hooks register on the same flag set and must run before it parses, or their flags would
    // be unknown to it.
    if (shared_flags) shared_flags(command.Flag);
    if (command.SetFlags) command.SetFlags(command.Flag);
    command.Flag.SetUsage([&command] { command.Usage(); });
    command.Flag.Parse(std::vector<std::string>(args.begin() + 1, args.end()));

    if (base::Error err = command.Run(command, command.Flag.Args())) {
      // A failed command ends with status 1 so that scripts can tell.
      errorf("cmd(" + name + "): " + err.message() + "\n");
    }
  } catch (const ExitProcess& exit) {
    return exit.status;
  }
  // Run can call errorf and still return no error; the raised status reaches the caller through
  // this line.
  return exitStatus();
}

}  // namespace cmd
