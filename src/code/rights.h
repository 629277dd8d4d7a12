// The bits of a project's rights, fixed for the life of the project.
//
// Tokens store rights as masks, so a right must keep its bit whatever
// happens to the models: config/rights.json records which bits each model's
// read and write rights hold. `fwkgen config` reads it, gives a new model the
// next two bits never used, marks a removed model's bits retired (never
// given to another model; the same model coming back gets them again), and
// writes config/rbac.go from it. Bits 0 and 1 are the global read and write
// rights; an int64 holds bits up to 62.
//
// A project that predates the file starts from its config/rbac.go, whose
// constants hold the bits masks were made with; a new project from the
// models in dependency order, which gives the plain `1 << iota` layout.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "model/records.h"

namespace code {

inline constexpr int kMaxRightBit = 62;
inline constexpr std::string_view kRightsPath = "config/rights.json";

struct ModelRights {
  std::string model;  // the model's name
  int read = 0;       // bit numbers
  int write = 0;
  bool retired = false;
};

class RightsAssignment {
 public:
  // The project's record (in the working directory), seeded from
  // config/rbac.go when there is none, else empty.
  static base::Result<RightsAssignment> Load();
  // From the record's text; `path` names it in errors.
  static base::Result<RightsAssignment> Parse(std::string_view text, const std::string& path);
  // From the constants of a config/rbac.go.
  static RightsAssignment FromRbac(std::string_view rbac);

  // Brings the record up to `models` (the models that get rights, in
  // dependency order): bits for new ones, retirement for those gone. Fails
  // without changing anything when the bits run out.
  base::Error Extend(const model::ModelCollection& models);

  // The entry of a model, retired or not, or nullptr.
  const ModelRights* Of(const std::string& model) const;
  // True when `models` hold bits 2, 3, 4, ... in their order: the layout
  // of a `1 << iota` constant block.
  bool Sequential(const model::ModelCollection& models) const;

  // The record's text.
  std::string Text() const;
  // Writes the record when it differs from the file.
  base::Error Save() const;

  const std::vector<ModelRights>& entries() const { return entries_; }

 private:
  int NextFreeBit() const;
  std::vector<ModelRights> entries_;
};

}  // namespace code
