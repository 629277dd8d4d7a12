/*
 * Drives the generation of the front end for the Go projects that stub::Go visits. CreateApi and
 * CreateView both begin with locate, which fixes an absolute base and a root and may change the
 * working directory; they then add the output tree to the current regen session, if there is one,
 * and walk the projects. Within a project the entity models are parsed afresh and handed to the
 * writers. CreateApi produces library files and status lists, CreateView pages and, after the
 * walk, one menu.
 */
#include "next/next.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "code/output.h"
#include "next/api.h"
#include "next/hook.h"
#include "next/index.h"
#include "next/library.h"
#include "next/type.h"
#include "next/view/menu.h"
#include "next/view/view.h"
#include "regen/session.h"
#include "stub/parse_models.h"
#include "stub/exec.h"
#include "stub/project.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace next {

namespace {

base::Result<std::string> WorkingDir() {
  char buf[PATH_MAX];
  if (::getcwd(buf, sizeof buf) == nullptr) return base::Error(utils::PathErrorText("getwd", ".", errno));
  return std::string(buf);
}

// The entity models of the current project.
base::Result<model::ModelCollection> EntityModels() {
  base::Result<model::ModelCollection> models = stub::ParseModels("model");
  if (!models.ok()) return models.error();
  return stub::EntityFilter(*models);
}

// The status lists the statuses hooks read, served by the front end itself
// under public/<key>/<kebab>/status.json: the API has no such route. A list
// that exists is left as it is, so names given to the values by hand stay.
base::Error WriteStatusLists(const std::string& publicDir, const model::ModelCollection& models, bool verbose,
                             size_t cut) {
  for (const model::Model& m : models) {
    if (m.TableName().empty() || m.IgnoreTags().Len() > 0 || !m.Attributes.Name("Status")) continue;
    const std::string dir = publicDir + "/" + m.KebabName();
    const std::string path = dir + "/status.json";
    // Tested before the directory is made and the template run, so a list that exists costs no
    // further work and is not announced.
    if (utils::FileExist(path)) continue;
    if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
    std::string text;
    if (base::Error err = stub::ExecFile(text, "doc/status_json.tmpl", tmpl::Value::Ref(m))) return err;
    if (base::Error err = utils::WriteFile(path, text, 0666)) return err;
    code::Announce(verbose, Shown(path, cut));
  }
  return {};
}

}  // namespace

Next& CreateNext(bool verbose, bool force) {
  static Next next(verbose, force);
  return next;
}

base::Result<Location> Next::locate() const {
  base::Result<std::string> cwd = WorkingDir();
  if (!cwd.ok()) return cwd.error();
  // Tested before IsGo, so a directory that passes both tests counts as the application.
  if (stub::IsNext(".")) {
    // For "/work/web" the base is "/work" and the root "web". For "/web" the slash is at 0 and the
    // base is empty: base + "/" + root still gives "/web" and cut() is 1, but chdir needs the "/"
    // spelled out.
    const size_t slash = cwd->rfind('/');
    Location at{cwd->substr(0, slash), cwd->substr(slash + 1)};
    const std::string parent = at.base.empty() ? "/" : at.base;
    // The project walk has to start from the parent, where the application's sibling directories
    // are. The process stays there after locate returns.
    if (::chdir(parent.c_str()) != 0) return base::Error(utils::PathErrorText("chdir", parent, errno));
    return at;
  }
  if (stub::IsGo(".")) return Location{*cwd, std::string(Location::kFallbackRoot)};
  return base::Error("not in next.js app root dir");
}

base::Error Next::CreateApi() const {
  base::Result<Location> at = locate();
  if (!at.ok()) return at.error();
  if (regen::Session* session = regen::Session::Current()) session->AddTree(at->tree());
  return stub::Go([&](const std::string& key) -> base::Error {
    base::Result<model::ModelCollection> models = EntityModels();
    if (!models.ok()) return models.error();
    // The base is absolute, so this path does not depend on the working directory during the walk.
    const std::string libDir = at->base + "/" + at->root + "/app/lib/" + key;
    if (base::Error err = utils::MkdirAll(libDir, 0755)) return err;
    // The first error skips the remaining writers of this project, while files already written for
    // it stay.
    if (base::Error err = next::CreateIndex(verbose, force).Create(libDir, key, at->cut())) return err;
    if (base::Error err = next::CreateHook(verbose, force).Create(libDir, key, *models, at->cut())) return err;
    if (base::Error err = next::CreateApi(verbose, force).Create(libDir, key, *models, at->cut())) return err;
    if (base::Error err = next::CreateType(verbose, force).Create(libDir, key, *models, at->cut())) return err;
    return WriteStatusLists(at->base + "/" + at->root + "/public/" + key, *models, verbose, at->cut());
  });
}

base::Error Next::CreateView() const {
  base::Result<Location> at = locate();
  if (!at.ok()) return at.error();
  if (regen::Session* session = regen::Session::Current()) session->AddTree(at->tree());
  std::vector<view::MenuProject> menu;
  base::Error err = stub::Go([&](const std::string& key) -> base::Error {
    base::Result<model::ModelCollection> models = EntityModels();
    if (!models.ok()) return models.error();
    // Gathered across the walk because the menu is a single file covering the projects together.
    // WriteMenu runs after the walk, and not at all when the walk returned an error.
    menu.push_back(view::MenuProject{key, view::PageModels(*models)});
    return view::CreateView(verbose, force).Create(at->base, at->root, key, *models);
  });
  if (err) return err;
  return view::WriteMenu(at->base, at->root, menu, verbose, force);
}

}  // namespace next
