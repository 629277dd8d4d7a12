/*
 * Keeps the pool file in step with the models: Create removes it when pools are off or no model is
 * found, and otherwise renders the parsed collection through CreateModelPool.
 */
#include "code/pool.h"

#include <cerrno>
#include <cstdio>

#include "code/output.h"
#include "stub/copyright.h"
#include "stub/exec.h"
#include "stub/parse_models.h"
#include "utils/files.h"

namespace code {

namespace {

const char kPoolPath[] = "model/model_pool.go";

base::Error RemovePoolFile() {
  // A file that is already absent counts as removed, so repeated runs without a pool succeed.
  if (std::remove(kPoolPath) != 0 && errno != ENOENT) {
    return base::Error(utils::PathErrorText("remove", kPoolPath, errno));
  }
  return {};
}

}  // namespace

base::Error Pool::Create(const std::string& key, bool withoutPool) const {
  // Decided before parsing, so models that fail to parse cannot prevent the removal.
  if (withoutPool) return RemovePoolFile();
  base::Result<model::ModelCollection> models = stub::ParseModels("model");
  if (!models.ok()) return models.error();
  if (models->Len() == 0) return RemovePoolFile();
  return CreateModelPool(key, kPoolPath, *models);
}

base::Error Pool::CreateModelPool(const std::string& key, const std::string& path,
                                  const model::ModelCollection& models) const {
  std::string text;
  stub::CopyRight(text);
  // The text is rendered in memory first; a template error returns before the existing file is
  // touched.
  if (base::Error err = stub::ExecFile(text, "code/pool.tmpl", tmpl::Value::Ref(models))) return err;
  return WriteGenerated(path, verbose, key + "/" + path, text);
}

}  // namespace code
