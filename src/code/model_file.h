// The model-file generator of `fwkgen model`: a starter model definition
// model/<snake>.go per name, from the built-in model template.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"

namespace code {

// The template data of one model file.
struct ModelFileData {
  std::string ModelName;       // studly form of the name typed
  std::string PluralName;      // plural of ModelName
  std::string VariableName;    // camel form of ModelName
  std::string PluralVariable;  // plural of VariableName
  std::string TableName;       // plural of the snake form
  std::string Ref;             // the -ref option (not used by the template)
};

ModelFileData MakeModelFileData(const std::string& name, const std::string& ref);

class ModelFile {
 public:
  ModelFile(std::string moduleName, std::string ref, bool verbose, bool force)
      : moduleName_(std::move(moduleName)), ref_(std::move(ref)), verbose_(verbose), force_(force) {}

  // Makes the directory "model" (mode 0755) and writes a file per name.
  base::Error Create(const std::vector<std::string>& names) const;
  // Writes `dir`/<snake>.go per name, in order; an existing file without
  // force stops with "file already exists" (earlier files stay written).
  base::Error CreateModel(const std::string& dir, const std::vector<std::string>& names) const;

 private:
  std::string moduleName_;
  std::string ref_;
  bool verbose_;
  bool force_;
};

}  // namespace code
