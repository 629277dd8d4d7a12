// A small dispatcher for tools of the form `<program> <command> [flags] [args]`.
//
// The application installs a hook that adds the flags shared by every command
// (SetFlags), registers its command records (AddCommands) in ascending byte
// order of their names, and hands control to Execute, which picks the command,
// parses its flags, runs it, prints help screens and returns the exit status.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "flag/flag.h"

namespace cmd {

struct Command;
using RunFunc = std::function<base::Error(Command&, const std::vector<std::string>&)>;
using FlagsFunc = std::function<void(flag::FlagSet&)>;

// One command record.
struct Command {
  RunFunc Run;            // the work; a record without it is not runnable
  FlagsFunc SetFlags;     // flags only this command has
  flag::FlagSet Flag;     // the command's own flag set
  std::string UsageLine;  // name and synopsis, e.g. "build [-v verbose]"
  std::string Short;      // one line for the command list
  std::string Long;       // full help text

  // UsageLine up to its first space (all of it when it has none).
  std::string Name() const;
  bool Runnable() const { return static_cast<bool>(Run); }
  // Prints this command's help and ends the process with status 2.
  [[noreturn]] void Usage();
};

// Commands sorted ascending by Name in byte order.
class Commands : public std::vector<Command*> {
 public:
  // Binary search for the command named exactly `name`; nullptr when none.
  Command* Search(std::string_view name) const;
};

// The registered commands, also the data of the usage screen.
extern Commands CommandList;

// Installs the hook that registers the shared flags on the chosen command.
void SetFlags(FlagsFunc hook);
// Appends commands to CommandList in the given order.
void AddCommands(std::initializer_list<Command*> commands);

// Runs the command line (argv[0] is the program) and returns the exit status
// the process must end with.
int Execute(int argc, char** argv);

// Failure reporting through the process logger; errorf raises the exit status
// to 1 and fatalf also ends the process.
void logf(std::string_view message);
void errorf(std::string_view message);
[[noreturn]] void fatalf(std::string_view message);
void setExitStatus(int status);
int exitStatus();

// Writes to standard output; a failure to write is returned.
base::Error WriteStdout(std::string_view text);

// Help output.
void help(const std::vector<std::string>& args);
[[noreturn]] void usage();
void printUsage(int fd);
std::string renderUsage(std::string_view program);

// Title-cases the first UTF-8 character of s.
std::string capitalize(std::string_view s);

// Thrown to end the process with a status; caught by Execute.
struct ExitProcess {
  int status;
};

// Forgets the registered commands, hook and status (for tests).
void Reset();

}  // namespace cmd
