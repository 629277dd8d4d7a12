/*
 * Tests the routing tree from three sides: which registrations it refuses and in what words, what
 * a lookup returns, and how nodes are laid out inside. Routes are callbacks that carry their own
 * path, so a match can be traced back to the pattern that produced it. Registration must be
 * complete before lookups are measured, since it allocates and the lookups checked at the end must
 * not.
 */
#include "web/tree.h"

#include <atomic>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"

namespace web {
namespace {

// A callback that remembers which route it belongs to.
struct Route {
  std::string name;
  Reply operator()(Ctx&) const { return {}; }
};

// Returns the pattern the match was registered under, or an empty string for no match.
// target<Route>() gives null for another callback type, so it relies on registerAll having wrapped
// each path in a Route.
std::string routeOf(const node::Match& m) {
  if (!m.next) return "";
  return m.next->target<Route>()->name;
}

// Stops at the first refused path and returns its message; paths before it stay in the tree. An
// empty result means that all were accepted.
std::string registerAll(node& root, const std::vector<std::string>& paths) {
  try {
    for (const auto& p : paths) root.addRoute(p, Route{p});
  } catch (const RouteError& e) {
    return e.what();
  }
  return "";
}

TEST(TreeTest, RegistrationConflicts) {
  struct Case {
    std::vector<std::string> paths;
    std::string message;
  } cases[] = {
      {{"/users/:id", "/users/:name"},
       "':name' in new path '/users/:name' conflicts with existing wildcard ':id' in existing "
       "prefix '/users/:id'"},
      {{"/src/*filepath", "/src/x"},
       "'/x' in new path '/src/x' conflicts with existing wildcard '/*filepath' in existing "
       "prefix '/src/*filepath'"},
      {{"/src/", "/src/*filepath"},
       "catch-all conflicts with existing callback for the path segment root in path "
       "'/src/*filepath'"},
      {{"/a/:b:c"}, "only one wildcard per path segment is allowed, has: ':b:c' in path '/a/:b:c'"},
      {{"/a/:"}, "wildcards must be named with a non-empty name in path '/a/:'"},
      {{"/a/*"}, "wildcards must be named with a non-empty name in path '/a/*'"},
      {{"/x", "/x"}, "a callback is already registered for path '/x'"},
      {{"/a/*rest/b"}, "catch-all routes are only allowed at the end of the path in path '/a/*rest/b'"},
      {{"/a*rest"}, "no / before catch-all in path '/a*rest'"},
      // The catch-all would start the remaining path: there is no byte before it.
      {{"/abc", "/abc*x"}, "no / before catch-all in path '/abc*x'"},
      {{"/cmd/vet", "/cmd/:tool"},
       "wildcard segment ':tool' conflicts with existing children in path '/cmd/:tool'"},
      {{"/cmd/:tool/:sub", "/cmd/:tool/:other"},
       "':other' in new path '/cmd/:tool/:other' conflicts with existing wildcard ':sub' in "
       "existing prefix '/cmd/:tool/:sub'"},
      {{"/search/:query", "/search/:query/x", "/search/:query/x"},
       "a callback is already registered for path '/search/:query/x'"},
      {{"/a/:id", "/a/:idx"},
       "':idx' in new path '/a/:idx' conflicts with existing wildcard ':id' in existing prefix "
       "'/a/:id'"},
  };
  for (const auto& c : cases) {
    // A new tree per case keeps conflicts from leaking between cases. In each list the last path
    // is the one refused, and the earlier ones set up the conflict. The pair ":id" and ":idx"
    // shows that a wildcard sharing only its first letters with an existing one still clashes.
    node root;
    EXPECT_EQ(registerAll(root, c.paths), c.message) << c.paths.back();
  }
}

TEST(TreeTest, LookupRoutesParametersAndHints) {
  node root;
  ASSERT_EQ(registerAll(root, {"/", "/cmd/:tool/", "/cmd/:tool/:sub", "/src/*filepath",
                               "/search/", "/search/:query", "/user_:name", "/user_:name/about",
                               "/files/:dir/*filepath", "/doc/", "/doc/go_faq.html",
                               "/info/:user/public", "/info/:user/project/:project",
                               "/users/:id/posts"}),
            "");

  // An empty route means no match, and tsr then says whether adding or dropping a final slash
  // would find one. For "/cmd/test" it is true, as "/cmd/test/" matches, and the parameter met on
  // the way is still recorded. For "/cmd" it is false, because "/cmd/" is no route either. A
  // catch-all value keeps its leading slash, so "/src/" gives "/".
  struct Case {
    std::string path;
    std::string route;
    std::vector<std::pair<std::string, std::string>> params;
    bool tsr;
  } cases[] = {
      {"/", "/", {}, false},
      {"/cmd/test/", "/cmd/:tool/", {{"tool", "test"}}, false},
      {"/cmd/test", "", {{"tool", "test"}}, true},
      {"/cmd/test/3", "/cmd/:tool/:sub", {{"tool", "test"}, {"sub", "3"}}, false},
      {"/src/", "/src/*filepath", {{"filepath", "/"}}, false},
      {"/src/some/file.png", "/src/*filepath", {{"filepath", "/some/file.png"}}, false},
      {"/src", "", {}, true},
      {"/search/", "/search/", {}, false},
      {"/search/someth!ng+in+ünìcodé", "/search/:query", {{"query", "someth!ng+in+ünìcodé"}}, false},
      {"/search/someth!ng/", "", {{"query", "someth!ng"}}, true},
      {"/user_gopher", "/user_:name", {{"name", "gopher"}}, false},
      {"/user_gopher/about", "/user_:name/about", {{"name", "gopher"}}, false},
      {"/files/js/inc/framework.js", "/files/:dir/*filepath",
       {{"dir", "js"}, {"filepath", "/inc/framework.js"}}, false},
      {"/info/gordon/public", "/info/:user/public", {{"user", "gordon"}}, false},
      {"/info/gordon/project/go", "/info/:user/project/:project",
       {{"user", "gordon"}, {"project", "go"}}, false},
      {"/users/7/posts", "/users/:id/posts", {{"id", "7"}}, false},
      {"/users/7/posts/", "", {{"id", "7"}}, true},
      {"/doc", "", {}, true},
      {"/doc/go_faq.html/", "", {}, true},
      {"/nope", "", {}, false},
      {"/cmd", "", {}, false},
  };
  for (const auto& c : cases) {
    Params params;
    params.reserve(4);
    int supplied = 0;
    // Counts the requests for storage: a lookup may ask at most once, however many parameters it
    // captures.
    auto supplier = [&]() -> Params* {
      ++supplied;
      return &params;
    };
    node::Match m = root.getValue(c.path, supplier);
    EXPECT_EQ(routeOf(m), c.route) << c.path;
    EXPECT_EQ(m.tsr, c.tsr) << c.path;
    std::vector<std::pair<std::string, std::string>> got;
    for (const Param& p : params) got.emplace_back(p.Key, p.Value);
    EXPECT_EQ(got, c.params) << c.path;
    EXPECT_LE(supplied, 1) << c.path;
    // The match points to parameters exactly when some were captured, even if no route was found.
    EXPECT_EQ(m.params != nullptr, !c.params.empty()) << c.path;
  }
}

TEST(TreeTest, ChildrenOrderedByPriority) {
  node root;
  // The common prefix "/s" becomes the root and the paths split on the next byte. "u" holds two
  // routes and "e" one, so "u" moves to the front although "e" was registered first. Each priority
  // here is the number of routes at or below the node: 3 = 2 + 1. The indices string lists the
  // first bytes of the children in the same order, so both must be moved together.
  ASSERT_EQ(registerAll(root, {"/se/a", "/su/a", "/su/b"}), "");
  EXPECT_EQ(root.path, "/s");
  EXPECT_EQ(root.indices, "ue");
  EXPECT_EQ(root.priority, 3u);
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0]->path, "u/");
  EXPECT_EQ(root.children[0]->priority, 2u);
  EXPECT_EQ(root.children[1]->path, "e/a");
  EXPECT_EQ(root.children[1]->priority, 1u);
  EXPECT_EQ(root.nType, nodeType::root);
}

