/*
 * Generates a model's Go repository: a singleton constructor, a struct with a mutex and key
 * counters, the data methods, and the methods that explain refused writes. Create and create lead
 * to write, which fetches the views and calls Write; that sets the shared names and emits the
 * sections in file order. The section methods rely on those names and add their own, such as
 * comment or key, just before use.
 */
#include "code/repository.h"

#include <algorithm>
#include <set>

#include "base/quote.h"
#include "stub/modules.h"

namespace code {

Repository newRepository(const std::string& moduleName, bool verbose, bool force, bool withoutPool) {
  Repository r;
  r.dir = "repository";
  r.moduleName = moduleName;
  r.verbose = verbose;
  r.force = force;
  r.withoutPool = withoutPool;
  return r;
}

base::Error Repository::Create(const std::string& key, const model::ModelCollection& models) const {
  return Create(key, ViewIndex(models));
}

base::Error Repository::Create(const std::string& key, const ViewIndex& views) const {
  return ForEachTableModel(views.models(), [&](const model::Model& m) { return write(key, m, views); });
}

base::Error Repository::create(const std::string& key, const model::Model& m,
                               const model::ModelCollection& models) const {
  return write(key, m, ViewIndex(models));
}

base::Error Repository::write(const std::string& key, const model::Model& m, const ViewIndex& views) const {
  const base::Result<RepositoryViews>& v = views.Of(m);
  if (!v.ok()) return v.error();
  std::string body;
  body.reserve(32 * 1024);
  Emitter e(body);
  // The key index covers more than this model because modelRefused also looks up the join models
  // of its links.
  Write(e, *v, views.keys());
  return WriteSource(key, m, body);
}

void Repository::Write(Emitter& e, const RepositoryViews& v, const TableKeyIndex& keys) const {
  // These values stay set for the whole file, so they must be in place before the first section is
  // written.
  e.Set("Model", v.Model).Set("camel", v.camel).Set("plural", v.plural);
  e.Set("pluralVariable", v.pluralVariable).Set("table", v.table);
  e.Set("module", moduleName).Set("framework", stub::frameworkModule);

  modelPackage(e);
  e.End();
  modelImport(e, v);
  e.End();
  modelVar(e);
  e.End();
  modelCreateRepository(e);
  e.End();
  modelStruct(e, v);
  e.End();
  modelCreateID(e, v);
  e.End();
  modelGets(e, v);
  e.End();
  // An optional section takes its separator along inside the condition. With the End outside, a
  // model without such queries would get two empty lines in a row.
  if (!v.queries.empty()) {
    tagQueries(e, v);
    e.End();
  }
  modelGet(e, v);
  e.End();
  if (!v.queryRows.empty()) {
    tagQueryRow(e, v);
    e.End();
  }
  modelCreate(e, v);
  e.End();
  if (!v.creates.empty()) {
    tagCreate(e, v);
    e.End();
  }
  modelUpdate(e, v);
  e.End();
  modelPatch(e, v);
  e.End();
  if (v.status) {
    modelUpdateStatus(e, v);
    e.End();
  }
  if (!v.updates.empty()) {
    tagUpdate(e, v);
    e.End();
  }
  modelDestroy(e, v);
  e.End();
  if (v.status) {
    modelDestroySoft(e, v);
    e.End();
  }
  if (!v.deletes.empty()) {
    tagDestroy(e, v);
    e.End();
  }
  if (!v.links.empty()) modelLinks(e, v);  // ends each method with its own separator
  modelRefused(e, v, keys);
  e.End();
  modelTryParse(e);
  e.End();
  // No End follows the last section, since it would leave an empty line at the end of the file.
  modelTryParseKey(e, v);
}

// Opens a method and leaves the body and the closing brace to the caller. Put keeps the line open
// after the brace, so the branch below decides whether one line feed follows or two, the latter
// setting the body off with an empty line.
void Repository::head(Emitter& e, const Method& method, bool paragraph) const {
  for (const std::string& comment : method.comments) e.Set("comment", comment).Line("$comment$");
  e.Set("signature", method.signature).Put("func (r *$Model$Repository) $signature$ {");
  if (paragraph) {
    e.Para("");
  } else {
    e.Line();
  }
}

void Repository::modelPackage(Emitter& e) const { e.Line("package repository"); }

void Repository::modelImport(Emitter& e, const RepositoryViews& v) const {
  e.Line("import (");
  e.Line("\t\"database/sql\"");
  e.Line("\t\"fmt\"");
  e.Line("\t\"reflect\"");
  e.Line("\t\"strings\"");
  e.Line("\t\"sync\"");
  // Go rejects unused imports, so this one and config below appear only for models without an
  // auto-increment key. Emitted code that uses either package has to depend on the same condition.
  if (!v.autoIncrement) e.Line("\t\"sync/atomic\"");
  e.Line();
  if (!v.autoIncrement) e.Line("\t\"$module$/config\"");
  e.Line("\t\"$module$/contract\"");
  e.Line("\t\"$module$/model\"");
  e.Line("\t\"$framework$/utils\"");
  e.Line("\t\"$framework$/web\"");
  e.Line(")");
}

void Repository::modelVar(Emitter& e) const {
  e.Line("var (");
  // Five spaces here against one below line the types up: "_once" plus the model name is four
  // characters longer than "_" plus its camel form, as in _orderRepository and
  // _onceOrderRepository.
  e.Line("\t_$camel$Repository     contract.I$Model$");
  e.Line("\t_once$Model$Repository sync.Once");
  e.Line(")");
}

void Repository::modelCreateRepository(Emitter& e) const {
  e.Line("// Create$Model$Repository return contract.I$Model$");
  e.Para("func Create$Model$Repository() contract.I$Model$ {");
  // The Do call creates the repository on first use and makes concurrent callers wait for it, so
  // all of them get the same instance.
  e.Line("\t_once$Model$Repository.Do(func() {");
  e.Line("\t\t_$camel$Repository = &$Model$Repository{}");
  e.Para("\t})");
  e.Line("\treturn _$camel$Repository");
  e.Line("}");
}

// The mutex and one key counter per generated key, types in one column. A
// counter is kept as uint64, the type of the stored maximum and of AppNum,
// whatever the key's own numeric type.
void Repository::modelStruct(Emitter& e, const RepositoryViews& v) const {
  const int w = v.generatedKeys.MaxLen();
  e.Line("// $Model$Repository struct");
  e.Line("type $Model$Repository struct {");
  e.Put("\tmu ");
  // Pads "mu " to the column where the counters' types start. For camel "order" and the single key
  // ID, w is 2 and the padding 5, so "mu " fills 8 columns, just as "orderID " does. The max
  // matters for a one-letter name without generated keys, where the sum is -1 and would become a
  // huge size_t.
  e.out().append(static_cast<size_t>(std::max(0, static_cast<int>(v.camel.size()) + w - 2)), ' ');
  e.Line("sync.Mutex");
  for (const model::Attribute& k : v.generatedKeys) {
    e.Set("key", k.AttributeName).Put("\t$camel$$key$ ");
    // Cannot be negative, as w is the longest key name. With ID and BatchID, w is 7 and ID gets 5
    // more spaces.
    e.out().append(static_cast<size_t>(w - static_cast<int>(k.AttributeName.size())), ' ');
    e.Line("uint64");
  }
  e.Line("}");
}

// Gives the name as it is called inside a method, receiver included: "r.refusedOrderItem" for the
// join model OrderItem. modelRefused defines the method under the same name, so calls and
// definition cannot drift apart.
std::string Repository::refusedBy(const Link& l) { return "r.refused" + l.join.ModelName; }

// One method per table the file writes to: its own, and the join table of
// each link. Each holds the keys of its table, so that a write they refuse
// is answered with the field the client sent (tableKeys.refused of the
// repository package).
void Repository::modelRefused(Emitter& e, const RepositoryViews& v, const TableKeyIndex& keys) const {
  auto method = [&](std::string_view name, const model::Model& m) {
    // Drops the leading "r." to turn the call form into a method name; kRefused and the results of
    // refusedBy must therefore both start with those two characters.
    e.Set("method", std::string(name.substr(2))).Set("keysTable", m.TableName());
    e.Line("// $method$ tells the client which field a write to `$keysTable$` was refused for");
    e.Line("func (r *$Model$Repository) $method$(err error) error {");
    const std::vector<TableKey>& tableKeys = keys.Of(m);
    // A table without keys still gets its method, because other emitted code may call it; only the
    // literal shrinks to an empty one.
    if (tableKeys.empty()) {
      e.Line("\treturn tableKeys{}.refused(err)");
    } else {
      e.Line("\treturn tableKeys{");
      for (const TableKey& k : tableKeys) {
        e.Set("key", base::Quote(k.name)).Set("fields", base::Quote(k.fields));
        // The Go literal names no fields, so the order name, fields, referencedBy has to match the
        // declaration of the tableKeys element.
        e.Set("referencedBy", base::Quote(k.referencedBy)).Line("\t\t{$key$, $fields$, $referencedBy$},");
      }
      e.Line("\t}.refused(err)");
    }
    e.Line("}");
  };
  method(kRefused, v.m);
  std::set<std::string> joins;
  for (const Link& l : v.links) {
    // Go does not compile two methods of one name on the same type, so a join model met again is
    // passed over.
    if (!joins.insert(l.join.ModelName).second) continue;  // one join model may serve several links
    // The separator goes before each further method; the one after the last comes from Write.
    e.End();
    method(refusedBy(l), l.join);
  }
}

}  // namespace code
