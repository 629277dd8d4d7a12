/*
 * Turns each parsed command into calls on the worker, database, documentation or front-end
 * objects, with the shared flags as their switches. Several handlers pass their work to Regenerate
 * as a callback, which wraps it in a session. Those with sub-actions take the action from args[0]
 * and validate what follows before choosing. Flags() and Build() are read as they stand, so both
 * must be filled in before a handler runs.
 */
#include "command/handlers.h"

#include <unistd.h>

#include <functional>

#include "base/quote.h"
#include "command/command.h"
#include "code/code.h"
#include "command/flags.h"
#include "command/prompt.h"
#include "config/config.h"
#include "doc/doc.h"
#include "doc/docusaurus.h"
#include "next/next.h"
#include "regen/session.h"
#include "repository/data_repository.h"
#include "repository/database.h"
#include "stub/project.h"
#include "stub/skeleton.h"
#include "utils/validate.h"
#include "validator/model_name.h"

namespace command {

namespace {

// The offset is 0 for an empty list, so begin() never moves past end(): {"api", "x"} gives {"x"}
// and {} gives {}.
Args Rest(const Args& args) { return Args(args.begin() + (args.empty() ? 0 : 1), args.end()); }

base::Error UnknownAction(const std::string& action) {
  return base::Error("unknown action " + base::Quote(action));
}

// The operating system part of the platform string ("linux", "darwin").
std::string OperatingSystem() {
  // "linux/amd64" gives "linux"; without a slash, find returns npos and substr keeps the whole
  // string.
  const std::string& platform = Build().platform;
  return platform.substr(0, platform.find('/'));
}

// The process's worker object, built from the shared switches.
code::Code& Worker() { return code::CreateCode(Flags().verbose, Flags().force); }

// Runs generators in one regeneration session: what was edited in their
// files since the last run is merged into the new text, and files left with
// conflicts fail the command once every file is written.
base::Error Regenerate(const std::function<base::Error()>& generate) {
  // Opened before generate() runs, so that the session covers everything it writes.
  regen::Session session(Flags().force, Flags().verbose);
  base::Error err = generate();
  // Finish is called even when the generator failed. The generator's error then takes precedence,
  // and conflicts are returned only after a run that succeeded.
  base::Error conflicts = session.Finish();
  return err ? err : conflicts;
}

}  // namespace

BuildInfo& Build() {
  static BuildInfo info;
  return info;
}

base::Error runBuild(cmd::Command&, const Args&) { return Worker().Build(Flags().os, Flags().arch); }

base::Error runBytes(cmd::Command&, const Args&) { return Worker().CreateBytes(Flags().category, Flags().output); }

base::Error runClean(cmd::Command&, const Args&) {
  // CleanBin runs first and outside the session; if it fails, CleanCode is not reached.
  if (Flags().bin) {
    if (base::Error err = Worker().CleanBin()) return err;
  }
  // The route index is written again: in a session, so that its record
  // follows.
  return Regenerate([] { return Worker().CleanCode(); });
}

base::Error runCode(cmd::Command&, const Args& args) {
  // The lambdas below capture this by reference, which holds because Regenerate calls them before
  // it returns.
  const bool withoutPool = Flags().withoutPool;
  // No action means everything. The early return also guards args[0] below.
  if (args.empty()) return Regenerate([&] { return Worker().CreateAll(withoutPool); });
  // Names are checked before the action, so an unknown action followed by an invalid name reports
  // the name.
  if (base::Error err = utils::ValidateName(Rest(args))) return base::Errorf("validate: {}", err);
  const std::string& action = args[0];
  if (action == "api") return Regenerate([&] { return Worker().CreateApi(withoutPool); });
  if (action == "pool") return Regenerate([&] { return Worker().CreatePool(withoutPool); });
  if (action == "bash") return Regenerate([&] { return Worker().CreateBash(); });
  return UnknownAction(action);
}

base::Error runConfig(cmd::Command&, const Args&) {
  return Regenerate([] { return Worker().CreateCfg(); });
}

base::Error runCreate(cmd::Command&, const Args& args) {
  // In a session, so that what it writes is recorded: later runs of the
  // generators and `update` merge against it.
  return Regenerate([&] { return Worker().CreateApp(Flags().category, Flags().prefix, args); });
}

base::Error runDb(cmd::Command&, const Args& args) {
  // Must come first: config::Database() below reads what Init has stored.
  if (base::Error err = config::Init()) return base::Errorf("config.Init({})", err);
  // The handles are closed on every way out, a partly opened set included.
  struct Closer {
    ~Closer() { repository::Close(); }
  } closer;
  if (base::Error err = repository::Init(config::Database())) return base::Errorf("repository.Init({})", err);
  const repository::DataRepository& db = repository::CreateDataRepository();
  // The callback ignores its argument; everything it needs comes from the flags and `args`, which
  // outlive the call.
  return stub::Go([&](const std::string&) -> base::Error {
    // Without an action, `db` does the same as `db json`.
    if (args.empty()) return db.CreateJson();
    if (base::Error err = utils::ValidateName(Rest(args))) return base::Errorf("validate({})", err);
    const std::string& action = args[0];
    if (action == "sql") return db.CreateSql();
    if (action == "json") return db.CreateJson();
    if (action == "migrate") return db.Migrate({Flags().verbose, Flags().force});
    if (action == "plan") return db.Plan();
    if (action == "clean") return db.Clean();
    // The action word is dropped: {"exec", "a"} passes on {"a"}, which has already been through
    // ValidateName.
    if (action == "exec") return db.Exec(Rest(args));
    if (action == "create") {
      std::string username = Flags().username;
      // The prompt is only for a missing --username. It sits inside the callback, so each call
      // that gets here without the flag asks again.
      if (username.empty()) {
        base::Result<std::string> typed = ReadUsername(STDIN_FILENO, STDOUT_FILENO);
        if (!typed.ok()) return typed.error();
        username = std::move(*typed);
      }
      // Follows the username on the same descriptor. ReadUsername takes nothing beyond its line
      // feed, so later input is still there for this read.
      base::Result<std::string> password = AdminPassword(STDIN_FILENO, STDOUT_FILENO);
      if (!password.ok()) return password.error();
      return db.CreateSchema(username, *password, Flags().addr);
    }
    return UnknownAction(action);
  });
}

base::Error runDoc(cmd::Command&, const Args&) {
  const bool verbose = Flags().verbose, force = Flags().force;
  return Regenerate([&]() -> base::Error {
    // Every project's catalogue first, then every project's pages.
    if (base::Error err = stub::Go([&](const std::string&) { return doc::CreateDoc(verbose, force).Create(); })) {
      // A failed catalogue pass skips the pages, but the session is still finished by Regenerate.
      return err;
    }
    return stub::Go([&](const std::string&) { return doc::CreateDocusaurus(verbose, force).Create(); });
  });
}

base::Error runFmt(cmd::Command&, const Args&) { return Worker().Fmt(); }

base::Error runInstall(cmd::Command&, const Args& args) {
  if (base::Error err = utils::ValidateName(args)) return err;
  if (!Flags().prefix.empty()) return base::Errorf("not supported at `{}`", OperatingSystem());
  return base::Error("--prefix required, please set to your domain");
}

base::Error runModel(cmd::Command&, const Args& args) {
  // There is no action word here, so the whole list is validated, not Rest(args).
  if (base::Error err = validator::ValidateModelName(args)) return err;
  return Worker().CreateModel(Flags().ref, args);
}

base::Error runNext(cmd::Command&, const Args& args) {
  // Kept as a reference, which the lambdas below capture; no second object is made for the chosen
  // action.
  next::Next& front = next::CreateNext(Flags().verbose, Flags().force);
  // Without an action, `next` does the same as `next api`.
  if (args.empty()) return Regenerate([&] { return front.CreateApi(); });
  if (base::Error err = utils::ValidateName(Rest(args))) return base::Errorf("validate: {}", err);
  const std::string& action = args[0];
  if (action == "api") return Regenerate([&] { return front.CreateApi(); });
  if (action == "view") return Regenerate([&] { return front.CreateView(); });
  return UnknownAction(action);
}

base::Error runRelease(cmd::Command&, const Args&) { return Worker().Release(); }

base::Error runRun(cmd::Command&, const Args& args) { return Worker().Run(args); }

base::Error runSite(cmd::Command&, const Args& args) {
  if (base::Error err = utils::ValidateDomain(args)) return err;
  return Worker().CreateSite(Flags().prefix, args);
}

base::Error runStart(cmd::Command&, const Args& args) {
  if (!args.empty()) return base::Error("too many arguments given");
  return Worker().Start();
}

base::Error runUpdate(cmd::Command&, const Args&) {
  return Regenerate([] { return Worker().Update(); });
}

base::Error runUpgrade(cmd::Command&, const Args&) {
  return base::Error("upgrade not supported yet");
}

base::Error runVersion(cmd::Command&, const Args&) {
  std::string text;
  // The plain form is the bare version line, "v0.1.5". The verbose form adds the revision and
  // platform, then a second line on the embedded skeleton.
  if (!Flags().verbose) {
    text = std::string(kVersion) + "\n";
  } else {
    text = fmt::format("fwkgen {} {} {}\n{} {} {}\n", kVersion, Build().revision, Build().platform,
                       kStubName, kStubVersion, stub::StubGitRev);
  }
  // A failed write becomes the command's error.
  return cmd::WriteStdout(text);
}

}  // namespace command
