/*
 * Renders the page files of a project's table models from templates. Create works out, one model
 * at a time, which pages its children, links and columns call for, and packs the model and the
 * extra models into a Data. The create methods turn that Data into a path and a template name, and
 * write renders and stores the page. What Create puts into Ex and More has to match what the
 * chosen create method and template read, since one Data type serves every page kind.
 */
#include "next/view/view.h"

#include "code/facts.h"
#include "code/generator.h"
#include "code/output.h"
#include "next/library.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "regen/session.h"
#include "stub/relations.h"
#include "utils/files.h"

namespace next::view {

namespace {

// The directory part of `path`.
std::string DirOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

View& CreateView(bool verbose, bool force) {
  static View view(verbose, force);
  return view;
}

base::Error View::Create(const std::string& base, const std::string& root, const std::string& key,
                         const model::ModelCollection& models) const {
  const std::string dir = base + "/" + root + "/app/(root)/" + key;
  // The offset at which root begins in the page paths, past base and its slash, for the announced
  // name.
  const size_t cut = base.size() + 1;
  // Built once from the whole collection and then queried for each model, since a link depends on
  // other models too.
  const code::LinkIndex links(models);
  return code::ForEachTableModel(models, [&](const model::Model& m) -> base::Error {
    // A child without a table has no list to show.
    const model::ModelCollection subs =
        stub::SubsFilter(models, m.ModelName).Filter([](const model::Model& s) { return !s.TableName().empty(); });
    // The detail page links only to the link pages that are written below
    // (a link with columns of its own, one join model and a table to list),
    // not to every related model.
    model::ModelCollection linked;
    // These conditions must stay in step with those guarding createLink below, or the detail page
    // would offer links to pages that were not written.
    for (const code::ServedLink& served : links.Served(m.ModelName)) {
      if (!served.link.NonKeys().empty() && !served.link.TableName().empty()) linked.Add(served.link);
    }
    // Ex and More stay empty here; the pages given this record show the model alone.
    const Data data(key, m);
    if (base::Error err = createPage(dir, data, cut)) return err;
    if (base::Error err = createCollection(dir, data, cut)) return err;
    // subs is copied because the loop over the child pages still reads it further down.
    if (base::Error err = createDetail(dir, Data(key, m, tmpl::Value::From(model::ModelCollection(subs)),
                                                 tmpl::Value::From(model::ModelCollection(linked))),
                                       cut)) {
      return err;
    }
    if (base::Error err = createNewPage(dir, data, cut)) return err;
    if (base::Error err = createEditPage(dir, data, cut)) return err;
    // The same attribute name makes CreateInput emit a select instead of a text input.
    if (m.Exist({"Status"})) {
      if (base::Error err = createStatusPage(dir, data, cut)) return err;
    }
    for (const model::Model& s : subs) {
      // Ex now holds a single model, not the list the detail page got, because createSub reads it
      // back as one Model to build the path.
      if (base::Error err = createSub(dir, Data(key, m, tmpl::Value::From(model::Model(s))), cut)) return err;
    }
    for (const code::ServedLink& served : links.Served(m.ModelName)) {
      // A link model with no columns besides its keys gets no pages, even if it has a table.
      if (served.link.NonKeys().empty()) continue;
      const Data link(key, m, tmpl::Value::From(model::Model(served.link)),
                      tmpl::Value::From(model::Model(served.join)));
      // Without a table of its own the link model's records cannot be
      // listed: the back end has no such route.
      if (!served.link.TableName().empty()) {
        if (base::Error err = createLink(dir, link, cut)) return err;
      }
      // Needs no table of the link model. A link with its own columns but no table, joined by a
      // model with keys alone, therefore gets just this page.
      if (base::Error err = createLinkNew(dir, link, cut)) return err;
      // The detail and edit pages depend on the join model having columns besides its keys.
      if (!served.join.NonKeys().empty()) {
        if (base::Error err = createLinkDetail(dir, link, cut)) return err;
        if (base::Error err = createLinkEdit(dir, link, cut)) return err;
      }
    }
    return {};
  });
}

base::Error View::createPage(const std::string& dir, const Data& data, size_t cut) const {
  return write(dir + "/" + data.KebabName() + "/page.tsx", "page", data, cut);
}

// Next.js makes a route of a folder's page.tsx, so collection.tsx and detail.tsx can lie beside it
// without becoming routes.
base::Error View::createCollection(const std::string& dir, const Data& data, size_t cut) const {
  return write(dir + "/" + data.KebabName() + "/collection.tsx", "collection", data, cut);
}

base::Error View::createDetail(const std::string& dir, const Data& data, size_t cut) const {
  return write(dir + "/" + data.KebabName() + "/detail.tsx", "detail", data, cut);
}

// The folder name becomes the last part of the route, while the (root) folder in `dir` is a route
// group and does not show in the URL.
base::Error View::createNewPage(const std::string& dir, const Data& data, size_t cut) const {
  return write(dir + "/" + data.KebabName() + "/new/page.tsx", "new", data, cut);
}

base::Error View::createEditPage(const std::string& dir, const Data& data, size_t cut) const {
  return write(dir + "/" + data.KebabName() + "/edit/page.tsx", "edit", data, cut);
}

base::Error View::createStatusPage(const std::string& dir, const Data& data, size_t cut) const {
  return write(dir + "/" + data.KebabName() + "/status/page.tsx", "status", data, cut);
}

base::Error View::createSub(const std::string& dir, const Data& data, size_t cut) const {
  // Ex must hold a single Model here, as Create arranges for child pages; its kebab name is the
  // folder below the parent's.
  const model::Model* sub = data.Ex().As<model::Model>();
  return write(dir + "/" + data.KebabName() + "/" + sub->KebabName() + "/page.tsx", "sub", data, cut);
}

base::Error View::createLink(const std::string& dir, const Data& data, size_t cut) const {
  const model::Model* link = data.Ex().As<model::Model>();
  return write(dir + "/" + data.KebabName() + "/" + link->KebabName() + "/page.tsx", "link", data, cut);
}

// The link pages share the folder of createLink and differ by a subfolder: new, detail or edit.
// All of them take the link model from Ex, so Create passes them the same record.
base::Error View::createLinkNew(const std::string& dir, const Data& data, size_t cut) const {
  const model::Model* link = data.Ex().As<model::Model>();
  return write(dir + "/" + data.KebabName() + "/" + link->KebabName() + "/new/page.tsx", "link_new", data, cut);
}

base::Error View::createLinkDetail(const std::string& dir, const Data& data, size_t cut) const {
  const model::Model* link = data.Ex().As<model::Model>();
  return write(dir + "/" + data.KebabName() + "/" + link->KebabName() + "/detail/page.tsx", "link_detail", data,
               cut);
}

base::Error View::createLinkEdit(const std::string& dir, const Data& data, size_t cut) const {
  const model::Model* link = data.Ex().As<model::Model>();
  return write(dir + "/" + data.KebabName() + "/" + link->KebabName() + "/edit/page.tsx", "link_edit", data,
               cut);
}

base::Error View::write(const std::string& path, std::string_view name, const Data& data, size_t cut) const {
  // Pages are the front end's to edit: outside a regeneration session
  // (which merges the edits) an existing page is left alone unless forced.
  if (!force && regen::Session::Current() == nullptr && utils::FileExist(path)) return {};
  // Pages such as new/page.tsx lie in folders that a first run has yet to make.
  if (base::Error err = utils::MkdirAll(DirOf(path), 0755)) return err;
  // Has to come before the templates run, because they read `data` through the registered type.
  RegisterTemplateTypes();
  std::string text;
  stub::CopyRight(text);
  text += '\n';
  // The page's own template is rendered together with two shared ones; the name link_new selects
  // next/view/link_new.tmpl. Rendering goes to memory, so a template that fails leaves the page on
  // disk as it was.
  if (base::Error err = stub::ExecFiles(text, {"next/type/defines.tmpl", "next/view/common.tmpl", "next/view/" + std::string(name) + ".tmpl"},
                                        tmpl::Value::Ref(data))) {
    return err;
  }
  return code::WriteGenerated(path, verbose, Shown(path, cut), text);
}

}  // namespace next::view
