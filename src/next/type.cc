/*
 * Builds type.ts from one run of the model template per definition model, then appends the fixed
 * IStatus interface and hands the text to code::WriteGenerated.
 */
#include "next/type.h"

#include "code/output.h"
#include "next/library.h"
#include "stub/copyright.h"
#include "stub/exec.h"

namespace next {

namespace {

const char kStatusType[] = "\nexport interface IStatus {\n    name: string;\n    value: number;\n}";

}  // namespace

Type& CreateType(bool verbose, bool force) {
  static Type type(verbose, force);
  return type;
}

base::Error Type::Create(const std::string& libDir, const std::string&, const model::ModelCollection& models,
                         size_t cut) const {
  const std::string path = libDir + "/type.ts";
  std::string text;
  stub::CopyRight(text);
  text += '\n';
  base::Error err;
  bool first = true;
  for (const model::Model& m : DefinitionModels(models)) {
    // The newline goes between models, so none is added before the first.
    if (!first) text += '\n';
    first = false;
    if ((err = stub::ExecFiles(text, {"next/type/defines.tmpl", "next/type/model.tmpl"}, tmpl::Value::Ref(m)))) {
      break;
    }
  }
  if (err) return err;
  // Appended outside the loop, so IStatus is there even when no model passes DefinitionModels; the
  // constant brings its own leading newline.
  text += kStatusType;
  return code::WriteGenerated(path, verbose, Shown(path, cut), text);
}

}  // namespace next
