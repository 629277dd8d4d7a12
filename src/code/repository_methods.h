// The outside of every repository method: its comment lines, its signature
// and how a caller forwards to it. The repository writes each method under
// these lines, the contract declares the signature and the proxy forwards
// the call, so one place decides what the three files say about a method.
#pragma once

#include <string>
#include <vector>

#include "code/repository_views.h"

namespace code {

struct Method {
  std::vector<std::string> comments;  // "// GetUsers return ..." lines, not indented
  std::string signature;              // GetUsers(filter string, ...) (*model.UserCollection, error)
  std::string call;                   // GetUsers(filter, orderBy, page, pageSize)
};

Method CreateIDMethod(const RepositoryViews& v, const model::Attribute& key);
Method GetsMethod(const RepositoryViews& v);
Method QueryMethod(const RepositoryViews& v, const NamedOperation& op);
Method GetMethod(const RepositoryViews& v);
Method QueryRowMethod(const RepositoryViews& v, const NamedOperation& op);
Method CreateMethod(const RepositoryViews& v);
Method TagCreateMethod(const RepositoryViews& v, const NamedOperation& op);
Method UpdateMethod(const RepositoryViews& v);
Method PatchMethod(const RepositoryViews& v);
Method UpdateStatusMethod(const RepositoryViews& v);
Method TagUpdateMethod(const RepositoryViews& v, const NamedOperation& op);
Method DestroyMethod(const RepositoryViews& v);
Method DestroySoftMethod(const RepositoryViews& v);
Method TagDestroyMethod(const RepositoryViews& v, const NamedOperation& op);
Method LinkGetsMethod(const RepositoryViews& v, const Link& l);
Method LinkGetMethod(const RepositoryViews& v, const Link& l);
Method LinkCreateMethod(const RepositoryViews& v, const Link& l);
Method LinkDestroyMethod(const RepositoryViews& v, const Link& l);
Method LinkSubGetMethod(const RepositoryViews& v, const Link& l);
Method LinkSubUpdateMethod(const RepositoryViews& v, const Link& l);

// The group a method belongs to; the contract orders the groups a little
// differently from the repository and the proxy.
enum class Section {
  kCreateID,
  kGets,
  kQueries,
  kGet,
  kQueryRows,
  kCreate,
  kTagCreate,
  kUpdate,
  kPatch,
  kUpdateStatus,
  kTagUpdate,
  kDestroy,
  kDestroySoft,
  kTagDestroy,
  kLinks,
};

struct Member {
  Section section;
  Method method;
};

// Every method of the model's repository, in the order of the repository
// file.
std::vector<Member> Members(const RepositoryViews& v);

// Whether the join model carries data of its own (non-key attributes), so
// that its record is read and updated through the link.
bool HasJoinRecord(const Link& l);

// "a, b" for two non-empty lists, otherwise the one that is not empty: lists
// of keys may be empty for a model without primary keys.
std::string JoinLists(const std::string& a, const std::string& b);

}  // namespace code
