/*
 * Defines the command line: the help texts, the table of commands and the entry point that
 * dispatches to them. Run records the build information, pairs each handler with its texts through
 * Make, registers the shared flags and the commands, and then hands the arguments to cmd::Execute,
 * whose result it returns. The handlers do the actual work, so a new command needs a handler, a
 * Make call and an entry in the AddCommands list.
 */
#include "command/command.h"

#include "cmd/cmd.h"
#include "command/flags.h"
#include "command/handlers.h"

namespace command {

namespace {

// Starts with a blank line of its own, so the description placed before it needs no trailing
// newline.
const char kOptionsVF[] =
    "\n\n  options:\n    -v --verbose    make the operation more talkative\n"
    "    -f --force      overwrite file without warn\n";
const char kOptionsV[] = "\n\n  options:\n    -v --verbose    make the operation more talkative\n";

// Complete help for db, passed to Make without VF because its actions give -v and -f their own
// meanings. $driver and $key are printed as they stand; nothing in this string is substituted. It
// has to be kept in step with the actions by hand.
const char kDbLong[] =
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
    "    --addr      app server ip address\n"
    "    --username  database username\n\n"
    "  the database password is typed at a prompt, or taken from\n"
    "  FWKGEN_DB_ADMIN_PASSWORD when set (never from the command line)\n\n"
    "db exec [keys...]\n\n  exec $key.sql or exec database/$driver/$key.sql\n\n"
    "options:\n\n  -v --verbose make the operation more talkative\n\n";

// Carries its own option list instead of using VF, so that --prefix can stand in the same list as
// the shared flags.
const char kInstallLong[] =
    "install packages to systemd.\n\n  options:\n    --prefix        set to your domain, like: "
    "example.com"
    "\n    -v --verbose    make the operation more talkative\n"
    "    -f --force      overwrite file without warn\n";

// No separate name is stored, only a usage line, so each usage text has to begin with the word the
// user types. The parameters are taken by value and moved, which lets callers pass literals or the
// strings built by VF and V. Fields of cmd::Command not assigned here keep their defaults.
cmd::Command Make(cmd::RunFunc run, std::string usage, std::string short_text,
                  std::string long_text) {
  cmd::Command c;
  c.Run = std::move(run);
  c.UsageLine = std::move(usage);
  c.Short = std::move(short_text);
  c.Long = std::move(long_text);
  return c;
}

// Appends the option list to a one-line description: "build application" is followed by a blank
// line and the entries for -v and -f. V does the same with -v alone.
std::string VF(const char* text) { return std::string(text) + kOptionsVF; }
std::string V(const char* text) { return std::string(text) + kOptionsV; }

}  // namespace

int Run(int argc, char** argv, const std::string& platform, const std::string& revision) {
  // Set before Execute, so that a handler started from there can already read the platform and
  // revision.
  Build() = BuildInfo{platform, revision};

  // In ascending byte order of names: Commands::Search relies on it.
  static cmd::Command build = Make(runBuild, "build [-v verbose] [-f force]", "build application",
                                   VF("build application"));
  // The commands are static because AddCommands is given their addresses; they outlive this call,
  // so a pointer kept by the registry stays valid. They are built on the first call to Run only.
  static cmd::Command bytes = Make(runBytes, "bytes [-v verbose] [-f force] <dir>",
                                   "convert files to bytes", "convert files to bytes");
  static cmd::Command clean = Make(runClean, "clean [-v verbose] [-f force]", "clean code",
                                   VF("remove all code generate by models"));
  static cmd::Command code = Make(runCode, "code [-v verbose] [-f force]",
                                  "generate code for go app", VF("generate code for go app"));
  static cmd::Command config = Make(runConfig, "config [-v verbose] [-f force]", "config code",
                                    VF("create config code"));
  static cmd::Command create = Make(
      runCreate,
      "create [-c category] [--prefix] [-v verbose] [-f force] <applicationName ...>",
      "create new application",
      "create new applications\n\n  options:\n    -c --category   default is app\n"
      "       --prefix     module name prefix\n"
      "    -v --verbose    make the operation more talkative\n");
  static cmd::Command db = Make(runDb, "db [-v verbose] [-f force] <action> [arguments]",
                                "database management tools", kDbLong);
  static cmd::Command doc =
      Make(runDoc, "doc [-v verbose] [-f force]", "create doc", VF("create doc"));
  static cmd::Command fmt =
      Make(runFmt, "fmt [-v verbose] [-f force]", "fmt format code", VF("format code"));
  static cmd::Command install = Make(
      runInstall, "install [--prefix] [-v verbose] [-f force] <packages ...>", "install ",
      kInstallLong);
  static cmd::Command model = Make(runModel, "model [-v verbose] [-f force] <modelName ...>",
                                   "create new models", VF("create new models"));
  static cmd::Command next = Make(runNext, "next [-v verbose] [-f force]",
                                  "generate code for Next.js app", "generate code for Next.js app");
  static cmd::Command release = Make(runRelease, "release [-v verbose] [-f force]",
                                     "release application", VF("release application"));
  static cmd::Command run =
      Make(runRun, "run [-v verbose] [-f force]", "run app", VF("run applications"));
  // Lists no flags in its usage or help text, though RegisterSharedFlags below is installed for
  // the command set as a whole.
  static cmd::Command serve = Make(runServe, "serve", "start web service", "start web service.");
  static cmd::Command site = Make(runSite, "site [-v verbose] [-f force] <domains ...>",
                                  "create site for nginx", "create site for nginx");
  static cmd::Command start =
      Make(runStart, "start [-v verbose] [-f force]", "start app", VF("start applications"));
  static cmd::Command update =
      Make(runUpdate, "update [-v verbose] [-f force]", "update app", V("update applications"));
  static cmd::Command upgrade =
      Make(runUpgrade, "upgrade [-v verbose] [-f force]", "upgrade self", V("upgrade self"));
  static cmd::Command version = Make(runVersion, "version [-v verbose]", "display version",
                                     "display version and build info.");

  // Flags and commands are both registered before Execute receives the arguments, since it can
  // only work with what is known by then.
  cmd::SetFlags(RegisterSharedFlags);
  // The order of this list is the one that counts, not that of the declarations above. Names
  // sharing a prefix are placed by their first differing byte: code comes before config because d
  // sorts before n, and update before upgrade because d sorts before g. A new command goes in at
  // its sorted place, not at the end.
  cmd::AddCommands({&build, &bytes, &clean, &code, &config, &create, &db, &doc, &fmt, &install,
                    &model, &next, &release, &run, &serve, &site, &start, &update, &upgrade,
                    &version});
  return cmd::Execute(argc, argv);
}

}  // namespace command
