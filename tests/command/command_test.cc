// The command line as a user meets it: the real binary in a child process.
#include <gtest/gtest.h>

#include "support/process.h"

namespace {

using testing_support::RunFwkgen;

// Compared byte for byte, so the space that ends the `install` line counts. The same text is
// expected on standard error with status 2 when no command can be picked, and on standard output
// with status 0 for a plain `help`.
const char kUsage[] =
    "\nfwkgen\n\nUsage:\n\n  fwkgen command [-v verbose] [sub command]\n\nThe commands are:\n"
    "\n  build       build application"
    "\n  bytes       convert files to bytes"
    "\n  clean       clean code"
    "\n  code        generate code for go app"
    "\n  config      config code"
    "\n  create      create new application"
    "\n  db          database management tools"
    "\n  doc         create doc"
    "\n  fmt         fmt format code"
    "\n  install     install "
    "\n  model       create new models"
    "\n  next        generate code for Next.js app"
    "\n  release     release application"
    "\n  run         run app"
    "\n  serve       start web service"
    "\n  site        create site for nginx"
    "\n  start       start app"
    "\n  update      update app"
    "\n  upgrade     upgrade self"
    "\n  version     display version"
    "\n\noptions:\n\n  -v --verbose   make the operation more talkative\n\n"
    "Use \"fwkgen help [command]\" for more information about a command.\n";

// Expected on standard output both for `help build` and for a flag error after `build`; in the
// second case the line naming the error goes to standard error and the status is 2 instead of 0.
const char kBuildHelp[] =
    "usage: build [-v verbose] [-f force]\n\nbuild application\n\n  options:\n"
    "    -v --verbose    make the operation more talkative\n"
    "    -f --force      overwrite file without warn\n";

// Status 2 stands for a command line that cannot be parsed or a request for help by flag, 1 for a
// command that was refused, 0 for success. Flags before the command name are not accepted, so `-v
// build` fails with the general usage, while `-- version` works because `--` ends the flags.
TEST(CommandLine, ExitStatusTable) {
  struct Case {
    // What follows the program name: an empty list gives the usage, while a list with one empty
    // string is an unknown command named "".
    std::vector<std::string> args;
    int status;
    // Both streams are compared whole, so an empty string here asserts that nothing was written to
    // that stream.
    std::string out, err;
  } cases[] = {
      {{}, 2, "", kUsage},
      {{"-v", "build"}, 2, "", std::string("flag provided but not defined: -v\n") + kUsage},
      {{"-h"}, 2, "", kUsage},
      {{"--", "version"}, 0, "v0.1.5\n", ""},
      {{"co"}, 1, "", "cmd(co): unknown command \"co\" \n"},
      {{"Build"}, 1, "", "cmd(Build): unknown command \"Build\" \n"},
      {{""}, 1, "", "cmd(): unknown command \"\" \n"},
      {{"build", "-x"}, 2, kBuildHelp, "flag provided but not defined: -x\n"},
      {{"build", "-h"}, 2, kBuildHelp, ""},
      {{"build", "-v=yes"}, 2, kBuildHelp, "invalid boolean value \"yes\" for -v: parse error\n"},
      {{"build", "-o"}, 2, kBuildHelp, "flag needs an argument: -o\n"},
      {{"help"}, 0, kUsage, ""},
      {{"help", "build"}, 0, kBuildHelp, ""},
      {{"help", "serve"}, 0, "usage: serve\n\nstart web service.", ""},
      {{"help", "a", "b"}, 1, "", "usage: help command\n\nToo many arguments given.\n"},
      {{"help", "nope"}, 1, "", "help(nope): unknown command \"nope\" \n"},
      {{"upgrade"}, 1, "", "cmd(upgrade): upgrade not supported yet\n"},
      {{"version"}, 0, "v0.1.5\n", ""},
      {{"version", "-verbose=false"}, 0, "v0.1.5\n", ""},
  };
  for (const Case& c : cases) {
    // The arguments joined by spaces label a failure, since the rows have no name of their own;
    // EXPECT lets the remaining rows run.
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    auto r = RunFwkgen(c.args);
    EXPECT_EQ(r.status, c.status) << line;
    EXPECT_EQ(r.out, c.out) << line;
    EXPECT_EQ(r.err, c.err) << line;
  }
}

// Six commands are covered here; the help of `build` and `serve` is in the exit status table. Line
// endings are part of the check: the texts for `bytes`, `version` and `next` end without a line
// feed, the others with one.
TEST(CommandLine, HelpTextsOfEveryCommand) {
  struct Case {
    std::string name, text;
  } cases[] = {
      {"bytes", "usage: bytes [-v verbose] [-f force] <dir>\n\nconvert files to bytes"},
      {"create",
       "usage: create [-c category] [--prefix] [-v verbose] [-f force] <applicationName ...>\n\n"
       "create new applications\n\n  options:\n    -c --category   default is app\n"
       "       --prefix     module name prefix\n"
       "    -v --verbose    make the operation more talkative\n"},
      {"update",
       "usage: update [-v verbose] [-f force]\n\nupdate applications\n\n  options:\n"
       "    -v --verbose    make the operation more talkative\n"},
      {"version", "usage: version [-v verbose]\n\ndisplay version and build info."},
      {"next", "usage: next [-v verbose] [-f force]\n\ngenerate code for Next.js app"},
      {"db",
       "usage: db [-v verbose] [-f force] <action> [arguments]\n\n"
       "db sql\n\n  create database/$driver/create.sql\n\n"
       "db json\n\n  create database/$driver/create.json\n\n"
       "db plan\n\n  print the statements migrate would run, with what each can lose and\n"
       "  which copy a table; changes nothing\n\n"
       "db [-v] [-f] migrate\n\n  migrate schema from create.json to database\n\n"
       "    -v          print each statement as it runs\n"
       "    -f          run statements that can lose data; without it migrate\n"
       "                refuses them and changes nothing\n\n"
       "  A field renamed in a model keeps its column's data when it says so:\n\n"
       "    // @RenamedFrom name\n"
       "    FullName string\n\n"
       "  renames the column `name` to `full_name` in place (with the field's type);\n"
       "  once renamed, the line may stay. Several former names may follow.\n\n"
       "db clean\n\n  remove all tables from database\n\n"
       "db [-a addr] [-u username] create\n\n"
       "  create database base on configuration of config.json\n\n"
       "    --addr      app server ip address\n    --username  database username\n\n"
       "  the database password is typed at a prompt, or taken from\n"
       "  FWKGEN_DB_ADMIN_PASSWORD when set (never from the command line)\n\n"
       "db exec [keys...]\n\n  exec $key.sql or exec database/$driver/$key.sql\n\n"
       "options:\n\n  -v --verbose make the operation more talkative\n\n"},
  };
  for (const Case& c : cases) {
    auto r = RunFwkgen({"help", c.name});
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(r.out, c.text) << c.name;
  }
}

// The rows also fix the order of the checks. `install a1` fails on the name although the prefix is
// missing too, `install web` gets past the name and fails on the prefix, and with a prefix given
// the platform is refused. Model names are lower-cased before they are checked, so `Proxy` is
// reported as `proxy`. The last row names `linux`, which ties the table to that platform.
TEST(CommandLine, ArgumentChecksOfHandlers) {
  // A failed command reports one line and ends with status 1.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"code", "api", "x1"},
       "cmd(code): validate: 'x1' invalid, must match regex /^([a-zA-Z]+)$/\n"},
      {{"code", "foo"}, "cmd(code): unknown action \"foo\"\n"},
      {{"next", "foo"}, "cmd(next): unknown action \"foo\"\n"},
      {{"next", "view", "a_b"},
       "cmd(next): validate: 'a_b' invalid, must match regex /^([a-zA-Z]+)$/\n"},
      {{"start", "x"}, "cmd(start): too many arguments given\n"},
      {{"model", "Proxy"}, "cmd(model): the modelName `proxy` is a reserved word\n"},
      {{"model", "Order2"}, "cmd(model): modelName `order2` invalid\n"},
      {{"site", "localhost"},
       "cmd(site): 'localhost' invalid, must match regex /^(?i)[a-z0-9-]+(\\.[a-z0-9-]+)+\\.?$/\n"},
      {{"install", "a1"}, "cmd(install): 'a1' invalid, must match regex /^([a-zA-Z]+)$/\n"},
      {{"install", "web"}, "cmd(install): --prefix required, please set to your domain\n"},
      {{"install", "--prefix", "example.com", "web"}, "cmd(install): not supported at `linux`\n"},
  };
  for (const Case& c : cases) {
    auto r = RunFwkgen(c.args);
    EXPECT_EQ(r.status, 1) << c.err;
    EXPECT_EQ(r.out, "") << c.err;
    // The expected message doubles as the label of the checks above, and needs none here because a
    // mismatch prints it.
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(CommandLine, FlagsGoBetweenCommandAndArguments) {
  // After the first positional argument, "-v" is just another argument.
  auto r = RunFwkgen({"code", "foo", "-v"});
  // Without the `-v`, `code foo` reports an unknown action. Here the argument's spelling is
  // reported instead, so names are validated before the action is looked up.
  EXPECT_EQ(r.err, "cmd(code): validate: '-v' invalid, must match regex /^([a-zA-Z]+)$/\n");
  // Shared flags are accepted by every command even where they do nothing.
  r = RunFwkgen({"version", "-bin", "-withoutPool", "-c", "x", "-o=y", "-ref", "z"});
  // The line mixes switches without a value, values in the next argument (`-c x`, `-ref z`) and a
  // value after an equals sign (`-o=y`). None of them is `-v`, so the short version line is
  // expected.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "v0.1.5\n");
}

TEST(CommandLine, VerboseVersionShowsBuildIdentity) {
  auto r = RunFwkgen({"version", "-v"});
  ASSERT_EQ(r.status, 0);
  std::string first = r.out.substr(0, r.out.find('\n'));
  // Starts one past the line feed that ended the first line and keeps its own. Output without a
  // line feed would make substr throw std::out_of_range, which also fails the test.
  std::string second = r.out.substr(first.size() + 1);
  // rfind with position 0 can match at the very start only, which makes it a prefix test.
  EXPECT_TRUE(first.rfind("fwkgen v0.1.5 ", 0) == 0) << first;
  EXPECT_NE(first.find(" linux/"), std::string::npos) << first;
  EXPECT_TRUE(second.rfind("app-stub v0.1.9 ", 0) == 0) << second;
  // The fixed part is 17 characters with its line feed, so the line must be 57 long: 40 more
  // characters stand between the last space and the line feed. Their content is not checked.
  EXPECT_EQ(second.size(), std::string("app-stub v0.1.9 \n").size() + 40) << second;
}

TEST(CommandLine, ClosedPipeEndsQuietlyWithStatusOne) {
  testing_support::ProcessOptions closed;
  closed.close_stdout = true;
  auto r = RunFwkgen({"help"}, closed);
  // The same command ends with 0 when its output can be written, so the status alone tells the
  // caller that the text was lost.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
}

// Which status each line gives is left open; the test asks only that it is one of 0, 1 and 2, the
// values the other tests use. The lines include lone flag characters, empty arguments and bytes
// that are not valid UTF-8.
TEST(CommandLine, MalformedCommandLinesNeverCrash) {
  std::vector<std::vector<std::string>> lines = {
      {"="}, {"-"}, {"--"}, {"-="}, {"build", "="}, {"build", "--="}, {"\xff\xfe"},
      {"help", "\xff"}, {"code", "", ""}, {"version", "-v=1", "extra", "-x"},
  };
  std::vector<std::string> many(5000, "-v");
  // The command name has to come first, since a flag before it is refused at once and the 5000
  // repeated flags would not be parsed as the command's own.
  many.insert(many.begin(), "version");
  lines.push_back(many);
  for (const auto& args : lines) {
    auto r = RunFwkgen(args);
    EXPECT_GE(r.status, 0);
    // Only the first argument labels a failure, which keeps the 5001-argument line out of the
    // message; the guard covers an empty list.
    EXPECT_LE(r.status, 2) << (args.empty() ? "" : args[0]);
  }
}

}  // namespace
