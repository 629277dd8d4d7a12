/*
 * Renders JSON descriptors of the models from templates, either one for the whole project or one
 * in a directory per model. The three entry points choose the models and paths, and WriteJson
 * renders and stores. The first error ends a run, and files already written stay.
 */
#include "stub/type_json.h"

#include <cstdio>

#include "regen/session.h"
#include "stub/exec.h"
#include "utils/files.h"

namespace stub {

namespace {

bool Documented(const model::Model& m) { return !m.TableName().empty() && m.IgnoreTags().Len() == 0; }

// Writes what the template `name` gives for `data` to `path` and announces
// it; a template error leaves the file as it was.
base::Error WriteJson(const std::string& path, std::string_view name, const tmpl::Value& data, bool verbose) {
  std::string text;
  if (base::Error err = ExecFile(text, name, data)) return err;
  // A current session takes over the writing. Only its error is passed on, and `verbose` has no
  // effect on this path.
  if (regen::Session* session = regen::Session::Current()) {
    base::Result<regen::Outcome> written = session->Write(path, path, text);
    return written.ok() ? base::Error() : written.error();
  }
  if (base::Error err = utils::WriteFile(path, text, 0666)) return err;
  if (verbose) std::printf("create %s\n", path.c_str());
  return {};
}

}  // namespace

base::Error CreateTypeJson(const std::string& dir, const model::ModelCollection& models, bool verbose) {
  // The template value only refers to `models`, which must stay alive until the call returns.
  return WriteJson(dir + "/type.json", "doc/type_json.tmpl", tmpl::Value::Ref(models), verbose);
}

base::Error CreateModelTypeJson(const std::string& dir, const model::ModelCollection& models, bool verbose) {
  for (const model::Model& m : models) {
    if (!Documented(m)) continue;
    const std::string modelDir = dir + "/" + m.KebabName();
    // The directory has to exist before WriteJson puts a file in it.
    if (base::Error err = utils::MkdirAll(modelDir, 0755)) return err;
    if (base::Error err = WriteJson(modelDir + "/type.json", "doc/model_type_json.tmpl", tmpl::Value::Ref(m), verbose)) {
      return err;
    }
  }
  return {};
}

base::Error CreateModelStatusJson(const std::string& dir, const model::ModelCollection& models, bool verbose) {
  for (const model::Model& m : models) {
    // Only the attribute decides here: table name and ignore tags are not consulted, unlike in the
    // functions above.
    if (!m.Attributes.Name("Status")) continue;
    const std::string modelDir = dir + "/" + m.KebabName();
    if (base::Error err = utils::MkdirAll(modelDir, 0755)) return err;
    if (base::Error err = WriteJson(modelDir + "/status.json", "doc/status_json.tmpl", tmpl::Value::Ref(m), verbose)) {
      return err;
    }
  }
  return {};
}

}  // namespace stub
