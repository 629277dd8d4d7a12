/*
 * Keeps registered flags in a map by name and parses arguments against it. Parse copies the
 * arguments, calls ParseOne until it returns false, then drops the consumed front so that Args
 * holds the rest. Values are written through the bound target pointers at once, so targets must
 * outlive the parse, and flags ahead of a failing one keep their new values.
 */
#include "flag/flag.h"

#include <cstdio>

#include "base/quote.h"

namespace flag {

const base::Error ErrHelp("flag: help requested");

bool ParseBool(std::string_view s, bool& value) {
  if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") {
    value = true;
    return true;
  }
  if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") {
    value = false;
    return true;
  }
  return false;
}

FlagSet::FlagSet(std::string name)
    : name_(std::move(name)), output_([](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
      }) {}

void FlagSet::BoolVar(bool* target, const std::string& name, bool value, std::string usage) {
  *target = value;
  flags_[name] = Flag{std::move(usage), target, nullptr};
}

void FlagSet::StringVar(std::string* target, const std::string& name, std::string value,
                        std::string usage) {
  *target = std::move(value);
  flags_[name] = Flag{std::move(usage), nullptr, target};
}

base::Error FlagSet::Fail(std::string message) {
  // The message goes out before the usage callback, because that callback may end the process.
  output_(message + "\n");
  if (usage_) usage_();
  return base::Error(std::move(message));
}

base::Error FlagSet::Parse(const std::vector<std::string>& args) {
  parsed_ = true;
  args_ = args;
  next_ = 0;
  base::Error err;
  while (ParseOne(err)) {
  }
  args_.erase(args_.begin(), args_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
  return err;
}

bool FlagSet::ParseOne(base::Error& err) {
  if (next_ >= args_.size()) return false;
  const std::string& s = args_[next_];
  if (s.size() < 2 || s[0] != '-') return false;
  size_t minuses = 1;
  if (s[1] == '-') {
    minuses = 2;
    if (s.size() == 2) {  // "--" ends the flags and is consumed
      ++next_;
      return false;
    }
  }
  std::string name = s.substr(minuses);
  if (name.empty() || name[0] == '-' || name[0] == '=') {
    err = Fail("bad flag syntax: " + s);
    return false;
  }
  ++next_;
  bool has_value = false;
  std::string value;
  // Only the first "=" splits, so -a=b=c sets a to "b=c".
  if (size_t eq = name.find('=', 1); eq != std::string::npos) {
    value = name.substr(eq + 1);
    name.resize(eq);
    has_value = true;
  }
  auto it = flags_.find(name);
  if (it == flags_.end()) {
    // Checked after the lookup fails, so a registered "h" or "help" takes precedence.
    if (name == "help" || name == "h") {
      if (usage_) usage_();
      err = ErrHelp;
      return false;
    }
    err = Fail("flag provided but not defined: -" + name);
    return false;
  }
  Flag& flag = it->second;
  if (flag.boolean != nullptr) {
    bool parsed = true;
    // A bare flag keeps the preset true. In "-v false" the word false is not consumed and ends
    // flag parsing as the first positional argument.
    if (has_value && !ParseBool(value, parsed)) {
      err = Fail("invalid boolean value " + base::Quote(value) + " for -" + name +
                 ": parse error");
      return false;
    }
    *flag.boolean = parsed;
    return true;
  }
  // The next argument is taken even when it begins with "-": "-o -v" sets o to "-v". Writing "-o="
  // counts as giving an empty value.
  if (!has_value && next_ < args_.size()) {
    value = args_[next_++];
    has_value = true;
  }
  if (!has_value) {
    err = Fail("flag needs an argument: -" + name);
    return false;
  }
  *flag.text = value;
  return true;
}

}  // namespace flag
