/*
 * Generates Go HTTP handlers: one controller file per table model, plus user.go when the User
 * model is found. Create builds one LinkIndex and shares it between all files. For each model,
 * create sets the common substitutions, runs the section methods in file order into one string and
 * hands it to WriteSource. Handler bodies are put together from small helpers that declare
 * variables or expect them declared, so the order of the helper calls decides whether the
 * generated Go compiles. CheckPathKeys is a separate pass that tests the models against what those
 * helpers can read from a path.
 */
#include "code/controller.h"

#include <algorithm>
#include <optional>

#include "code/output.h"
#include "stub/copyright.h"
#include "stub/modules.h"
#include "stub/printers.h"
#include "stub/relations.h"
#include "stub/type_rules.h"
#include "utils/names.h"

namespace code {

namespace {

using model::Attribute;
using model::AttributeCollection;
using model::Model;

// Used inside longer names and in comments, where a Go keyword does no harm; a name that stands
// alone as a variable goes through varOf.
std::string camelOf(const Model& m) { return utils::MakeCamel(m.ModelName); }
// The model as a Go variable of its own: a keyword gets a 2, as names
// derived from fields do.
std::string varOf(const Model& m) { return utils::GoVariable(camelOf(m)); }

// Argument lists joined from pieces that may be empty (a model without
// keys), so that no call starts or ends with a bare comma.
std::string joinArgs(std::initializer_list<std::string> pieces) {
  // Pieces "" and "filter, orderBy" give "filter, orderBy"; "id" and "roleID..." give "id,
  // roleID...".
  std::string out;
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    if (!out.empty()) out += ", ";
    out += piece;
  }
  return out;
}

// The key variables as an argument list, empty for a model without keys; joinArgs then drops the
// piece.
std::string keyVariables(const AttributeCollection& keys) {
  std::string out;
  stub::AttrsVariableNamePrintf(out, keys);
  return out;
}

// The part of a proxy function's name that follows By and the model's name. It has to match the
// name the proxy layer uses, so both depend on the same key order.
std::string keySuffix(const AttributeCollection& keys) {
  std::string out;
  stub::AttrsKeyPrintf(out, keys);
  return out;
}

// The framework's utils package serves only the key checks, so a model
// without keys does not import it (the import would not compile).
void importFramework(Emitter& e, bool withUtils = true) {
  if (withUtils) e.Line(std::string("\t\"") + stub::frameworkModule + "/utils\"");
  e.Line(std::string("\t\"") + stub::frameworkModule + "/web\"");
}

// Closes an if block that the caller has just opened with its own line. An err must be in scope
// there, and the enclosing handler must return two values.
void errorTail(Emitter& e) {
  e.Line("\t\treturn nil, err");
  e.Para("\t}");
}

// Declares the four variables that the list handlers pass on as "filter, orderBy, page, pageSize";
// renaming one here means changing those argument strings too.
void queryBlock(Emitter& e) {
  e.Line("\tfilter := c.QueryFilter()");
  e.Line("\torderBy := c.QueryOrderBy()");
  e.Line("\tpage := c.QueryPage(_defaultPage)");
  e.Para("\tpageSize := c.QueryPageSize(_defaultPageSize)");
}

// Each key read from the path: "id, err := c.ParamUint64("id")".
void keyParameters(Emitter& e, const AttributeCollection& keys) {
  // Each := declares a new key variable, so Go accepts err being on the left again for the second
  // and later keys. It also leaves err declared in the handler, which is why later steps use an if
  // with its own err.
  for (const Attribute& k : keys) {
    const std::string keyCamel = utils::MakeCamel(k.AttributeName);
    e.Para("\t" + keyCamel + ", err := c.Param" + stub::CapitalizeType(k.AttributeType) + "(\"" + keyCamel + "\")");
    e.Line("\tif err != nil {");
    errorTail(e);
  }
}

// Each key checked by the framework's check of its type.
void keyChecks(Emitter& e, const AttributeCollection& keys) {
  // Runs after keyParameters, which declares the variables tested here. The err of each check
  // lives only inside its if, so it does not clash with the outer one.
  for (const Attribute& k : keys) {
    const std::string keyCamel = utils::MakeCamel(k.AttributeName);
    e.Line("\tif err := utils." + stub::CapitalizeType(k.AttributeType) + "(\"" + keyCamel + "\", " + keyCamel +
           "); err != nil {");
    errorTail(e);
  }
}

// The record's keys taken from the path.
void keyAssignment(Emitter& e, std::string_view camel, const AttributeCollection& keys) {
  // Assigns to a field, which Go does not allow with :=, so the handler must have declared "var
  // err error" beforehand. Callers place this after the body is parsed, so that a key in the path
  // replaces one sent in the body.
  for (const Attribute& k : keys) {
    e.Line("\tif " + std::string(camel) + "." + k.AttributeName + ", err = c.Param" +
           stub::CapitalizeType(k.AttributeType) + "(\"" + utils::MakeCamel(k.AttributeName) +
           "\"); err != nil {");
    errorTail(e);
  }
}

// The framework reads path parameters of these types only (c.ParamUint64
// and its family, c.ParamString); a key of any other type, a pointer or a
// time.Time, would be read by a function that does not exist.
bool ReadableFromPath(std::string_view type) {
  // Types are compared by their exact spelling, so "uint64" is found while "*uint64" is not.
  static constexpr std::string_view kTypes[] = {"int",   "int8",   "int16",   "int32",   "int64", "uint",
                                                "uint8", "uint16", "uint32",  "uint64",  "float32",
                                                "float64", "bool", "string"};
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

base::Error CheckKeyTypes(const Model& m, const AttributeCollection& keys) {
  // Stops at the first key that cannot be read; an empty key list passes.
  for (const Attribute& k : keys) {
    if (!ReadableFromPath(k.AttributeType)) {
      return base::Errorf("model {}: key {} of type {} cannot be read from a path parameter", m.ModelName,
                          k.AttributeName, k.AttributeType);
    }
  }
  return {};
}

}  // namespace

// Works on the models alone and writes nothing. The first problem found ends the walk and is the
// one reported.
base::Error CheckPathKeys(const model::ModelCollection& models) {
  const LinkIndex links(models);
  return ForEachTableModel(models, [&](const Model& m) -> base::Error {
    // Reading, updating and deleting one record all go by its key.
    if (m.PrimaryKeys().empty()) {
      return base::Errorf("model {}: @Entity without a @PrimaryKey: the generated detail, update and delete need one",
                          m.ModelName);
    }
    if (base::Error err = CheckKeyTypes(m, m.PrimaryKeys())) return err;
    for (const ServedLink& served : links.Served(m.ModelName)) {
      // The link's keys are checked for every served link, whether or not its join record has
      // columns of its own.
      if (base::Error err = CheckKeyTypes(served.link, served.link.PrimaryKeys())) return err;
      // linkSubUpdate, which reads the join's foreign keys from the path, is generated only for a
      // join with columns besides its keys, so without them there is nothing more to check.
      if (served.join.NonKeys().empty()) continue;
      if (base::Error err = CheckKeyTypes(served.join, served.join.ForeignKeys())) return err;
    }
    return {};
  });
}

// The dir set here is also the folder userCreate puts in front of "/user.go".
Controller newController(std::string moduleName, bool verbose, bool force, bool withoutPool) {
  Controller c;
  c.dir = "controller";
  c.moduleName = std::move(moduleName);
  c.verbose = verbose;
  c.force = force;
  c.withoutPool = withoutPool;
  return c;
}

// The model files come first; an error in one of them returns before user.go is attempted.
base::Error Controller::Create(std::string_view key, const model::ModelCollection& models) const {
  const LinkIndex links(models);
  if (base::Error err = ForEachTableModel(models, [&](const Model& m) { return create(key, m, links); })) {
    return err;
  }
  // userCreate takes the first element of this same filter, so it must not be called when the
  // filter is empty.
  if (!stub::ExFilter(models, {"User"}).empty()) return userCreate(models, links);
  return {};
}

base::Error Controller::create(std::string_view key, const Model& m, const LinkIndex& links) const {
  std::string body;
  Emitter e(body);
  // These values serve every section below and have to be set before the first template is
  // written, since Put throws on an unknown name. Names such as Key and Link are set later by the
  // methods that loop over them.
  e.Set("Model", m.ModelName)
      .Set("camel", camelOf(m))
      .Set("var", varOf(m))
      .Set("plural", m.PluralName())
      .Set("pluralVariable", m.PluralVariable())
      .Set("module", moduleName);
  modelPackage(e);
  e.End();
  modelImport(e, m);
  e.End();
  modelVar(e);
  e.End();
  modelCreateController(e);
  e.End();
  modelStruct(e);
  e.End();
  modelIndex(e);
  e.End();
  modelDetail(e, m);
  e.End();
  modelCreateKey(e, m);
  e.End();
  modelCreate(e, m);
  e.End();
  modelUpdate(e, m);
  e.End();
  modelPatch(e, m);
  e.End();
  // Only a model with a status gets this handler; the End belongs inside the branch so that a
  // skipped handler leaves no gap.
  if (HasStatus(m)) {
    modelUpdateStatus(e, m);
    e.End();
  }
  // No End follows, because modelLinks writes an empty line before each handler it adds, and
  // nothing for a model without links.
  modelDestroy(e, m);
  modelLinks(e, m, links);
  return WriteSource(key, m, body);
}

void Controller::modelPackage(Emitter& e) const { e.Line("package controller"); }

void Controller::modelImport(Emitter& e, const Model& m) const {
  e.Line("import (");
  // Para leaves an empty line after the standard library import, which keeps it in a group apart
  // from the project's packages.
  e.Para("\t\"sync\"");
  e.Line("\t\"$module$/model\"");
  e.Line("\t\"$module$/proxy\"");
  e.Line("\t\"$module$/validator\"");
  importFramework(e, m.PrimaryKeys().Len() > 0);
  e.Line(")");
}

// The shared instance and the sync.Once that guards it. The first name is followed by five spaces
// and the second by one, which makes up for the four letters of "once".
void Controller::modelVar(Emitter& e) const {
  e.Line("var (");
  e.Line("\t_$camel$Controller     *$Model$Controller");
  e.Line("\t_once$Model$Controller sync.Once");
  e.Line(")");
}

// The generated function builds the controller on its first call and returns the same pointer
// afterwards; sync.Once makes concurrent first callers wait for that one build.
void Controller::modelCreateController(Emitter& e) const {
  e.Line("// Create$Model$Controller return *$Model$Controller");
  e.Para("func Create$Model$Controller() *$Model$Controller {");
  e.Line("\t_once$Model$Controller.Do(func() {");
  e.Line("\t\t_$camel$Controller = &$Model$Controller{}");
  e.Para("\t})");
  e.Line("\treturn _$camel$Controller");
  e.Line("}");
}

// The generated struct has no fields, so requests that share the single instance share no state
// through it.
void Controller::modelStruct(Emitter& e) const {
  e.Line("// $Model$Controller struct");
  e.Line("type $Model$Controller struct {");
  e.Line("}");
}

// Takes no keys: the query string values alone select the page, and the proxy's result and error
// are returned as they are.
void Controller::modelIndex(Emitter& e) const {
  e.Line("// Index get $pluralVariable$");
  e.Para("func (r *$Model$Controller) Index(c *web.Ctx) (any, error) {");
  queryBlock(e);
  e.Line("\treturn proxy.Get$plural$(filter, orderBy, page, pageSize)");
  e.Line("}");
}

// All keys are read from the path before the first is checked, so an unreadable second key is
// reported ahead of a first key that fails its check.
void Controller::modelDetail(Emitter& e, const Model& m) const {
  const AttributeCollection keys = m.PrimaryKeys();
  e.Line("// Detail get $camel$");
  e.Para("func (r *$Model$Controller) Detail(c *web.Ctx) (any, error) {");
  keyParameters(e, keys);
  keyChecks(e, keys);
  e.Line("\treturn proxy.Get$Model$(" + keyVariables(keys) + ")");
  e.Line("}");
}

// Writes one handler per key that stub::Keys returns, and nothing for a model without any. The
// empty line goes before each handler but the first, since the caller ends the section itself.
void Controller::modelCreateKey(Emitter& e, const Model& m) const {
  bool first = true;
  for (const Attribute& k : stub::Keys(m)) {
    if (!first) e.Line();
    first = false;
    e.Set("Key", k.AttributeName);
    e.Line("// Create$Key$ create $camel$.$Key$");
    e.Line("func (r *$Model$Controller) Create$Key$(c *web.Ctx) (any, error) {");
    e.Line("\treturn proxy.Create$Model$$Key$()");
    e.Line("}");
  }
}

void Controller::record(Emitter& e, std::string_view camel, std::string_view name, bool release) const {
  const std::string variable(camel), type(name);
  if (withoutPool) {
    e.Para("\t" + variable + " := model.New" + type + "()");
    return;
  }
  if (!release) {
    e.Para("\t" + variable + " := model.Create" + type + "()");
    return;
  }
  e.Line("\t" + variable + " := model.Create" + type + "()");
  // A defer also covers the early returns that errorTail writes after this line.
  e.Para("\tdefer " + variable + ".Release()");
}

// The generated handler parses the body, validates the record and only then calls the proxy; each
// step returns on its own error.
void Controller::modelCreate(Emitter& e, const Model& m) const {
  const AttributeCollection keys = m.PrimaryKeys();
  // A record that is itself the response must not go back to the pool
  // before the response is written.
  const bool returnsKey = keys.Len() == 1;
  e.Line("// Create create $camel$");
  e.Para("func (r *$Model$Controller) Create(c *web.Ctx) (any, error) {");
  record(e, varOf(m), m.ModelName, returnsKey);
  e.Line("\tif err := c.TryParseBody($var$); err != nil {");
  errorTail(e);
  e.Line("\tif err := validator.Create$Model$($var$); err != nil {");
  errorTail(e);
  e.Line("\tif _, err := proxy.Create$Model$($var$); err != nil {");
  errorTail(e);
  // With one key, ID, the handler returns that field: Go evaluates the result before the deferred
  // Release runs, so the value is still good. With no key or several, the record itself is
  // returned, which is why it was taken without a Release.
  if (returnsKey) {
    e.Line("\treturn $var$." + keys[0].AttributeName + ", nil");
  } else {
    e.Line("\treturn $var$, nil");
  }
  e.Line("}");
}

void Controller::modelUpdate(Emitter& e, const Model& m) const {
  e.Line("// Update update $camel$");
  e.Para("func (r *$Model$Controller) Update(c *web.Ctx) (any, error) {");
  // Needed by keyAssignment, which assigns to err without declaring it; the other steps of this
  // handler reuse the same variable.
  e.Para("\tvar err error");
  record(e, varOf(m), m.ModelName);
  e.Line("\tif err = c.TryParseBody($var$); err != nil {");
  errorTail(e);
  // Before the validator, so that it sees the keys from the path and not those in the body.
  keyAssignment(e, varOf(m), m.PrimaryKeys());
  e.Line("\tif err = validator.Update$Model$($var$); err != nil {");
  errorTail(e);
  e.Line("\treturn proxy.Update$Model$($var$)");
  e.Line("}");
}

void Controller::modelPatch(Emitter& e, const Model& m) const {
  e.Line("// Patch update $camel$");
  e.Para("func (r *$Model$Controller) Patch(c *web.Ctx) (any, error) {");
  // The header's attribute list is read first, so a request without it returns before a record is
  // taken from the pool. The same list then limits both the validator and the proxy call.
  e.Para("\tattrs := c.HeaderAttrs()");
  e.Line("\tif attrs == nil {");
  e.Line("\t\treturn nil, validator.ErrAttrsHeaderRequired");
  e.Para("\t}");
  e.Para("\tvar err error");
  record(e, varOf(m), m.ModelName);
  e.Line("\tif err = c.TryParseBody($var$); err != nil {");
  errorTail(e);
  keyAssignment(e, varOf(m), m.PrimaryKeys());
  e.Line("\tif err = validator.Patch$Model$($var$, attrs...); err != nil {");
  errorTail(e);
  e.Line("\treturn proxy.Patch$Model$($var$, attrs...)");
  e.Line("}");
}

// The same steps as modelUpdate, but with the validator and proxy functions whose names end in
// Status.
void Controller::modelUpdateStatus(Emitter& e, const Model& m) const {
  e.Line("// UpdateStatus update $camel$.Status");
  e.Para("func (r *$Model$Controller) UpdateStatus(c *web.Ctx) (any, error) {");
  e.Para("\tvar err error");
  record(e, varOf(m), m.ModelName);
  e.Line("\tif err = c.TryParseBody($var$); err != nil {");
  errorTail(e);
  keyAssignment(e, varOf(m), m.PrimaryKeys());
  e.Line("\tif err = validator.Update$Model$Status($var$); err != nil {");
  errorTail(e);
  e.Line("\treturn proxy.Update$Model$Status($var$)");
  e.Line("}");
}

// Reads and checks the keys as modelDetail does; just the proxy function called at the end depends
// on the model.
void Controller::modelDestroy(Emitter& e, const Model& m) const {
  const AttributeCollection keys = m.PrimaryKeys();
  e.Line("// Destroy delete $camel$");
  e.Para("func (r *$Model$Controller) Destroy(c *web.Ctx) (any, error) {");
  keyParameters(e, keys);
  keyChecks(e, keys);
  // Only a signed numeric status can mark a record deleted (negated, and
  // hidden from lists); negating a text status would overwrite it and keep
  // the record listed, so such a model is deleted for real.
  e.Line(std::string(SoftDeletes(m) ? "\treturn proxy.Destroy$Model$Soft(" : "\treturn proxy.Destroy$Model$(") +
         keyVariables(keys) + ")");
  e.Line("}");
}

void Controller::modelLinks(Emitter& e, const Model& m, const LinkIndex& links) const {
  for (const ServedLink& served : links.Served(m.ModelName)) {
    const Model& link = served.link;
    // Set replaces earlier values, so each link overwrites those of the one before; this has to
    // happen before any handler of the link is written. Join's name goes through varOf because it
    // is used as a variable, while linkCamel appears only in longer names and comments.
    e.Set("Link", link.ModelName)
        .Set("linkCamel", camelOf(link))
        .Set("linkPlural", utils::MakePlural(link.ModelName))
        .Set("Join", served.join.ModelName)
        .Set("joinCamel", varOf(served.join));
    // A link model without a table name gets no list handler, but it can still be linked and
    // unlinked.
    if (!link.TableName().empty()) {
      e.Line();
      linkGets(e, m, served);
    }
    e.Line();
    linkCreate(e, m, served);
    e.Line();
    linkDestroy(e, m, served);
    if (!served.join.NonKeys().empty()) {
      e.Line();
      linkSubGet(e, m, served);
      e.Line();
      linkSubUpdate(e, m, served);
    }
  }
}

// Lists the records linked to one model record: the model's keys come from the path, the paging
// values from the query. The keys are passed first, and joinArgs leaves them out when there are
// none.
void Controller::linkGets(Emitter& e, const Model& m, const ServedLink&) const {
  const AttributeCollection keys = m.PrimaryKeys();
  e.Line("// $linkPlural$ return *model.$Link$Collection, error");
  e.Para("func (r *$Model$Controller) $linkPlural$(c *web.Ctx) (any, error) {");
  keyParameters(e, keys);
  queryBlock(e);
  e.Line("\treturn proxy.Get$linkPlural$By$Model$" + keySuffix(keys) + "(" +
         joinArgs({keyVariables(keys), "filter, orderBy, page, pageSize"}) + ")");
  e.Line("}");
}

// The body shared by the link and unlink handlers: the key lists of the
// request body, the model's keys from the path, and the proxy's arguments.
void Controller::linkBody(Emitter& e, const Model& m, const Model& link) const {
  // Both branches below end by setting $linkArgs$, which linkCreate and linkDestroy use in the
  // line they write next.
  const AttributeCollection keys = m.PrimaryKeys();
  const AttributeCollection linkKeys = link.PrimaryKeys();
  const std::string linkCamel = camelOf(link);
  // A link model with no key at all takes this branch too, so keys[0] further down is reached only
  // when there is exactly one.
  if (linkKeys.Len() != 1) {
    // A composite key: the body is a list of records carrying the keys,
    // which the proxy takes as a collection.
    e.Para("\tvar " + utils::GoVariable(link.PluralVariable()) + " model." + link.ModelName + "Collection");
    keyParameters(e, keys);
    e.Line("\tif err := c.TryParseBody(&" + utils::GoVariable(link.PluralVariable()) + "); err != nil {");
    errorTail(e);
    e.Set("linkArgs", joinArgs({keyVariables(keys), "&" + utils::GoVariable(link.PluralVariable())}));
    return;
  }
  const Attribute& linkKey = linkKeys[0];
  // Aligned as gofmt would, also against the model's own key names.
  const int n = static_cast<int>(link.ModelName.size());
  const int k = static_cast<int>(linkKey.AttributeName.size());
  // The width of the name column. For link Role with key ID, the variable roleID has 6 letters; if
  // the model's longest key name has 14, the width is 14 and 8 spaces are added to the usual one.
  const int width = std::max(keys.MaxLen(), n + linkKeys.MaxLen());
  const std::string list = linkCamel + linkKey.AttributeName;
  e.Line("\tvar (");
  // The lower bound of 0 matters because a negative count would turn into a huge unsigned length
  // for the string.
  e.Line("\t\t" + list + " " + std::string(std::max(0, width - n - k), ' ') + "[]" + linkKey.AttributeType);
  e.Para("\t)");
  keyParameters(e, keys);
  e.Line("\tif err := c.TryParseBody(&" + list + "); err != nil {");
  errorTail(e);
  // For a model key id and the list roleID this gives "id, roleID...", where the dots spread the
  // Go slice over a variadic parameter.
  e.Set("linkArgs", joinArgs({keyVariables(keys), list + "..."}));
}

// linkBody must run before the return line: it sets $linkArgs$, and without it Put would throw or
// use the arguments left by an earlier link.
void Controller::linkCreate(Emitter& e, const Model& m, const ServedLink& served) const {
  e.Line("// Link$linkPlural$ return rowsAffected int64, error");
  e.Para("func (r *$Model$Controller) Link$linkPlural$(c *web.Ctx) (any, error) {");
  linkBody(e, m, served.link);
  e.Line("\treturn proxy.Link$Model$$linkPlural$($linkArgs$)");
  e.Line("}");
}

// The counterpart of linkCreate with the same body, so a change to how keys are parsed in linkBody
// reaches both handlers.
void Controller::linkDestroy(Emitter& e, const Model& m, const ServedLink& served) const {
  e.Line("// UnLink$linkPlural$ return rowsAffected int64, error");
  e.Para("func (r *$Model$Controller) UnLink$linkPlural$(c *web.Ctx) (any, error) {");
  linkBody(e, m, served.link);
  e.Line("\treturn proxy.UnLink$Model$$linkPlural$($linkArgs$)");
  e.Line("}");
}

// Fetches the join record for one model record and one linked record. Both sets of keys come from
// the path, the model's own first.
void Controller::linkSubGet(Emitter& e, const Model& m, const ServedLink& served) const {
  const AttributeCollection keys = m.PrimaryKeys();
  const AttributeCollection linkKeys = served.link.PrimaryKeys();
  const std::string linkCamel = camelOf(served.link);
  e.Line("// $Link$ return *model.$Join$, error");
  e.Para("func (r *$Model$Controller) $Link$(c *web.Ctx) (any, error) {");
  keyParameters(e, keys);
  for (const Attribute& k : linkKeys) {
    // The link model's camel name goes in front to keep its keys apart from the model's: with link
    // Role, a key ID becomes roleID beside the model's own id. The path parameter has the same
    // name as the variable.
    const std::string name = linkCamel + k.AttributeName;
    e.Para("\t" + name + ", err := c.Param" + stub::CapitalizeType(k.AttributeType) + "(\"" + name + "\")");
    e.Line("\tif err != nil {");
    errorTail(e);
  }
  std::string linkArgs;
  // These arguments must spell the link's variables just as the loop above declared them.
  stub::AttrsVarInvotePrintf(linkArgs, linkCamel, linkKeys);
  e.Line("\treturn proxy.Get$Model$$Link$(" + joinArgs({keyVariables(keys), linkArgs}) + ")");
  e.Line("}");
}

// Updates the join record's own columns. The body fills the record, then its foreign keys are
// overwritten from the path, so the path decides which pair is updated.
void Controller::linkSubUpdate(Emitter& e, const Model& m, const ServedLink& served) const {
  const Model& join = served.join;
  const std::string joinCamel = varOf(join);
  e.Line("// Update$Link$ return rowsAffected int64, error");
  e.Para("func (r *$Model$Controller) Update$Link$(c *web.Ctx) (any, error) {");
  record(e, joinCamel, join.ModelName);
  e.Line("\tif err := c.TryParseBody($joinCamel$); err != nil {");
  errorTail(e);
  const AttributeCollection foreignKeys = join.ForeignKeys();
  // Declared only when the loop below will use it, as Go rejects an unused local variable. The
  // body parse above has its own err and does not count as a use.
  if (!foreignKeys.empty()) e.Para("\tvar err error");
  for (const Attribute& f : foreignKeys) {
    // The path names a key of the model by its own camel form and a key of
    // the link model by the link's camel form and the key's name.
    std::string parameter = utils::MakeCamel(f.AttributeName);
    // A foreign key UserID that refers to the ID of User is read from the parameter named after
    // ID, not after UserID. When the model has no attribute of the referred name, that name itself
    // is used.
    if (f.RefModelName() == m.ModelName) {
      std::optional<Attribute> referred = m.Attributes.Name(f.RefAttributeName());
      parameter = utils::MakeCamel(referred ? referred->AttributeName : f.RefAttributeName());
    }
    e.Para("\t" + joinCamel + "." + f.AttributeName + ", err = c.Param" + stub::CapitalizeType(f.AttributeType) +
           "(\"" + parameter + "\")");
    e.Line("\tif err != nil {");
    errorTail(e);
  }
  // Validated only after the foreign keys are in place, so the validator sees the complete record.
  e.Line("\tif err := validator.Update$Model$$Link$($joinCamel$); err != nil {");
  errorTail(e);
  e.Line("\treturn proxy.Update$Model$$Link$($joinCamel$)");
  e.Line("}");
}

base::Error Controller::userCreate(const model::ModelCollection& models, const LinkIndex& index) const {
  const Model user = stub::ExFilter(models, {"User"})[0];
  const std::vector<ServedLink> links = index.UserLinks();
  std::string text;
  stub::CopyRight(text);
  Emitter e(text);
  e.Set("module", moduleName);
  e.Line("package controller").End();
  userImport(e, !links.empty());
  e.End();
  userVar(e);
  e.End();
  userCreateController(e);
  e.End();
  userStruct(e);
  // userLinks writes an empty line ahead of each handler, so no End is needed after the struct.
  userLinks(e, user, links);
  const std::string path = dir + "/user.go";
  return WriteGenerated(path, verbose, path, text);
}

void Controller::userImport(Emitter& e, bool withLinks) const {
  e.Line("import (");
  if (!withLinks) {
    // Without handlers the file uses nothing else; unused imports would
    // not compile.
    e.Line("\t\"sync\"");
    e.Line(")");
    return;
  }
  e.Para("\t\"sync\"");
  // The model package is left out: these handlers name it only in comments, and Go rejects an
  // unused import.
  e.Line("\t\"$module$/proxy\"");
  importFramework(e);
  e.Line(")");
}

// These names are fixed text without substitutions, since there is one such file.
void Controller::userVar(Emitter& e) const {
  e.Line("var (");
  e.Line("\t_userController     *UserController");
  e.Line("\t_onceUserController sync.Once");
  e.Line(")");
}

void Controller::userCreateController(Emitter& e) const {
  e.Line("// CreateUserController return *UserController");
  e.Para("func CreateUserController() *UserController {");
  e.Line("\t_onceUserController.Do(func() {");
  e.Line("\t\t_userController = &UserController{}");
  e.Para("\t})");
  e.Line("\treturn _userController");
  e.Line("}");
}

// The handlers are attached to the user model's name followed by Controller, so that name has to
// be User for them to belong to this type.
void Controller::userStruct(Emitter& e) const {
  e.Line("// UserController struct");
  e.Line("type UserController struct {");
  e.Line("}");
}

// Each link gives two handlers, a list and a single record; with no links the file ends after the
// struct.
void Controller::userLinks(Emitter& e, const Model& user, const std::vector<ServedLink>& links) const {
  for (const ServedLink& served : links) {
    e.Line();
    userGets(e, user, served.link);
    e.Line();
    userGet(e, user, served.link);
  }
}

namespace {

// The signed-in user's id, once per key of the user model.
std::string userIDs(const Model& user) {
  // Two keys give "c.UserID(), c.UserID()"; none gives an empty string, which joinArgs drops.
  std::string out;
  for (int i = 0; i < user.PrimaryKeys().Len(); ++i) out += (i ? ", c.UserID()" : "c.UserID()");
  return out;
}

}  // namespace

// Nothing is read from the path: the user comes from c.UserID(), so the list is that of the
// signed-in user.
void Controller::userGets(Emitter& e, const Model& user, const Model& link) const {
  e.Set("U", user.ModelName).Set("Link", link.ModelName).Set("linkPlural", utils::MakePlural(link.ModelName));
  e.Line("// $linkPlural$ return *model.$Link$Collection, error");
  e.Para("func (r *$U$Controller) $linkPlural$(c *web.Ctx) (any, error) {");
  queryBlock(e);
  e.Line("\treturn proxy.Get$linkPlural$By$U$" + keySuffix(user.PrimaryKeys()) + "(" +
         joinArgs({userIDs(user), "filter, orderBy, page, pageSize"}) + ")");
  e.Line("}");
}

void Controller::userGet(Emitter& e, const Model& user, const Model& link) const {
  const AttributeCollection linkKeys = link.PrimaryKeys();
  // linkCamel is set here because userGets, which runs just before for the same link, does not set
  // it.
  e.Set("U", user.ModelName).Set("Link", link.ModelName).Set("linkCamel", camelOf(link));
  e.Line("// $Link$Detail get $linkCamel$");
  e.Para("func (r *$U$Controller) $Link$Detail(c *web.Ctx) (any, error) {");
  // Goes straight into the output string, past the substitution step, so the empty line Para would
  // add is appended by hand.
  stub::AttrsVarPrintf(e.out(), linkKeys);
  e.out() += "\n\n";
  for (const Attribute& k : linkKeys) {
    const std::string keyCamel = utils::MakeCamel(k.AttributeName);
    // Parses into the variable declared above through its address, so the call needs no reader
    // named after the type.
    e.Line("\tif err := c.TryParseParam(\"" + keyCamel + "\", &" + keyCamel + "); err != nil {");
    errorTail(e);
  }
  for (const Attribute& k : linkKeys) {
    const std::string keyCamel = utils::MakeCamel(k.AttributeName);
    // Once all keys are parsed, an empty one makes the handler return the error of the framework's
    // check for that type.
    e.Line("\tif " + EmptyTest(keyCamel, k.AttributeType) + " {");
    e.Line("\t\treturn nil, utils." + stub::CapitalizeType(k.AttributeType) + "(\"" + keyCamel + "\", " + keyCamel +
           ")");
    e.Para("\t}");
  }
  // The link's keys come before the user's id, the reverse of the order in linkSubGet; the proxy
  // function has to take them the same way.
  e.Line("\treturn proxy.Get$Link$By$U$" + keySuffix(user.PrimaryKeys()) + "(" +
         joinArgs({keyVariables(linkKeys), userIDs(user)}) + ")");
  e.Line("}");
}

}  // namespace code
