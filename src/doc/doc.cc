/*
 * Writes the request index and the type and status JSON descriptors of a project's models.
 * Doc::Create obtains the collection once through EntityModels and passes it to each writer in
 * turn; the first error ends the run, so the later files are not written.
 */
#include "doc/doc.h"

#include "code/output.h"
#include "stub/exec.h"
#include "stub/parse_models.h"
#include "stub/relations.h"
#include "stub/type_json.h"
#include "utils/files.h"

namespace doc {

Doc& CreateDoc(bool verbose, bool force) {
  static Doc doc(verbose, force);
  return doc;
}

base::Result<model::ModelCollection> EntityModels() {
  base::Result<model::ModelCollection> models = stub::ParseModels("model");
  if (!models.ok()) return models.error();
  return stub::EntityFilter(*models);
}

base::Error Doc::Create() const {
  if (base::Error err = utils::MkdirAll(dir, 0755)) return err;
  base::Result<model::ModelCollection> models = EntityModels();
  if (!models.ok()) return models.error();
  if (base::Error err = createIndexJson(*models)) return err;
  if (base::Error err = stub::CreateTypeJson(dir, *models, verbose)) return err;
  if (base::Error err = stub::CreateModelTypeJson(dir, *models, verbose)) return err;
  return stub::CreateModelStatusJson(dir, *models, verbose);
}

base::Error Doc::createIndexJson(const model::ModelCollection& models) const {
  const std::string path = dir + "/index.json";
  // The template is rendered into memory before anything is written, so a template error leaves an
  // existing index.json as it was.
  std::string text;
  if (base::Error err = stub::ExecFile(text, "doc/index_json.tmpl", tmpl::Value::Ref(models))) return err;
  return code::WriteGenerated(path, verbose, path, text);
}

}  // namespace doc