TEST(TreeTest, CatchAllShape) {
  node root;
  ASSERT_EQ(registerAll(root, {"/src/*filepath"}), "");
  EXPECT_EQ(root.path, "/src");
  EXPECT_EQ(root.indices, "/");
  ASSERT_EQ(root.children.size(), 1u);
  // A catch-all takes two nodes: a holder marked wildChild, reached through the index "/", and
  // below it the node with the pattern. The slash belongs to the pattern and not to the "/src"
  // prefix, which is why captured values begin with one.
  const node& holder = *root.children[0];
  EXPECT_TRUE(holder.wildChild);
  EXPECT_EQ(holder.nType, nodeType::catchAll);
  ASSERT_EQ(holder.children.size(), 1u);
  EXPECT_EQ(holder.children[0]->path, "/*filepath");
}

TEST(TreeTest, LookupWithoutSupplierKeepsNoParametersAndNeverAllocates) {
  node root;
  ASSERT_EQ(registerAll(root, {"/users/:id/posts/:post", "/src/*filepath", "/static"}), "");
  // Starts after registration, so only the three lookups are counted.
  test::AllocationCounter counter;
  node::Match a = root.getValue("/users/42/posts/7");
  node::Match b = root.getValue("/src/a/b/c");
  node::Match c = root.getValue("/nothing/here");
  EXPECT_EQ(counter.count(), 0);
  EXPECT_TRUE(a.next && b.next && !c.next);
  // The path has two parameters, but without a supplier there is nowhere to keep them and the
  // match carries none.
  EXPECT_EQ(a.params, nullptr);

  Params params;
  // Room for both parameters is made before the second counter starts; otherwise growing the list
  // would count as an allocation of the lookup.
  params.reserve(2);
  auto supplier = [&] { return &params; };
  test::AllocationCounter withParams;
  node::Match d = root.getValue("/users/42/posts/7", supplier);
  EXPECT_EQ(withParams.count(), 0);
  // The match must hold the supplier's own object, not a copy.
  ASSERT_EQ(d.params, &params);
  EXPECT_EQ(params.Val("post"), "7");
  EXPECT_EQ(params.Val("id"), "42");
  // An unknown name gives an empty value, not an error.
  EXPECT_EQ(params.Val("missing"), "");
}

}  // namespace
}  // namespace web
