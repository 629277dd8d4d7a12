/*
 * Renders the models of all projects into one text and writes it when it differs from the file on
 * disk or when forced. The types used by the template are registered first, then the projects are
 * sorted and rendered, and the comparison comes last because it needs the finished text.
 */
#include "next/view/menu.h"

#include <algorithm>
#include <mutex>

#include "code/output.h"
#include "next/library.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "tmpl/template.h"
#include "utils/files.h"

namespace next::view {

namespace {

void RegisterMenuProject() {
  static std::once_flag once;
  std::call_once(once, [] {
    tmpl::Type<MenuProject>("view.MenuProject")
        .Field("Prefix", &MenuProject::Prefix)
        .Field("Models", &MenuProject::Models);
  });
}

}  // namespace

model::ModelCollection PageModels(const model::ModelCollection& models) {
  // Both tests must pass: a model with a table and one ignore tag is left out, and so is an
  // untagged model without a table.
  return models.Filter([](const model::Model& m) { return !m.TableName().empty() && m.IgnoreTags().Len() == 0; });
}

base::Error WriteMenu(const std::string& base, const std::string& root, const std::vector<MenuProject>& projects,
                      bool verbose, bool force) {
  RegisterTemplateTypes();
  RegisterMenuProject();
  // Projects come in the directory's order; sorted, the file does not
  // change when only that order does.
  std::vector<const MenuProject*> sorted;
  // Sorting pointers leaves the caller's vector in its own order and copies no models.
  for (const MenuProject& project : projects) sorted.push_back(&project);
  std::sort(sorted.begin(), sorted.end(), [](const MenuProject* a, const MenuProject* b) { return a->Prefix < b->Prefix; });
  tmpl::List list;
  for (const MenuProject* project : sorted) list.push_back(tmpl::Value::Ref(*project));
  std::string text;
  stub::CopyRight(text);
  text += '\n';
  if (base::Error err = stub::ExecFile(text, "next/view/menu.tmpl", tmpl::Value(std::move(list)))) return err;

  const std::string dir = base + "/" + root + "/app/lib";
  const std::string path = dir + "/data.ts";
  if (!force) {
    base::Result<std::string> old = utils::ReadFile(path);
    // A failed read, such as that of a missing file, is no error here: control falls through to
    // the write.
    if (old.ok() && *old == text) return {};
  }
  if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
  // base.size() + 1 is where root starts in path: for base /w it is 3, the first letter of web in
  // /w/web/app/lib/data.ts.
  return code::WriteGenerated(path, verbose, Shown(path, base.size() + 1), text);
}

}  // namespace next::view
