/*
 * Tests the command list, usage screen, capitalisation and exit status of the cmd package.
 * Registered commands and the exit status outlive a single test, so tests that touch them call
 * cmd::Reset before and after.
 */
#include "cmd/cmd.h"

#include <gtest/gtest.h>

namespace {

// A command built with runnable false has no Run function, which is what keeps it off the usage
// screen.
cmd::Command Named(const std::string& usage_line, bool runnable = true) {
  cmd::Command c;
  c.UsageLine = usage_line;
  c.Short = "short of " + usage_line.substr(0, usage_line.find(' '));
  if (runnable) c.Run = [](cmd::Command&, const std::vector<std::string>&) { return base::Error(); };
  return c;
}

// The names are pushed in sorted order, as a binary search needs. The misses include prefixes of
// "code" and a longer word, so a partial match would fail.
TEST(Commands, NameAndExactBinarySearch) {
  cmd::Command code = Named("code [-v verbose]"), config = Named("config"), serve = Named("serve");
  EXPECT_EQ(code.Name(), "code");
  EXPECT_EQ(config.Name(), "config");  // no space: the whole line
  cmd::Commands list;
  list.push_back(&code);
  list.push_back(&config);
  list.push_back(&serve);
  EXPECT_EQ(list.Search("code"), &code);
  EXPECT_EQ(list.Search("config"), &config);
  EXPECT_EQ(list.Search("serve"), &serve);
  for (const char* miss : {"co", "cod", "codes", "", "zzz", "a"}) {
    EXPECT_EQ(list.Search(miss), nullptr) << miss;
  }
  EXPECT_EQ(cmd::Commands().Search("code"), nullptr);
}

TEST(Usage, PadsNamesToElevenAndSkipsCommandsThatCannotRun) {
  cmd::Reset();
  // Static because AddCommands is given pointers to them.
  static cmd::Command a = Named("ab"), hidden = Named("hidden", false),
                      longer = Named("averyverylongname x");
  cmd::AddCommands({&a, &hidden, &longer});
  const std::string screen = cmd::renderUsage("tool");
  // "ab" is padded to 11 columns plus a space; the 17-letter name overflows and gets just the
  // space.
  EXPECT_EQ(screen,
            "\ntool\n\nUsage:\n\n  tool command [-v verbose] [sub command]\n\n"
            "The commands are:\n"
            "\n  ab          short of ab"
            "\n  averyverylongname short of averyverylongname"
            "\n\noptions:\n\n  -v --verbose   make the operation more talkative\n\n"
            "Use \"tool help [command]\" for more information about a command.\n");
  cmd::Reset();
}

TEST(Capitalize, TitleCasesTheFirstCharacterOnly) {
  EXPECT_EQ(cmd::capitalize(""), "");
  EXPECT_EQ(cmd::capitalize("build app"), "Build app");
  EXPECT_EQ(cmd::capitalize("Build"), "Build");
  EXPECT_EQ(cmd::capitalize("\xc3\xa9t\xc3\xa9"), "\xc3\x89t\xc3\xa9");  // été -> Été
  EXPECT_EQ(cmd::capitalize("1x"), "1x");
}

// A later success cannot hide an earlier failure: 1 then 0 stays 1, then 2 raises it.
TEST(ExitStatus, OnlyRises) {
  cmd::Reset();
  cmd::setExitStatus(1);
  cmd::setExitStatus(0);
  EXPECT_EQ(cmd::exitStatus(), 1);
  cmd::setExitStatus(2);
  EXPECT_EQ(cmd::exitStatus(), 2);
  cmd::Reset();
}

}  // namespace
