/*
 * Generates api.ts by handing WriteLibraryFile a callback that appends one model's request
 * functions. The callback, create, wraps the model and the project key in a stub::Data and passes
 * it to the inherited writeRequests; the section, keyValue and afterDetail overrides supply the
 * templates and data peculiar to this client.
 */
#include "next/api.h"

#include "stub/relations.h"

namespace next {

Api& CreateApi(bool verbose, bool force) {
  static Api api(verbose, force);
  return api;
}

base::Error Api::Create(const std::string& libDir, const std::string& key, const model::ModelCollection& models,
                        size_t cut) const {
  return WriteLibraryFile(libDir + "/api.ts", verbose, cut, key, models, "next/api/definition.tmpl",
                          [this](std::string& out, const model::Model& m, const code::LinkIndex& links,
                                 const Key& k) { return create(out, m, links, k); });
}

base::Error Api::create(std::string& out, const model::Model& m, const code::LinkIndex& links,
                        const Key& key) const {
  return writeRequests(out, stub::Data(m, std::nullopt, std::nullopt, tmpl::Value::From(Key(key))), links);
}

base::Error Api::section(std::string& out, std::string_view name, const tmpl::Value& data) const {
  return Section(out, "next/api/" + std::string(name) + ".tmpl", data);
}

// The project key travels in data.Ex(), where create put it. When As yields null, Prefix and Var
// are left empty while Attr is still set.
tmpl::Value Api::keyValue(const stub::Data& data, const model::Attribute& key) const {
  const Key* project = data.Ex().As<Key>();
  return tmpl::Value::From(Key{project ? project->Prefix : "", project ? project->Var : "", key});
}

base::Error Api::afterDetail(std::string& out, const stub::Data& data) const {
  if (!data.Attributes.Name("Status")) return {};
  return modelStatuses(out, data);
}

base::Error Api::modelStatuses(std::string& out, const stub::Data& data) const {
  return section(out, "statuses", tmpl::Value::Ref(data));
}

}  // namespace next
