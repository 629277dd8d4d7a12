/*
 * Writes one model's request sections by running a named template for each request through
 * section, which a derived generator supplies. writeRequests sets the order, and the small methods
 * after it fix the template name and the data a section sees. Sections about the whole model get
 * the data as it came, while key and link sections get a fresh stub::Data for each key or link.
 * The first error ends the walk and goes back to the caller, with the sections already written
 * left in out.
 */
#include "code/request_sections.h"

#include "stub/exec.h"
#include "stub/relations.h"

namespace code {

tmpl::Value RequestSections::keyValue(const stub::Data&, const model::Attribute& key) const {
  return tmpl::Value::From(model::Attribute(key));
}

base::Error RequestSections::afterDetail(std::string&, const stub::Data&) const { return {}; }

base::Error RequestSections::writeRequests(std::string& out, const stub::Data& data, const LinkIndex& links) const {
  if (base::Error err = modelIndex(out, data)) return err;
  if (base::Error err = modelDetail(out, data)) return err;
  if (base::Error err = afterDetail(out, data)) return err;
  if (base::Error err = modelCreateKey(out, data)) return err;
  if (base::Error err = modelCreate(out, data)) return err;
  if (base::Error err = modelUpdate(out, data)) return err;
  if (base::Error err = modelPatch(out, data)) return err;
  if (HasStatus(data)) {
    if (base::Error err = modelUpdateStatus(out, data)) return err;
  }
  if (base::Error err = modelDestroy(out, data)) return err;
  return modelLinks(out, data, links);
}

base::Error RequestSections::modelIndex(std::string& out, const stub::Data& data) const {
  return section(out, "index", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelDetail(std::string& out, const stub::Data& data) const {
  return section(out, "detail", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelCreateKey(std::string& out, const stub::Data& data) const {
  const model::Model& m = data;
  for (const model::Attribute& key : stub::Keys(m)) {
    // The two empty places are the link and the join, which a key section lacks. The fourth takes
    // keyValue instead of data.Ex(), so a generator that needs the outer value here must bring it
    // in by overriding keyValue, which gets data for that.
    const stub::Data keyData(m, std::nullopt, std::nullopt, keyValue(data, key));
    if (base::Error err = section(out, "create_key", tmpl::Value::Ref(keyData))) return err;
  }
  return {};
}

base::Error RequestSections::modelCreate(std::string& out, const stub::Data& data) const {
  return section(out, "create", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelUpdate(std::string& out, const stub::Data& data) const {
  return section(out, "update", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelPatch(std::string& out, const stub::Data& data) const {
  return section(out, "patch", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelUpdateStatus(std::string& out, const stub::Data& data) const {
  return section(out, "update_status", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelDestroy(std::string& out, const stub::Data& data) const {
  return section(out, "destroy", tmpl::Value::Ref(data));
}

base::Error RequestSections::modelLinks(std::string& out, const stub::Data& data, const LinkIndex& links) const {
  const model::Model& m = data;
  for (const ServedLink& served : links.Served(m.ModelName)) {
    const stub::Data linkData(m, served.link, served.join, data.Ex());
    // A link model without a table gets no link_gets section, but its create and destroy sections
    // are still written.
    if (!served.link.TableName().empty()) {
      if (base::Error err = linkGets(out, linkData)) return err;
    }
    if (base::Error err = linkCreate(out, linkData)) return err;
    if (base::Error err = linkDestroy(out, linkData)) return err;
    // A join with nothing but keys has no values to read or change. For a link with a table, a
    // join of two keys gives link_gets, link_create and link_destroy; one more column on the join
    // adds link_sub_get and link_sub_update.
    if (!served.join.NonKeys().empty()) {
      if (base::Error err = linkSubGet(out, linkData)) return err;
      if (base::Error err = linkSubUpdate(out, linkData)) return err;
    }
  }
  return {};
}

base::Error RequestSections::linkGets(std::string& out, const stub::Data& data) const {
  return section(out, "link_gets", tmpl::Value::Ref(data));
}

base::Error RequestSections::linkCreate(std::string& out, const stub::Data& data) const {
  return section(out, "link_create", tmpl::Value::Ref(data));
}

base::Error RequestSections::linkDestroy(std::string& out, const stub::Data& data) const {
  return section(out, "link_destroy", tmpl::Value::Ref(data));
}

base::Error RequestSections::linkSubGet(std::string& out, const stub::Data& data) const {
  return section(out, "link_sub_get", tmpl::Value::Ref(data));
}

base::Error RequestSections::linkSubUpdate(std::string& out, const stub::Data& data) const {
  return section(out, "link_sub_update", tmpl::Value::Ref(data));
}

}  // namespace code
