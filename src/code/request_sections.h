// The section writers shared by the generators that write, per model, one
// section for each request the generated back end serves: the request
// scripts, the documentation pages and the front end's API client. They walk
// a model's requests and links the same way and differ only in the template
// a section runs and in the value a key-creation section gets beside the
// model.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "code/facts.h"
#include "model/records.h"
#include "stub/data.h"
#include "tmpl/value.h"

namespace code {

class RequestSections {
 public:
  virtual ~RequestSections() = default;

 protected:
  // Runs the generator's template of section `name` ("index", "create_key",
  // "link_sub_update", ...) into `out`.
  virtual base::Error section(std::string& out, std::string_view name, const tmpl::Value& data) const = 0;
  // The value beside the model in the key-creation section of `key`: by
  // default the key attribute itself.
  virtual tmpl::Value keyValue(const stub::Data& data, const model::Attribute& key) const;
  // Written between the detail and the key-creation sections; nothing by
  // default.
  virtual base::Error afterDetail(std::string& out, const stub::Data& data) const;

  // Every request section of data's model, in the order of its routes:
  // index, detail, key creation, create, update, patch, status update (only
  // with a status column), destroy, then the links. The value beside the
  // model in `data` is handed on to the link sections.
  base::Error writeRequests(std::string& out, const stub::Data& data, const LinkIndex& links) const;

  base::Error modelIndex(std::string& out, const stub::Data& data) const;
  base::Error modelDetail(std::string& out, const stub::Data& data) const;
  base::Error modelCreateKey(std::string& out, const stub::Data& data) const;
  base::Error modelCreate(std::string& out, const stub::Data& data) const;
  base::Error modelUpdate(std::string& out, const stub::Data& data) const;
  base::Error modelPatch(std::string& out, const stub::Data& data) const;
  base::Error modelUpdateStatus(std::string& out, const stub::Data& data) const;
  base::Error modelDestroy(std::string& out, const stub::Data& data) const;
  base::Error modelLinks(std::string& out, const stub::Data& data, const LinkIndex& links) const;
  base::Error linkGets(std::string& out, const stub::Data& data) const;
  base::Error linkCreate(std::string& out, const stub::Data& data) const;
  base::Error linkDestroy(std::string& out, const stub::Data& data) const;
  base::Error linkSubGet(std::string& out, const stub::Data& data) const;
  base::Error linkSubUpdate(std::string& out, const stub::Data& data) const;
};

}  // namespace code
