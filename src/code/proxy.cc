/*
 * Generates a Go package of plain functions that forward to a model's repository. Each entry point
 * ends in write, which fetches the model's views, composes the body through an Emitter and adds
 * the header with WriteSource. Write sets the names that the section methods then use in their
 * lines, so it has to run before them.
 */
#include "code/proxy.h"

#include "code/repository_methods.h"

namespace code {

Proxy newProxy(const std::string& moduleName, bool verbose, bool force) {
  Proxy p;
  p.dir = "proxy";
  p.moduleName = moduleName;
  p.verbose = verbose;
  p.force = force;
  return p;
}

base::Error Proxy::Create(const std::string& key, const model::ModelCollection& models) const {
  return Create(key, ViewIndex(models));
}

base::Error Proxy::Create(const std::string& key, const ViewIndex& views) const {
  return ForEachTableModel(views.models(), [&](const model::Model& m) { return write(key, m, views); });
}

base::Error Proxy::create(const std::string& key, const model::Model& m, const model::ModelCollection& models) const {
  // Builds an index of the whole collection for a single file, and does not apply the table-name
  // and "@Ignore" conditions of ForEachTableModel. For many models, Create shares one index.
  return write(key, m, ViewIndex(models));
}

base::Error Proxy::write(const std::string& key, const model::Model& m, const ViewIndex& views) const {
  const base::Result<RepositoryViews>& v = views.Of(m);
  if (!v.ok()) return v.error();
  std::string body;
  Emitter e(body);
  Write(e, *v);
  return WriteSource(key, m, body);
}

void Proxy::Write(Emitter& e, const RepositoryViews& v) const {
  e.Set("Model", v.Model).Set("camel", v.camel).Set("module", moduleName);
  modelPackage(e);
  modelImport(e);
  modelVar(e);
  modelFunctions(e, v);
}

void Proxy::modelPackage(Emitter& e) const { e.Para("package proxy"); }

void Proxy::modelImport(Emitter& e) const {
  e.Line("import (");
  e.Line("\t\"$module$/model\"");
  e.Line("\t\"$module$/repository\"");
  e.Para(")");
}

// The instance is fetched once, when the package is initialised.
void Proxy::modelVar(Emitter& e) const {
  e.Line("var (");
  // Calls the constructor that the repository generator emits. The variable's name must match the
  // one in the forwarding line of modelFunctions.
  e.Line("\t$camel$Repository = repository.Create$Model$Repository()");
  e.Para(")");
}

// Functions are separated by one empty line; the file ends after the last.
void Proxy::modelFunctions(Emitter& e, const RepositoryViews& v) const {
  bool first = true;
  for (const Member& member : Members(v)) {
    if (!first) e.Line();
    first = false;
    for (const std::string& comment : member.method.comments) e.Set("comment", comment).Line("$comment$");
    e.Set("signature", member.method.signature).Line("func $signature$ {");
    // With the call "Get(id)" on Order this gives "return orderRepository.Get(id)". Go accepts
    // such a return only if the method has a result, so each member listed has to return
    // something.
    e.Set("call", member.method.call).Line("\treturn $camel$Repository.$call$");
    e.Line("}");
  }
}

}  // namespace code
