/*
 * Generates Go validation functions, one source text per table model. Create builds a single
 * LinkIndex for the run, and create sets the model's names on an Emitter, lets the section methods
 * append to one body string, and passes that to WriteSource. The sections differ mainly in which
 * attributes they hand to requiredTests: creation checks the columns a user fills in, while the
 * update forms check primary keys.
 */
#include "code/validator.h"

#include "code/facts.h"
#include "stub/type_rules.h"
#include "utils/names.h"

namespace code {

namespace {

// "Required" tests: a field equal to its type's zero value is missing.
void requiredTest(Emitter& e, std::string_view variable, const model::Attribute& a) {
  e.Line("\tif " + EmptyTest(std::string(variable) + "." + a.AttributeName, a.AttributeType) + " {");
  // The error carries the camel-case field name, while the test above reads the Go field by its
  // attribute name. createRequiredError is called unqualified, so the generated validator package
  // has to define it.
  e.Line("\t\treturn createRequiredError(\"" + utils::MakeCamel(a.AttributeName) + "\")");
  e.Para("\t}");
}

void requiredTests(Emitter& e, std::string_view variable, const model::AttributeCollection& attrs) {
  for (const model::Attribute& a : attrs) requiredTest(e, variable, a);
}

// Required on create: the columns a user must fill in. Numbers, booleans
// and pointers may legitimately be zero, and keys and timestamps come from
// the repository.
bool requiredOnCreate(const model::Attribute& a) {
  // For example, a plain string Name is tested, while an integer Price, a bool, a pointer or
  // CreatedAt is not.
  if (a.PrimaryKey() || stub::IsPointerType(a.AttributeType)) return false;
  std::string_view bare = stub::BareType(a.AttributeType);
  if (stub::IsNumericType(bare) || bare == "bool") return false;
  return a.AttributeName != "CreatedAt" && a.AttributeName != "DeletedAt" && a.AttributeName != "UpdatedAt";
}

void closing(Emitter& e) {
  e.Line("\treturn nil");
  e.Line("}");
}

}  // namespace

Validator newValidator(std::string moduleName, bool verbose, bool force) {
  Validator v;
  v.dir = "validator";
  v.moduleName = std::move(moduleName);
  v.verbose = verbose;
  v.force = force;
  return v;
}

base::Error Validator::Create(std::string_view key, const model::ModelCollection& models) const {
  const LinkIndex links(models);
  return ForEachTableModel(models, [&](const model::Model& m) { return create(key, m, links); });
}

base::Error Validator::create(std::string_view key, const model::Model& m, const LinkIndex& links) const {
  std::string body;
  Emitter e(body);
  // $camel$ becomes the parameter name in the function signatures. The section methods compute the
  // same expression again for requiredTests, so the two must change together or the generated
  // tests would name an undeclared variable.
  e.Set("Model", m.ModelName).Set("camel", utils::GoVariable(utils::MakeCamel(m.ModelName))).Set("module", moduleName);
  modelPackage(e);
  e.End();
  modelImport(e);
  e.End();
  modelCreate(e, m);
  e.End();
  modelUpdate(e, m);
  e.End();
  modelPatch(e, m);
  if (HasStatus(m)) {
    e.End();
    modelUpdateStatus(e, m);
  }
  // Needs no End before it: modelLinks puts one ahead of each function it writes, so a model
  // without such links leaves no stray separator.
  modelLinks(e, m, links);
  return WriteSource(key, m, body);
}

void Validator::modelPackage(Emitter& e) const { e.Line("package validator"); }

void Validator::modelImport(Emitter& e) const {
  e.Line("import (");
  e.Line("\t\"$module$/model\"");
  e.Line(")");
}

void Validator::modelCreate(Emitter& e, const model::Model& m) const {
  e.Line("// Create$Model$ validate create $camel$");
  e.Para("func Create$Model$($camel$ *model.$Model$) error {");
  requiredTests(e, utils::GoVariable(utils::MakeCamel(m.ModelName)), m.Columns().Filter(requiredOnCreate));
  closing(e);
}

void Validator::modelUpdate(Emitter& e, const model::Model& m) const {
  e.Line("// Update$Model$ validate update $camel$");
  e.Para("func Update$Model$($camel$ *model.$Model$) error {");
  requiredTests(e, utils::GoVariable(utils::MakeCamel(m.ModelName)), m.PrimaryKeys());
  closing(e);
}

void Validator::modelPatch(Emitter& e, const model::Model& m) const {
  e.Line("// Patch$Model$ validate update $camel$ part");
  e.Para("func Patch$Model$($camel$ *model.$Model$, attrsName ...string) error {");
  requiredTests(e, utils::GoVariable(utils::MakeCamel(m.ModelName)), m.PrimaryKeys());
  // The generated function also rejects a call that names no attributes, after the primary key
  // tests.
  e.Line("\tif len(attrsName) == 0 {");
  e.Line("\t\treturn createRequiredError(\"attrs\")");
  e.Para("\t}");
  closing(e);
}

void Validator::modelUpdateStatus(Emitter& e, const model::Model& m) const {
  e.Line("// Update$Model$Status validate update $camel$ status");
  e.Para("func Update$Model$Status($camel$ *model.$Model$) error {");
  requiredTests(e, utils::GoVariable(utils::MakeCamel(m.ModelName)), m.PrimaryKeys());
  closing(e);
}

void Validator::modelLinks(Emitter& e, const model::Model& m, const LinkIndex& links) const {
  for (const ServedLink& served : links.Served(m.ModelName)) {
    // A join with nothing but keys has no further column to update, so it gets no validator.
    if (served.join.NonKeys().empty()) continue;
    e.End();
    linkSubUpdate(e, served.link, served.join);
  }
}

void Validator::linkSubUpdate(Emitter& e, const model::Model& link, const model::Model& join) const {
  const std::string joinCamel = utils::GoVariable(utils::MakeCamel(join.ModelName));
  // $Model$ is still the one set in create. With model Product, link Tag and join ProductTag, the
  // function is UpdateProductTag and takes a *model.ProductTag. The three names here are set again
  // for each link.
  e.Set("Link", link.ModelName).Set("Join", join.ModelName).Set("joinCamel", joinCamel);
  e.Line("// Update$Model$$Link$ validate update $joinCamel$");
  e.Para("func Update$Model$$Link$($joinCamel$ *model.$Join$) error {");
  requiredTests(e, joinCamel, join.PrimaryKeys());
  closing(e);
}

}  // namespace code
