/*
 * Generates one Go interface file per table model. Create visits the table models and hands each
 * to write, which looks up the model's repository views, fills a string through an Emitter and
 * passes it to WriteSource. The package and import lines come first, then the interface with its
 * members sorted by section. Write sets the substitutions before it calls the section methods,
 * because their templates use them.
 */
#include "code/contract.h"

#include <algorithm>

#include "code/repository_methods.h"

namespace code {

namespace {

// The contract lists the named updates before the status update; every
// other group stands where it stands in the repository.
int ContractRank(Section s) {
  if (s == Section::kTagUpdate) return static_cast<int>(Section::kUpdateStatus);
  if (s == Section::kUpdateStatus) return static_cast<int>(Section::kTagUpdate);
  return static_cast<int>(s);
}

}  // namespace

Contract newContract(const std::string& moduleName, bool verbose, bool force) {
  Contract c;
  c.dir = "contract";
  c.moduleName = moduleName;
  c.verbose = verbose;
  c.force = force;
  return c;
}

base::Error Contract::Create(const std::string& key, const model::ModelCollection& models) const {
  return Create(key, ViewIndex(models));
}

base::Error Contract::Create(const std::string& key, const ViewIndex& views) const {
  return ForEachTableModel(views.models(), [&](const model::Model& m) { return write(key, m, views); });
}

base::Error Contract::create(const std::string& key, const model::Model& m,
                             const model::ModelCollection& models) const {
  return write(key, m, ViewIndex(models));
}

base::Error Contract::write(const std::string& key, const model::Model& m, const ViewIndex& views) const {
  const base::Result<RepositoryViews>& v = views.Of(m);
  // A model whose views carry an error ends here, before any text is built or handed on for
  // writing.
  if (!v.ok()) return v.error();
  std::string body;
  Emitter e(body);
  Write(e, *v);
  return WriteSource(key, m, body);
}

void Contract::Write(Emitter& e, const RepositoryViews& v) const {
  e.Set("Model", v.Model).Set("module", moduleName);
  modelPackage(e);
  modelImport(e);
  modelInterface(e, v);
}

void Contract::modelPackage(Emitter& e) const { e.Para("package contract"); }

void Contract::modelImport(Emitter& e) const { e.Para("import \"$module$/model\""); }

void Contract::modelInterface(Emitter& e, const RepositoryViews& v) const {
  std::vector<Member> members = Members(v);
  // The sort must be stable: members of one section compare equal and would otherwise lose the
  // order Members gave them.
  std::stable_sort(members.begin(), members.end(),
                   [](const Member& a, const Member& b) { return ContractRank(a.section) < ContractRank(b.section); });
  e.Line("// I$Model$ interface");
  e.Line("type I$Model$ interface {");
  bool afterKey = false;
  for (const Member& member : members) {
    const bool key = member.section == Section::kCreateID;
    // Only neighbouring key members are set apart: three in a row get two empty lines, with none
    // before the first or after the last.
    if (key && afterKey) e.Line();
    afterKey = key;
    for (const std::string& comment : member.method.comments) e.Set("comment", comment).Line("\t$comment$");
    e.Set("signature", member.method.signature).Line("\t$signature$");
  }
  e.Line("}");
}

}  // namespace code
