/*
 * Renders a starter Go model for each name given and writes it below a directory. Create makes the
 * directory and hands over to CreateModel, which registers the template data type, derives the
 * name forms, and then renders and writes file by file, stopping at the first error.
 */
#include "code/model_file.h"

#include <mutex>

#include "code/output.h"
#include "stub/exec.h"
#include "tmpl/template.h"
#include "utils/files.h"
#include "utils/names.h"

namespace code {

namespace {

void RegisterModelFileData() {
  static std::once_flag once;
  // The registration runs once per process, even if several threads generate models; it has to
  // come before the first ExecFile that is given this type.
  std::call_once(once, [] {
    tmpl::Type<ModelFileData>("code.ModelFileData")
        .Field("ModelName", &ModelFileData::ModelName)
        .Field("PluralName", &ModelFileData::PluralName)
        .Field("VariableName", &ModelFileData::VariableName)
        .Field("PluralVariable", &ModelFileData::PluralVariable)
        .Field("TableName", &ModelFileData::TableName)
        .Field("Ref", &ModelFileData::Ref);
  });
}

}  // namespace

// The forms build on each other: order_item gives OrderItem, from which come OrderItems,
// orderItem, orderItems and the table order_items.
ModelFileData MakeModelFileData(const std::string& name, const std::string& ref) {
  ModelFileData d;
  d.ModelName = utils::MakeStudly(name);
  d.PluralName = utils::MakePlural(d.ModelName);
  d.VariableName = utils::MakeCamel(d.ModelName);
  d.PluralVariable = utils::MakePlural(d.VariableName);
  d.TableName = utils::MakePlural(utils::MakeSnake(d.ModelName));
  d.Ref = ref;
  return d;
}

base::Error ModelFile::Create(const std::vector<std::string>& names) const {
  if (base::Error err = utils::MkdirAll("model", 0755)) return err;
  return CreateModel("model", names);
}

base::Error ModelFile::CreateModel(const std::string& dir, const std::vector<std::string>& names) const {
  RegisterModelFileData();
  for (const std::string& name : names) {
    const ModelFileData data = MakeModelFileData(name, ref_);
    const std::string path = dir + "/" + utils::MakeSnake(name) + ".go";
    // Tested before the file is opened, since writing would replace the existing text.
    if (!force_ && utils::FileExist(path)) return base::Error("file already exists");
    base::Result<OutputFile> file = OutputFile::Create(path);
    if (!file.ok()) return file.error();
    Announce(verbose_, path);
    std::string text;
    base::Error err = stub::ExecFile(text, "code/model.tmpl", tmpl::Value::Ref(data));
    // A rendering error is held back until the text produced so far has been written, so a failed
    // template leaves its partial output on disk. A write error takes precedence over it.
    if (base::Error write_err = file->Write(text)) return write_err;
    if (err) return err;
  }
  return {};
}

}  // namespace code
