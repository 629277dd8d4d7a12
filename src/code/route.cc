/*
 * Generates the Go route package: a file for each model with a table, one for an external User
 * model, and route.go, whose Init calls the route functions of the others. Each file is built as
 * text through an Emitter, where values stored with Set fill the $name$ places of the lines that
 * follow, so they must be set before the method that uses them runs. LinkIndex is built once in
 * Create and tells which links each model serves.
 */
#include "code/route.h"

#include "code/cfg.h"
#include "code/output.h"
#include "stub/copyright.h"
#include "stub/modules.h"
#include "stub/printers.h"
#include "stub/relations.h"
#include "utils/files.h"
#include "utils/names.h"

namespace code {

namespace {

using model::Attribute;
using model::Model;

// The import path is joined here and not taken from a placeholder, so this also works in
// routeCreate, which sets none.
void importWeb(Emitter& e) { e.Line(std::string("\t\"") + stub::frameworkModule + "/web\""); }

// The model a project's user file stands for: an entity named "User"
// without a table of its own.
bool isExternalUser(const Model& m) { return m.ModelName == "User" && m.TableName().empty(); }

}  // namespace

Route newRoute(std::string moduleName, bool verbose, bool force) {
  Route r;
  r.dir = "route";
  r.moduleName = std::move(moduleName);
  r.verbose = verbose;
  r.force = force;
  return r;
}

base::Error Route::Create(std::string_view key, const model::ModelCollection& models) const {
  const LinkIndex links(models);
  if (base::Error err = ForEachTableModel(models, [&](const Model& m) { return create(key, m, links); })) {
    return err;
  }
  // Init calls a route function for an external user even when it serves no links, so the file is
  // written in that case too, with an empty function.
  if (!stub::ExFilter(models, {"User"}).empty()) {
    if (base::Error err = userCreate(key, models, links)) return err;
  }
  return routeCreate(models);
}

base::Error Route::create(std::string_view key, const Model& m, const LinkIndex& links) const {
  std::string body;
  Emitter e(body);
  std::string keyPath;
  stub::RoutePathPrintf(keyPath, m.PrimaryKeys());
  e.Set("Model", m.ModelName)
      .Set("camel", utils::MakeCamel(m.ModelName))
      .Set("kebab", utils::MakeKebab(m.ModelName))
      .Set("keyPath", keyPath)
      .Set("module", moduleName);
  modelPackage(e);
  e.End();
  modelImport(e);
  e.End();
  e.Para("func $camel$Route(app *web.Application, prefix string) {");
  e.Para("\tc := controller.Create$Model$Controller()");
  // The order matches RequestSections::writeRequests, and so do the conditions for the status and
  // link routes. A change to either side needs the same change in the other, or the scripts and
  // pages written there no longer fit the routes.
  modelIndex(e);
  modelDetail(e);
  modelCreateKey(e, m);
  modelCreate(e);
  modelUpdate(e);
  modelPatch(e);
  if (HasStatus(m)) modelUpdateStatus(e);
  modelDestroy(e);
  modelLinks(e, m, links);
  e.Line("}");
  return WriteSource(key, m, body);
}

void Route::modelPackage(Emitter& e) const { e.Line("package route"); }

// Go refuses unused imports. All of these are used in each model's file, because the index route
// alone needs config, controller and middleware.
void Route::modelImport(Emitter& e) const {
  e.Line("import (");
  e.Line("\t\"$module$/config\"");
  e.Line("\t\"$module$/controller\"");
  e.Line("\t\"$module$/middleware\"");
  importWeb(e);
  e.Line(")");
}

void Route::modelIndex(Emitter& e) const {
  // The rights are masks joined by a bitwise or. With the global read right on bit 0 and the
  // model's on bit 2, the argument is 1 | 4 = 5; for the write routes, bits 1 and 3 give 2 | 8 =
  // 10.
  e.Line("\tapp.Get(prefix+\"/$kebab$/\", middleware.Chain(c.Index, config.Read|config.Read$Model$))");
}

void Route::modelDetail(Emitter& e) const {
  e.Line("\tapp.Get(prefix+\"/$kebab$/$keyPath$\", middleware.Chain(c.Detail, config.Read|config.Read$Model$))");
}

void Route::modelCreateKey(Emitter& e, const Model& m) const {
  for (const Attribute& k : stub::Keys(m)) {
    // Set again for each key, so every route line gets its own handler name and path. A composite
    // key can thus give several routes under /apply/.
    e.Set("Key", k.AttributeName).Set("keyCamel", utils::MakeCamel(k.AttributeName));
    e.Line(
        "\tapp.Post(prefix+\"/apply/$kebab$/$keyCamel$/\", middleware.Chain(c.Create$Key$, "
        "config.Write|config.Write$Model$))");
  }
}

void Route::modelCreate(Emitter& e) const {
  e.Line("\tapp.Post(prefix+\"/$kebab$/\", middleware.Chain(c.Create, config.Write|config.Write$Model$))");
}

void Route::modelUpdate(Emitter& e) const {
  e.Line("\tapp.Put(prefix+\"/$kebab$/$keyPath$\", middleware.Chain(c.Update, config.Write|config.Write$Model$))");
}

void Route::modelPatch(Emitter& e) const {
  e.Line("\tapp.Patch(prefix+\"/$kebab$/$keyPath$\", middleware.Chain(c.Patch, config.Write|config.Write$Model$))");
}

void Route::modelUpdateStatus(Emitter& e) const {
  e.Line(
      "\tapp.Patch(prefix+\"/$kebab$/$keyPath$/status/\", middleware.Chain(c.UpdateStatus, "
      "config.Write|config.Write$Model$))");
}

void Route::modelDestroy(Emitter& e) const {
  e.Line(
      "\tapp.Delete(prefix+\"/$kebab$/$keyPath$\", middleware.Chain(c.Destroy, config.Write|config.Write$Model$))");
}

void Route::modelLinks(Emitter& e, const Model& m, const LinkIndex& links) const {
  for (const ServedLink& served : links.Served(m.ModelName)) {
    const Model& link = served.link;
    const std::string linkCamel = utils::MakeCamel(link.ModelName);
    std::string linkKeyPath;
    // These routes can hold two key paths, the model's and the link's, so the link's is printed
    // with the link's name as prefix. userLinks has only one key path in a route and uses the
    // plain printer.
    stub::RoutePathWithPrefixPrintf(linkKeyPath, linkCamel, link.PrimaryKeys());
    // A link route hands out or joins records of the link model too, so it
    // also asks for that model's read right, when it has rights at all.
    e.Set("Link", link.ModelName)
        .Set("linkCamel", linkCamel)
        .Set("linkPlural", utils::MakePlural(link.ModelName))
        .Set("linkKeyPath", linkKeyPath)
        .Set("linkRead", HasRights(link) ? ", config.Read|config.Read" + link.ModelName : "");
    if (!link.TableName().empty()) linkGets(e);
    linkCreate(e);
    linkDestroy(e);
    // The sub routes read and change the join's own columns, so a join made only of keys gets
    // none.
    if (!served.join.NonKeys().empty()) {
      linkSubGet(e);
      linkSubUpdate(e);
    }
  }
}

void Route::linkGets(Emitter& e) const {
  // $linkRead$ follows $Model$ directly because its value brings its own comma. For a link Tag
  // with rights it adds ", config.Read|config.ReadTag" as a further argument to Chain; when it is
  // empty, the argument list is still valid Go.
  e.Line(
      "\tapp.Get(prefix+\"/$kebab$/$keyPath$/$linkCamel$/\", middleware.Chain(c.$linkPlural$, "
      "config.Read|config.Read$Model$$linkRead$))");
}

void Route::linkCreate(Emitter& e) const {
  e.Line(
      "\tapp.Post(prefix+\"/$kebab$/$keyPath$/$linkCamel$/\", middleware.Chain(c.Link$linkPlural$, "
      "config.Write|config.Write$Model$$linkRead$))");
}

void Route::linkDestroy(Emitter& e) const {
  e.Line(
      "\tapp.Delete(prefix+\"/$kebab$/$keyPath$/$linkCamel$/\", middleware.Chain(c.UnLink$linkPlural$, "
      "config.Write|config.Write$Model$$linkRead$))");
}

void Route::linkSubGet(Emitter& e) const {
  e.Line(
      "\tapp.Get(prefix+\"/$kebab$/$keyPath$/$linkCamel$/$linkKeyPath$\", middleware.Chain(c.$Link$, "
      "config.Read|config.Read$Model$$linkRead$))");
}

void Route::linkSubUpdate(Emitter& e) const {
  e.Line(
      "\tapp.Put(prefix+\"/$kebab$/$keyPath$/$linkCamel$/$linkKeyPath$\", middleware.Chain(c.Update$Link$, "
      "config.Write|config.Write$Model$$linkRead$))");
}

base::Error Route::userCreate(std::string_view key, const model::ModelCollection& models,
                              const LinkIndex& index) const {
  // Taking the first element relies on Create having checked that the filter finds a User.
  const Model user = stub::ExFilter(models, {"User"})[0];
  const std::vector<ServedLink> links = index.UserLinks();
  std::string body;
  Emitter e(body);
  e.Set("module", moduleName).Set("userCamel", utils::MakeCamel(user.ModelName));
  modelPackage(e);
  e.End();
  userImport(e, !links.empty());
  e.End();
  e.Para("func userRoute(app *web.Application, prefix string) {");
  // Go also refuses unused variables, so the controller is created only when a route below will
  // use it. The test must stay the same as the one passed to userImport, which decides whether the
  // controller package is imported.
  if (!links.empty()) e.Para("\t$userCamel$ := controller.CreateUserController()");
  userLinks(e, user, links);
  e.Line("}");
  return WriteSource(key, user, body);
}

void Route::userImport(Emitter& e, bool withLinks) const {
  e.Line("import (");
  // Without routes only the application type is used; unused imports
  // would not compile.
  if (withLinks) {
    e.Line("\t\"$module$/controller\"");
    e.Line("\t\"$module$/middleware\"");
  }
  importWeb(e);
  e.Line(")");
}

void Route::userLinks(Emitter& e, const Model&, const std::vector<ServedLink>& links) const {
  for (const ServedLink& served : links) {
    const Model& link = served.link;
    std::string linkKeyPath;
    stub::RoutePathPrintf(linkKeyPath, link.PrimaryKeys());
    // These values are replaced on each turn, so both routes of a link must be written before the
    // next link is set.
    e.Set("Link", link.ModelName)
        .Set("linkKebab", utils::MakeKebab(link.ModelName))
        .Set("linkPlural", utils::MakePlural(link.ModelName))
        .Set("linkKeyPath", linkKeyPath);
    userIndex(e);
    userDetail(e);
  }
}

void Route::userIndex(Emitter& e) const {
  // The /my/ routes pass no right to Chain, which is why userImport leaves out the config package.
  // A right added here would need that import.
  e.Line("\tapp.Get(prefix+\"/my/$linkKebab$/\", middleware.Chain($userCamel$.$linkPlural$))");
}

void Route::userDetail(Emitter& e) const {
  e.Line("\tapp.Get(prefix+\"/my/$linkKebab$/$linkKeyPath$\", middleware.Chain($userCamel$.$Link$Detail))");
}

base::Error Route::routeCreate(const model::ModelCollection& models) const {
  std::string text;
  stub::CopyRight(text);
  Emitter e(text);
  modelPackage(e);
  e.End();
  routeImport(e);
  e.End();
  routeVar(e);
  e.End();
  routeInit(e, models);
  const std::string path = dir + "/route.go";
  return WriteGenerated(path, verbose, path, text);
}

void Route::routeImport(Emitter& e) const {
  e.Line("import (");
  e.Para("\t\"sync\"");
  importWeb(e);
  e.Line(")");
}

void Route::routeVar(Emitter& e) const {
  e.Line("var (");
  // sync.Once makes Init register the routes a single time, however often it is called. _prefix
  // gets no value in this block and is handed to each route function as the start of its paths.
  e.Line("\t_once   sync.Once");
  e.Line("\t_prefix string");
  e.Line(")");
}

void Route::routeInit(Emitter& e, const model::ModelCollection& models) const {
  e.Line("// Init route init");
  e.Line("func Init(app *web.Application) {");
  e.Line("\t_once.Do(func() {");
  // A data.go in the route directory is hooked in by its presence, looked up relative to the
  // working directory. With a model named Data this call is left out, since the loop below deals
  // with the models.
  if (models.NameFilter({"Data"}).empty() && utils::FileExist(dir + "/data.go")) {
    e.Line("\t\tdataRoute(app, _prefix)");
  }
  for (const Model& m : models) {
    if (m.IgnoreTags().Len() > 0) continue;
    // Only models that have a route file of their own: a table, or the
    // external user model.
    if (m.TableName().empty() && !isExternalUser(m)) continue;
    // The name must be the one create gives the function, the model's camel name followed by
    // Route. For the external user it has to come out as userRoute, which userCreate writes as
    // fixed text.
    e.Line("\t\t" + utils::MakeCamel(m.ModelName) + "Route(app, _prefix)");
  }
  e.Line("\t})");
  e.Line("}");
}

}  // namespace code
