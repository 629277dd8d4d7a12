/*
 * Turns the views of one model into the Go text of its repository methods. Small helpers wrap the
 * stub printers, which append to a string, and builders taking keys or query parameters feed one
 * attribute list to both a declaring and a naming helper, so that signature and call agree on
 * names and order. Link builders first go through NamesOf, which settles the names of both sides.
 * Members runs the builders in file order and leaves out status, soft delete and join record
 * methods where the model or link lacks what they need. No state is kept between calls.
 */
#include "code/repository_methods.h"

#include <fmt/core.h>

#include "stub/printers.h"
#include "utils/names.h"

namespace code {
namespace {

using model::AttributeCollection;

// The declaring half of a pair with Names: both must be given the same list, or the forwarded
// arguments no longer line up with the parameters.
std::string Params(const AttributeCollection& a) {
  std::string s;
  stub::AttrsParamterPrintf(s, a);
  return s;
}

std::string Names(const AttributeCollection& a) {
  std::string s;
  stub::AttrsVariableNamePrintf(s, a);
  return s;
}

// The prefix is the variable name of the model that owns the keys. Link methods take keys of two
// models, and two keys both called ID would otherwise clash in one Go parameter list.
std::string VarParams(const std::string& prefix, const AttributeCollection& a) {
  std::string s;
  stub::AttrsVarParamterPrintf(s, prefix, a);
  return s;
}

// The naming half for VarParams. linkGet prints its query arguments with the same printer and
// prefixes, so the names used in the body are those the signature declares.
std::string VarArgs(const std::string& prefix, const AttributeCollection& a) {
  std::string s;
  stub::AttrsVarInvotePrintf(s, prefix, a);
  return s;
}

std::string KeySuffix(const AttributeCollection& keys) {
  std::string s;
  stub::AttrsKeyPrintf(s, keys);
  return s;
}

std::string Attributes(const AttributeCollection& a) {
  std::string s = "// Attributes: ";
  stub::AttrsCommentPrintf(s, a);
  return s;
}

std::string Where(const AttributeCollection& a) {
  std::string s = "// Where: ";
  stub::AttrsCommentPrintf(s, a);
  return s;
}

// "a, " when `a` is not empty: the parameters before page and pageSize.
std::string Leading(const std::string& a) { return a.empty() ? a : a + ", "; }

// The names of one link's two sides.
struct LinkNames {
  // M is the model whose repository is written and T the model it is linked to; K is the key
  // suffix that follows T in the "By" method names.
  std::string T, camelT, pluralT, K;
  AttributeCollection keysM, keysT;
  std::string paramsM, paramsT, argsM, argsT;
  std::string listParamT, listArgT;  // the bulk operations' list of T keys
};

// The list names chosen here are built again by EachRef in repository_links.cc for the loop over
// the T keys. Change both together, or the generated body ranges over a variable its signature
// does not declare.
LinkNames NamesOf(const RepositoryViews& v, const Link& l) {
  LinkNames n;
  n.T = l.link.ModelName;
  n.camelT = utils::GoVariable(utils::MakeCamel(n.T));
  n.pluralT = utils::MakePlural(n.T);
  n.keysM = v.primaryKeys;
  n.keysT = l.link.PrimaryKeys();
  n.K = KeySuffix(n.keysT);
  n.paramsM = VarParams(v.camel, n.keysM);
  n.paramsT = VarParams(n.camelT, n.keysT);
  n.argsM = VarArgs(v.camel, n.keysM);
  n.argsT = VarArgs(n.camelT, n.keysT);
  // A single key is passed as a variadic list of plain values. With camelT "tag" and a key ID of
  // type int64, the parameter is "tagID ...int64" and the forwarded argument "tagID...".
  if (n.keysT.Len() == 1) {
    const model::Attribute& k = n.keysT[0];
    n.listParamT = fmt::format("{}{} ...{}", n.camelT, k.AttributeName, k.AttributeType);
    n.listArgT = fmt::format("{}{}...", n.camelT, k.AttributeName);
  } else {
    // Several keys, or none, do not fit one variadic parameter, so whole T records are passed as a
    // collection pointer, which needs no "..." when forwarded.
    n.listParamT = fmt::format("{} *model.{}Collection", utils::GoVariable(l.link.PluralVariable()), n.T);
    n.listArgT = utils::GoVariable(l.link.PluralVariable());
  }
  return n;
}

// Methods that take the record: Create, Update and their named forms.
Method RecordMethod(const RepositoryViews& v, const std::string& name, std::vector<std::string> comments) {
  // With camel "user" and model User, the name CreateUser gives "CreateUser(user *model.User)
  // (int64, error)" and the call "CreateUser(user)".
  return Method{std::move(comments), fmt::format("{}({} *model.{}) (int64, error)", name, v.camel, v.Model),
                fmt::format("{}({})", name, v.camel)};
}

}  // namespace

std::string JoinLists(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ", " + b;
}

// Both Members and modelLinks ask this question, which keeps the contract and proxy from naming
// join record methods that the repository does not write.
bool HasJoinRecord(const Link& l) { return l.join.NonKeys().Len() > 0; }

Method CreateIDMethod(const RepositoryViews& v, const model::Attribute& key) {
  const std::string& k = key.AttributeName;
  return Method{{fmt::format("// Create{}{} return {}.{} error", v.Model, k, v.camel, k)},
                fmt::format("Create{}{}() ({}, error)", v.Model, k, key.AttributeType),
                fmt::format("Create{}{}()", v.Model, k)};
}

Method GetsMethod(const RepositoryViews& v) {
  return Method{{fmt::format("// Get{} return *model.{}Collection, error", v.plural, v.Model)},
                fmt::format("Get{}(filter string, orderBy string, page int, pageSize int) (*model.{}Collection, error)",
                            v.plural, v.Model),
                fmt::format("Get{}(filter, orderBy, page, pageSize)", v.plural)};
}

// The columns only feed the comment; the arguments come from op.parameters. Without parameters,
// Leading adds no comma: plural "Users" and name "Recent" give "GetUsersRecent(page int, pageSize
// int)".
Method QueryMethod(const RepositoryViews& v, const NamedOperation& op) {
  return Method{
      {fmt::format("// Get{}{} return *model.{}Collection, error", v.plural, op.name, v.Model), Attributes(op.columns)},
      fmt::format("Get{}{}({}page int, pageSize int) (*model.{}Collection, error)", v.plural, op.name,
                  Leading(Params(op.parameters)), v.Model),
      fmt::format("Get{}{}({}page, pageSize)", v.plural, op.name, Leading(Names(op.parameters)))};
}

Method GetMethod(const RepositoryViews& v) {
  return Method{{fmt::format("// Get{} return *model.{}, error", v.Model, v.Model)},
                fmt::format("Get{}({}) (*model.{}, error)", v.Model, Params(v.primaryKeys), v.Model),
                fmt::format("Get{}({})", v.Model, Names(v.primaryKeys))};
}

// Starts with the singular model name where QueryMethod uses the plural, and takes no page
// arguments because it returns one record.
Method QueryRowMethod(const RepositoryViews& v, const NamedOperation& op) {
  return Method{{fmt::format("// Get{}{} return *model.{}, error", v.Model, op.name, v.Model), Attributes(op.columns)},
                fmt::format("Get{}{}({}) (*model.{}, error)", v.Model, op.name, Params(op.parameters), v.Model),
                fmt::format("Get{}{}({})", v.Model, op.name, Names(op.parameters))};
}

Method CreateMethod(const RepositoryViews& v) {
  return RecordMethod(v, "Create" + v.Model,
                      {fmt::format("// Create{} return int64, error", v.Model), Attributes(v.createColumns)});
}

// Go has no overloading, so the operation's name alone tells this method from CreateMethod, which
// takes the same record.
Method TagCreateMethod(const RepositoryViews& v, const NamedOperation& op) {
  return RecordMethod(v, "Create" + v.Model + op.name,
                      {fmt::format("// Create{}{} return int64, error", v.Model, op.name), Attributes(op.columns)});
}

Method UpdateMethod(const RepositoryViews& v) {
  return RecordMethod(v, "Update" + v.Model,
                      {fmt::format("// Update{} return int64, error", v.Model), Attributes(v.updateColumns)});
}

// The trailing "..." in the call is required: attrsName arrives as a slice, and Go passes a slice
// on to a variadic parameter only when it is spread.
Method PatchMethod(const RepositoryViews& v) {
  return Method{{fmt::format("// Patch{} return int64, error", v.Model), Attributes(v.updateColumns)},
                fmt::format("Patch{}({} *model.{}, attrsName ...string) (int64, error)", v.Model, v.camel, v.Model),
                fmt::format("Patch{}({}, attrsName...)", v.Model, v.camel)};
}

Method UpdateStatusMethod(const RepositoryViews& v) {
  return RecordMethod(v, "Update" + v.Model + "Status",
                      {fmt::format("// Update{}Status return int64, error", v.Model), Attributes(v.statusColumns)});
}

Method TagUpdateMethod(const RepositoryViews& v, const NamedOperation& op) {
  // An update without where attributes of its own is documented as matching on the primary keys.
  // The choice affects only the comment, since the signature takes the whole record either way.
  const bool byKeys = op.whereAttributes.empty();
  return RecordMethod(v, "Update" + v.Model + op.name,
                      {fmt::format("// Update{}{} return int64, error", v.Model, op.name), Attributes(op.columns),
                       Where(byKeys ? v.primaryKeys : op.parameters)});
}

Method DestroyMethod(const RepositoryViews& v) {
  return Method{{fmt::format("// Destroy{} return int64, error", v.Model)},
                fmt::format("Destroy{}({}) (int64, error)", v.Model, Params(v.primaryKeys)),
                fmt::format("Destroy{}({})", v.Model, Names(v.primaryKeys))};
}

Method DestroySoftMethod(const RepositoryViews& v) {
  return Method{{fmt::format("// Destroy{} return int64, error", v.Model)},
                fmt::format("Destroy{}Soft({}) (int64, error)", v.Model, Params(v.primaryKeys)),
                fmt::format("Destroy{}Soft({})", v.Model, Names(v.primaryKeys))};
}

// No record is passed here, so the where values are the parameters themselves and one list serves
// comment, signature and call.
Method TagDestroyMethod(const RepositoryViews& v, const NamedOperation& op) {
  return Method{{fmt::format("// Destroy{}{} return int64, error", v.Model, op.name), Where(op.parameters)},
                fmt::format("Destroy{}{}({}) (int64, error)", v.Model, op.name, Params(op.parameters)),
                fmt::format("Destroy{}{}({})", v.Model, op.name, Names(op.parameters))};
}

// Only the T keys are taken, ahead of the filter; the M records are the result. In the generated
// query, filter and orderBy apply to columns of M, not of the join table.
Method LinkGetsMethod(const RepositoryViews& v, const Link& l) {
  const LinkNames n = NamesOf(v, l);
  const std::string name = fmt::format("Get{}By{}{}", v.plural, n.T, n.K);
  return Method{{fmt::format("// {} return *model.{}Collection, error", name, v.Model)},
                fmt::format("{}({}filter string, orderBy string, page int, pageSize int) (*model.{}Collection, error)",
                            name, Leading(n.paramsT), v.Model),
                fmt::format("{}({}filter, orderBy, page, pageSize)", name, Leading(n.argsT))};
}

// M keys come before T keys in signature and call alike. If the two orders differed, keys of the
// same type would still compile in the proxy but arrive swapped.
Method LinkGetMethod(const RepositoryViews& v, const Link& l) {
  const LinkNames n = NamesOf(v, l);
  const std::string name = fmt::format("Get{}By{}{}", v.Model, n.T, n.K);
  return Method{{fmt::format("// {} return *model.{}, error", name, v.Model)},
                fmt::format("{}({}) (*model.{}, error)", name, JoinLists(n.paramsM, n.paramsT), v.Model),
                fmt::format("{}({})", name, JoinLists(n.argsM, n.argsT))};
}

// The T list must stay last, as Go allows a variadic parameter only at the end.
Method LinkCreateMethod(const RepositoryViews& v, const Link& l) {
  const LinkNames n = NamesOf(v, l);
  const std::string name = fmt::format("Link{}{}", v.Model, n.pluralT);
  return Method{{fmt::format("// {} return rowsAffected int64, error", name)},
                fmt::format("{}({}) (int64, error)", name, JoinLists(n.paramsM, n.listParamT)),
                fmt::format("{}({})", name, JoinLists(n.argsM, n.listArgT))};
}

// Takes the same parameters as LinkCreateMethod, since both bodies run one statement per T key
// through the same loop and return the summed row count.
Method LinkDestroyMethod(const RepositoryViews& v, const Link& l) {
  const LinkNames n = NamesOf(v, l);
  const std::string name = fmt::format("UnLink{}{}", v.Model, n.pluralT);
  return Method{{fmt::format("// {} return rowsAffected int64, error", name)},
                fmt::format("{}({}) (int64, error)", name, JoinLists(n.paramsM, n.listParamT)),
                fmt::format("{}({})", name, JoinLists(n.argsM, n.listArgT))};
}

// Returns the join record, not a T record. The body passes the join model's foreign keys under
// their own variable names, so those have to match the prefixed key names declared here.
Method LinkSubGetMethod(const RepositoryViews& v, const Link& l) {
  const LinkNames n = NamesOf(v, l);
  const std::string name = fmt::format("Get{}{}", v.Model, n.T);
  return Method{{fmt::format("// {} return *model.{}, error", name, l.join.ModelName)},
                fmt::format("{}({}) (*model.{}, error)", name, JoinLists(n.paramsM, n.paramsT), l.join.ModelName),
                fmt::format("{}({})", name, JoinLists(n.argsM, n.argsT))};
}

// Takes no separate keys: the body reads the foreign keys for its WHERE from the join record, so
// the caller must have them filled in. The parameter name is computed as modelLinks computes
// camelJ, which the body uses.
Method LinkSubUpdateMethod(const RepositoryViews& v, const Link& l) {
  const LinkNames n = NamesOf(v, l);
  const std::string name = fmt::format("Update{}{}", v.Model, n.T);
  const std::string camelJ = utils::GoVariable(utils::MakeCamel(l.join.ModelName));
  return Method{{fmt::format("// {} return int64, error", name), Attributes(l.join.UpdateColumns())},
                fmt::format("{}({} *model.{}) (int64, error)", name, camelJ, l.join.ModelName),
                fmt::format("{}({})", name, camelJ)};
}

std::vector<Member> Members(const RepositoryViews& v) {
  std::vector<Member> out;
  auto add = [&](Section s, Method m) { out.push_back(Member{s, std::move(m)}); };
  // One method for each generated key, so a model without any gets none.
  for (const model::Attribute& k : v.generatedKeys) add(Section::kCreateID, CreateIDMethod(v, k));
  add(Section::kGets, GetsMethod(v));
  for (const NamedOperation& op : v.queries) add(Section::kQueries, QueryMethod(v, op));
  add(Section::kGet, GetMethod(v));
  for (const NamedOperation& op : v.queryRows) add(Section::kQueryRows, QueryRowMethod(v, op));
  add(Section::kCreate, CreateMethod(v));
  for (const NamedOperation& op : v.creates) add(Section::kTagCreate, TagCreateMethod(v, op));
  add(Section::kUpdate, UpdateMethod(v));
  add(Section::kPatch, PatchMethod(v));
  // The status and soft delete methods exist only for a model with a status column; the test here
  // and the one before DestroySoftMethod belong together.
  if (v.status) add(Section::kUpdateStatus, UpdateStatusMethod(v));
  for (const NamedOperation& op : v.updates) add(Section::kTagUpdate, TagUpdateMethod(v, op));
  add(Section::kDestroy, DestroyMethod(v));
  if (v.status) add(Section::kDestroySoft, DestroySoftMethod(v));
  for (const NamedOperation& op : v.deletes) add(Section::kTagDestroy, TagDestroyMethod(v, op));
  // Links stay grouped, each with its four or six methods in the order modelLinks writes them, all
  // under the one section kLinks.
  for (const Link& l : v.links) {
    add(Section::kLinks, LinkGetsMethod(v, l));
    add(Section::kLinks, LinkGetMethod(v, l));
    add(Section::kLinks, LinkCreateMethod(v, l));
    add(Section::kLinks, LinkDestroyMethod(v, l));
    if (HasJoinRecord(l)) {
      add(Section::kLinks, LinkSubGetMethod(v, l));
      add(Section::kLinks, LinkSubUpdateMethod(v, l));
    }
  }
  return out;
}

}  // namespace code
