/*
 * Generates hook.ts: WriteLibraryFile calls back per model, and create appends that model's index,
 * detail, optional status and link sections in that order. The steps append to the same out
 * string, and the first error is returned at once, which leaves the later sections out. The small
 * section methods differ just in the template they run.
 */
#include "next/hook.h"

namespace next {

Hook& CreateHook(bool verbose, bool force) {
  static Hook hook(verbose, force);
  return hook;
}

base::Error Hook::Create(const std::string& libDir, const std::string& key, const model::ModelCollection& models,
                         size_t cut) const {
  return WriteLibraryFile(libDir + "/hook.ts", verbose, cut, key, models, "next/hook/definition.tmpl",
                          [this](std::string& out, const model::Model& m, const code::LinkIndex& links,
                                 const Key& k) { return create(out, m, links, k); });
}

base::Error Hook::create(std::string& out, const model::Model& m, const code::LinkIndex& links,
                         const Key& key) const {
  // Link and join stay nullopt here, unlike in modelLinks, since the sections below concern the
  // model alone.
  const stub::Data data(m, std::nullopt, std::nullopt, tmpl::Value::From(Key(key)));
  if (base::Error err = modelIndex(out, data)) return err;
  if (base::Error err = modelDetail(out, data)) return err;
  // WriteStatusLists in next.cc makes the same test, so the list this hook reads is generated as
  // well.
  if (m.Attributes.Name("Status")) {
    if (base::Error err = modelStatuses(out, data)) return err;
  }
  return modelLinks(out, m, links, key);
}

base::Error Hook::modelIndex(std::string& out, const stub::Data& data) const {
  return Section(out, "next/hook/index.tmpl", tmpl::Value::Ref(data));
}

base::Error Hook::modelDetail(std::string& out, const stub::Data& data) const {
  return Section(out, "next/hook/detail.tmpl", tmpl::Value::Ref(data));
}

base::Error Hook::modelStatuses(std::string& out, const stub::Data& data) const {
  return Section(out, "next/hook/statuses.tmpl", tmpl::Value::Ref(data));
}

// A served link can yield both sections, one or none: linkGets needs a link with a table,
// linkSubGet a join with at least one non-key column. A join made of keys alone thus gets no sub
// get hook.
base::Error Hook::modelLinks(std::string& out, const model::Model& m, const code::LinkIndex& links,
                             const Key& key) const {
  for (const code::ServedLink& served : links.Served(m.ModelName)) {
    const stub::Data data(m, served.link, served.join, tmpl::Value::From(Key(key)));
    if (!served.link.TableName().empty()) {
      if (base::Error err = linkGets(out, data)) return err;
    }
    if (!served.join.NonKeys().empty()) {
      if (base::Error err = linkSubGet(out, data)) return err;
    }
  }
  return {};
}

base::Error Hook::linkGets(std::string& out, const stub::Data& data) const {
  return Section(out, "next/hook/link_gets.tmpl", tmpl::Value::Ref(data));
}

base::Error Hook::linkSubGet(std::string& out, const stub::Data& data) const {
  return Section(out, "next/hook/link_sub_get.tmpl", tmpl::Value::Ref(data));
}

}  // namespace next
