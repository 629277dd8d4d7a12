/*
 * Puts the generated-file header in front of a generator's body and writes both to a path formed
 * from the model's snake name, and runs a generator's callback over the models that qualify for a
 * file.
 */
#include "code/generator.h"

#include "code/output.h"
#include "stub/copyright.h"

namespace code {

base::Error Generator::WriteSource(std::string_view key, const model::Model& m,
                                   std::string_view body) const {
  const std::string path = dir + "/" + m.SnakeName() + ".go";
  std::string text;
  // A header of up to 512 bytes leaves room for the body without a reallocation.
  text.reserve(body.size() + 512);
  stub::CopyRight(text);
  text.append(body);
  return WriteGenerated(path, verbose, std::string(key) + "/" + path, text);
}

base::Error ForEachTableModel(const model::ModelCollection& models,
                              const std::function<base::Error(const model::Model&)>& create) {
  for (const model::Model& m : models) {
    if (m.TableName().empty() || m.IgnoreTags().Len() > 0) continue;
    if (base::Error err = create(m)) return err;
  }
  return {};
}

}  // namespace code
