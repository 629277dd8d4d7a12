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
  const stub::Data data(m, std::nullopt, std::nullopt, tmpl::Value::From(Key(key)));
  if (base::Error err = modelIndex(out, data)) return err;
  if (base::Error err = modelDetail(out, data)) return err;
  // Any attribute named Status, even one without a column, has a list.
  if (m.Attributes.Name("Status")) {
    if (base::Error err = modelStatuses(out, data)) return err;
  }
  if (base::Error err = modelCreateKey(out, m, key)) return err;
  if (base::Error err = modelCreate(out, data)) return err;
  if (base::Error err = modelUpdate(out, data)) return err;
  if (base::Error err = modelPatch(out, data)) return err;
  if (code::HasStatus(m)) {
    if (base::Error err = modelUpdateStatus(out, data)) return err;
  }
  if (base::Error err = modelDestroy(out, data)) return err;
  return modelLinks(out, m, links, key);
}

base::Error Api::modelIndex(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/index.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelDetail(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/detail.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelStatuses(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/statuses.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelCreateKey(std::string& out, const model::Model& m, const Key& key) const {
  for (const model::Attribute& attr : stub::Keys(m)) {
    const stub::Data data(m, std::nullopt, std::nullopt, tmpl::Value::From(Key{key.Prefix, key.Var, attr}));
    if (base::Error err = Section(out, "next/api/create_key.tmpl", tmpl::Value::Ref(data))) return err;
  }
  return {};
}

base::Error Api::modelCreate(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/create.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelUpdate(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/update.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelPatch(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/patch.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelUpdateStatus(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/update_status.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelDestroy(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/destroy.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::modelLinks(std::string& out, const model::Model& m, const code::LinkIndex& links,
                            const Key& key) const {
  for (const code::ServedLink& served : links.Served(m.ModelName)) {
    const stub::Data data(m, served.link, served.join, tmpl::Value::From(Key(key)));
    if (!served.link.TableName().empty()) {
      if (base::Error err = linkGets(out, data)) return err;
    }
    if (base::Error err = linkCreate(out, data)) return err;
    if (base::Error err = linkDestroy(out, data)) return err;
    if (!served.join.NonKeys().empty()) {
      if (base::Error err = linkSubGet(out, data)) return err;
      if (base::Error err = linkSubUpdate(out, data)) return err;
    }
  }
  return {};
}

base::Error Api::linkGets(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/link_gets.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::linkCreate(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/link_create.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::linkDestroy(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/link_destroy.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::linkSubGet(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/link_sub_get.tmpl", tmpl::Value::Ref(data));
}

base::Error Api::linkSubUpdate(std::string& out, const stub::Data& data) const {
  return Section(out, "next/api/link_sub_update.tmpl", tmpl::Value::Ref(data));
}

}  // namespace next
