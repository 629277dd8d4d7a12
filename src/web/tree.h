// The route tree: a compressed prefix tree per request method that maps URL
// paths to callbacks and extracts path parameters while matching. Children
// are selected by their first byte and kept ordered by priority (the number
// of routes below them) so busy branches are tried first. A segment ":name"
// matches one path segment; "*name" matches the rest of the path and may
// only end a route. Registration rejects every ambiguity by throwing
// RouteError; lookup never allocates except for the parameter list it is
// handed by the supplier.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "web/function_ref.h"
#include "web/reply.h"

namespace web {

// A path parameter. Both views point into the route tree and the request
// path, so a parameter is valid only while its request is being served.
struct Param {
  std::string_view Key;
  std::string_view Value;
};

class Params : public std::vector<Param> {
 public:
  // Value of the first parameter with that key, or empty.
  std::string_view Val(std::string_view name) const;
};

// A conflict or malformed path found while routes are registered: a
// programming error of the route table, raised during set-up.
class RouteError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

enum class nodeType : uint8_t { static_ = 0, root = 1, param = 2, catchAll = 3 };

// Supplies an empty parameter list on first need during a lookup.
using ParamsSupplier = FunctionRef<Params*()>;

class node {
 public:
  struct Match {
    const Next* next = nullptr;  // none when no route matched
    Params* params = nullptr;    // the supplied list, when parameters were seen
    bool tsr = false;            // the path with a slash added or removed has a route
  };

  // Registers a route; throws RouteError on any conflict.
  void addRoute(std::string_view path, Next next);
  // Finds the route of `path`. Without a supplier no parameters are kept.
  Match getValue(std::string_view path, ParamsSupplier supplier = nullptr) const;
  // Adds one to the priority of child `pos`, moves it before every child of
  // lower priority and returns its new position.
  size_t incrementChildPrio(size_t pos);

  std::string path;
  std::string indices;
  bool wildChild = false;
  nodeType nType = nodeType::static_;
  uint32_t priority = 0;
  std::vector<std::unique_ptr<node>> children;
  Next next;

 private:
  void insertChild(std::string_view path, std::string_view full, Next next);
};

}  // namespace web
