// A command-line flag parser with Go's flag-package syntax and messages.
//
// A flag is written -name or --name. A string flag takes its value as
// -name=value or as the next argument; a boolean flag is set by -name alone
// or takes -name=true|false (never a separate argument). Parsing stops at the
// first argument that does not begin with "-", at a lone "-", or after "--"
// (which is consumed); the rest are positional arguments. Errors are written
// to the set's output, followed by a call of its usage callback; -h and -help,
// when not defined, call the usage callback alone.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace flag {

// Returned by Parse after -h or -help when they are not defined flags.
extern const base::Error ErrHelp;

class FlagSet {
 public:
  using Writer = std::function<void(std::string_view)>;

  explicit FlagSet(std::string name = "");

  // Registers a flag bound to `target`, which is set to `value` now.
  void BoolVar(bool* target, const std::string& name, bool value, std::string usage);
  void StringVar(std::string* target, const std::string& name, std::string value,
                 std::string usage);

  // Called after a parse error and for -h/-help; may end the process.
  void SetUsage(std::function<void()> usage) { usage_ = std::move(usage); }
  // Where parse errors are written; standard error by default.
  void SetOutput(Writer output) { output_ = std::move(output); }

  // Parses `args` (without the program or command name). On failure the
  // message has been written and the usage callback called.
  base::Error Parse(const std::vector<std::string>& args);

  // The positional arguments left after Parse.
  const std::vector<std::string>& Args() const { return args_; }
  bool Parsed() const { return parsed_; }
  const std::string& name() const { return name_; }

  // Whether a flag of that name is registered.
  bool Has(const std::string& name) const { return flags_.count(name) != 0; }

 private:
  struct Flag {
    std::string usage;
    bool* boolean = nullptr;
    std::string* text = nullptr;
  };

  // Parses the flag at the front of the remaining arguments; false when
  // flag parsing is over (error or not).
  bool ParseOne(base::Error& err);
  base::Error Fail(std::string message);

  std::string name_;
  std::map<std::string, Flag, std::less<>> flags_;
  std::function<void()> usage_;
  Writer output_;
  std::vector<std::string> args_;
  size_t next_ = 0;
  bool parsed_ = false;
};

// Go's strconv.ParseBool: 1 t T TRUE true True, 0 f F FALSE false False.
bool ParseBool(std::string_view s, bool& value);

}  // namespace flag
