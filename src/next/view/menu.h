// The navigation's list of models (app/lib/data.ts), written by `next view`
// after the pages of every project, so the application's menu links to each
// list page without being edited by hand.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "model/records.h"

namespace next::view {

// One project of the menu: its key and the models that have list pages.
struct MenuProject {
  std::string Prefix;
  model::ModelCollection Models;
};

// The models of `models` that get pages: a table and no "@Ignore".
model::ModelCollection PageModels(const model::ModelCollection& models);

// Writes base/root/app/lib/data.ts. It is derived from the models, so it is
// rewritten whenever its text changes (or with force), but a run that
// changes nothing writes and announces nothing.
base::Error WriteMenu(const std::string& base, const std::string& root, const std::vector<MenuProject>& projects,
                      bool verbose, bool force);

}  // namespace next::view
