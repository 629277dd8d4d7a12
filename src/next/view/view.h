// The page generator of `fwkgen next view`: the pages that administer the
// records of every entity model, under app/(root)/<key>/. A page that
// exists is left alone unless force is set, so hand-edited pages survive.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "model/records.h"
#include "next/view/data.h"

namespace next::view {

class View {
 public:
  View(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Writes the pages of project `key` below base/root/app/(root)/key.
  base::Error Create(const std::string& base, const std::string& root, const std::string& key,
                     const model::ModelCollection& models) const;

  bool verbose;
  bool force;  // rewrite pages that exist

 private:
  // One writer per page kind; `dir` is the project's page directory.
  base::Error createPage(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createCollection(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createDetail(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createNewPage(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createEditPage(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createStatusPage(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createSub(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createLink(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createLinkNew(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createLinkDetail(const std::string& dir, const Data& data, size_t cut) const;
  base::Error createLinkEdit(const std::string& dir, const Data& data, size_t cut) const;

  // Writes the page at `path` from the template next/view/`name`.tmpl,
  // unless it exists and force is not set.
  base::Error write(const std::string& path, std::string_view name, const Data& data, size_t cut) const;
};

// The process's View: made by the first call, later arguments are ignored.
View& CreateView(bool verbose, bool force);

}  // namespace next::view
