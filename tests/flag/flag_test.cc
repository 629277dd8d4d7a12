/*
 * Checks how a FlagSet reads command lines: the accepted spellings, the error texts, the help
 * flags and a very long argument list. The tests hand their arguments to ParseWith, which builds a
 * fresh set each time and gathers the results in an Outcome, so no state passes from one case to
 * the next.
 */
#include "flag/flag.h"

#include <gtest/gtest.h>

namespace {

struct Outcome {
  std::string output;     // what the set wrote
  int usage_calls = 0;
  bool verbose = false;
  std::string prefix;
  std::vector<std::string> rest;
  std::string error;
};

// Both "verbose" and "v" write to the same bool, so the last one given wins whichever name it
// uses. The callbacks hold references to the local Outcome, which outlives the parse.
Outcome ParseWith(const std::vector<std::string>& args) {
  Outcome o;
  flag::FlagSet set("test");
  set.BoolVar(&o.verbose, "verbose", false, "");
  set.BoolVar(&o.verbose, "v", false, "");
  set.StringVar(&o.prefix, "prefix", "", "");
  set.SetOutput([&o](std::string_view text) { o.output += text; });
  set.SetUsage([&o] { ++o.usage_calls; });
  o.error = set.Parse(args).message();
  o.rest = set.Args();
  return o;
}

TEST(FlagSet, Syntax) {
  struct Case {
    std::vector<std::string> args;
    bool verbose;
    std::string prefix;
    std::vector<std::string> rest;
  } cases[] = {
      {{"-v", "a"}, true, "", {"a"}},
      {{"--verbose", "a"}, true, "", {"a"}},
      {{"-v=false", "-prefix", "x"}, false, "x", {}},
      {{"-v=T", "--prefix=a=b"}, true, "a=b", {}},
      {{"-prefix="}, false, "", {}},
      {{"-v", "false"}, true, "", {"false"}},  // booleans take no separate argument
      {{"a", "-v"}, false, "", {"a", "-v"}},  // stops at the first positional
      {{"-", "-v"}, false, "", {"-", "-v"}},  // a lone dash is positional
      {{"--", "-v"}, false, "", {"-v"}},      // "--" is consumed
      {{"-prefix", "--", "-v"}, true, "--", {}},  // a string flag takes the next word
      {{"-verbose", "-v=0", "-verbose=1"}, true, "", {}},  // last one wins
  };
  // The first argument labels a failure, so each case needs at least one.
  for (const Case& c : cases) {
    Outcome o = ParseWith(c.args);
    EXPECT_EQ(o.error, "") << c.args[0];
    EXPECT_EQ(o.verbose, c.verbose) << c.args[0];
    EXPECT_EQ(o.prefix, c.prefix) << c.args[0];
    EXPECT_EQ(o.rest, c.rest) << c.args[0];
    EXPECT_EQ(o.usage_calls, 0);
  }
}

// An unknown flag is reported by bare name with one dash, so "--nope=1" gives "-nope", while a
// syntax error quotes the argument as typed. The "\xff" case shows that a byte that is not valid
// UTF-8 passes into the message unchanged.
TEST(FlagSet, ErrorsAreWrittenThenUsageIsCalled) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"-x"}, "flag provided but not defined: -x"},
      {{"--nope=1"}, "flag provided but not defined: -nope"},
      {{"-prefix"}, "flag needs an argument: -prefix"},
      {{"-v=maybe"}, "invalid boolean value \"maybe\" for -v: parse error"},
      {{"-v="}, "invalid boolean value \"\" for -v: parse error"},
      {{"---v"}, "bad flag syntax: ---v"},
      {{"-=v"}, "bad flag syntax: -=v"},
      {{"--=v"}, "bad flag syntax: --=v"},
      {{"-\xff"}, "flag provided but not defined: -\xff"},
  };
  for (const Case& c : cases) {
    Outcome o = ParseWith(c.args);
    EXPECT_EQ(o.error, c.message);
    EXPECT_EQ(o.output, c.message + "\n");
    EXPECT_EQ(o.usage_calls, 1) << c.message;
  }
}

// ParseWith defines neither help flag, yet they give ErrHelp instead of the "not defined" error,
// even with a value as in "-h=1".
TEST(FlagSet, HelpCallsUsageWithoutMessage) {
  for (const char* arg : {"-h", "-help", "--help", "-h=1"}) {
    Outcome o = ParseWith({arg, "x"});
    EXPECT_TRUE(o.error == flag::ErrHelp.message()) << arg;
    EXPECT_EQ(o.output, "") << arg;
    EXPECT_EQ(o.usage_calls, 1) << arg;
  }
}

TEST(FlagSet, ManyArgumentsAreFine) {
  // A parser that called itself for each argument would nest 20000 deep here.
  std::vector<std::string> args(20000, "-v");
  args.push_back("rest");
  Outcome o = ParseWith(args);
  EXPECT_EQ(o.error, "");
  EXPECT_EQ(o.rest, std::vector<std::string>{"rest"});
}

}  // namespace
