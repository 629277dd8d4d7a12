/*
 * Matches paths against a compressed prefix tree, where ':name' takes one segment and a final
 * '*name' takes the rest. addRoute descends from the root, splits nodes where paths diverge and
 * leaves the unmatched tail to insertChild, which builds the wildcard nodes; conflicts throw
 * RouteError. getValue walks the finished tree read-only and reports a callback, or a hint that
 * adding or dropping a trailing slash would help. All of them depend on indices[k] being the byte
 * that leads to children[k], and on a wildcard child being its node's only child.
 */
#include "web/tree.h"

#include <algorithm>

#include <fmt/core.h>

namespace web {

// When a route uses a name twice, the leftmost segment wins, as getValue appends in path order. A
// missing name and an empty value look the same.
std::string_view Params::Val(std::string_view name) const {
  for (const Param& p : *this) {
    if (p.Key == name) return p.Value;
  }
  return {};
}

namespace {

size_t longestCommonPrefix(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// For "/u/:id/x" the text is ":id" and pos is 3.
struct Wildcard {
  std::string_view text;  // ":name" or "*name"; empty when there is none
  size_t pos = std::string_view::npos;
  bool valid = false;
};

// The first wildcard segment of `path`: from ':' or '*' to the next '/' or
// the end. It is invalid when it holds a second ':' or '*'.
Wildcard findWildcard(std::string_view path) {
  for (size_t start = 0; start < path.size(); ++start) {
    char c = path[start];
    if (c != ':' && c != '*') continue;
    bool valid = true;
    for (size_t end = start + 1; end < path.size(); ++end) {
      switch (path[end]) {
        case '/':
          return {path.substr(start, end - start), start, valid};
        case ':':
        case '*':
          // This leaves only the switch; the scan runs on to the segment's end so that the error
          // can quote all of it.
          valid = false;
          break;
      }
    }
    return {path.substr(start), start, valid};
  }
  return {};
}

[[noreturn]] void fail(const std::string& message) { throw RouteError(message); }



}  // namespace

// Counts one more route through the child and moves it ahead of lower priorities. With priorities
// 3, 2, 2 and pos 2 the child becomes 3, passes one sibling and stops at its equal, giving 1.
// Callers must use the returned position, as the old one may now name a sibling.
size_t node::incrementChildPrio(size_t pos) {
  uint32_t prio = ++children[pos]->priority;
  size_t newPos = pos;
  for (; newPos > 0 && children[newPos - 1]->priority < prio; --newPos) {
    std::swap(children[newPos - 1], children[newPos]);
  }
  if (newPos != pos) {
    // indices[:new] + indices[pos] + indices[new:pos] + indices[pos+1:]
    char moved = indices[pos];
    // newPos lies before pos, so the erase does not shift the insertion point.
    indices.erase(pos, 1);
    indices.insert(indices.begin() + static_cast<std::ptrdiff_t>(newPos), moved);
  }
  return newPos;
}

void node::addRoute(std::string_view p, Next callback) {
  // p shrinks during the descent; error messages need the whole path.
  const std::string full(p);
  ++priority;

  if (path.empty() && indices.empty()) {
    insertChild(p, full, std::move(callback));
    nType = nodeType::root;
    return;
  }

  node* n = this;
  for (;;) {
    size_t i = longestCommonPrefix(p, n->path);

    // Split: the common prefix stays here, the rest moves into a child.
    if (i < n->path.size()) {
      // Adding "/support" to a node "/search" shortens it to "/s" and moves "earch", with its
      // callback and children, into the child.
      auto child = std::make_unique<node>();
      child->path = n->path.substr(i);
      child->wildChild = n->wildChild;
      child->nType = nodeType::static_;
      child->indices = std::move(n->indices);
      child->children = std::move(n->children);
      child->next = std::move(n->next);
      // n already counts the new route, which does not pass through this child.
      child->priority = n->priority - 1;

      n->children.clear();
      // The byte must be read before the resize below cuts it off.
      n->indices = std::string(1, n->path[i]);
      n->path.resize(i);
      n->next = nullptr;
      n->wildChild = false;
      n->children.push_back(std::move(child));
    }

    if (i == p.size()) {
      if (n->next) fail(fmt::format("a callback is already registered for path '{}'", full));
      n->next = std::move(callback);
      return;
    }

    p.remove_prefix(i);

    if (n->wildChild) {
      n = n->children[0].get();
      ++n->priority;
      // A path may share a parameter only under the same full name: after ":id", ":id/x" goes on
      // but ":idx" conflicts. A catch-all is never shared.
      if (p.starts_with(n->path) && n->nType != nodeType::catchAll &&
          (n->path.size() >= p.size() || p[n->path.size()] == '/')) {
        continue;
      }
      std::string_view seg = p;
      if (n->nType != nodeType::catchAll) seg = seg.substr(0, seg.find('/'));
      std::string prefix = fmt::format("{}{}", std::string_view(full).substr(0, full.find(seg)), n->path);
      fail(fmt::format("'{}' in new path '{}' conflicts with existing wildcard '{}' in existing prefix '{}'",
                       seg, full, n->path, prefix));
    }

    char c = p[0];
    // insertChild links the node after a parameter without an indices entry, so the lookup below
    // would miss it and add a second child.
    if (n->nType == nodeType::param && c == '/' && n->children.size() == 1) {
      n = n->children[0].get();
      ++n->priority;
      continue;
    }

    size_t at = n->indices.find(c);
    if (at != std::string::npos) {
      at = n->incrementChildPrio(at);
      n = n->children[at].get();
      continue;
    }

    // A wildcard gets no indices entry: insertChild hangs it on n itself and throws if n already
    // has children.
    if (c != ':' && c != '*') {
      n->indices += c;
      n->children.push_back(std::make_unique<node>());
      size_t pos = n->incrementChildPrio(n->children.size() - 1);
      n = n->children[pos].get();
    }
    n->insertChild(p, full, std::move(callback));
    return;
  }
}

// Fills this node from p, one wildcard per pass. "/u/:id/x" becomes "/u/", then ":id", then "/x",
// and the callback goes to the last node.
void node::insertChild(std::string_view p, std::string_view full, Next callback) {
  node* n = this;
  for (;;) {
    Wildcard w = findWildcard(p);
    if (w.pos == std::string_view::npos) {
      n->path = std::string(p);
      n->next = std::move(callback);
      return;
    }
    const std::string wildcard(w.text);
    if (!w.valid) {
      fail(fmt::format("only one wildcard per path segment is allowed, has: '{}' in path '{}'",
                       wildcard, full));
    }
    if (wildcard.size() < 2) {
      fail(fmt::format("wildcards must be named with a non-empty name in path '{}'", full));
    }
    if (!n->children.empty()) {
      fail(fmt::format("wildcard segment '{}' conflicts with existing children in path '{}'",
                       wildcard, full));
    }

    if (wildcard[0] == ':') {
      // At position 0 the node keeps the path it already has.
      if (w.pos > 0) {
        n->path = std::string(p.substr(0, w.pos));
        p.remove_prefix(w.pos);
      }
      n->wildChild = true;
      auto child = std::make_unique<node>();
      child->nType = nodeType::param;
      child->path = wildcard;
      child->priority = 1;
      node* param = child.get();
      n->children.push_back(std::move(child));
      if (wildcard.size() == p.size()) {
        param->next = std::move(callback);
        return;
      }
      p.remove_prefix(wildcard.size());
      auto rest = std::make_unique<node>();
      rest->priority = 1;
      n = rest.get();
      param->children.push_back(std::move(rest));
      continue;
    }

    // Catch-all.
    if (w.pos + wildcard.size() != p.size()) {
      fail(fmt::format("catch-all routes are only allowed at the end of the path in path '{}'", full));
    }
    if (!n->path.empty() && n->path.back() == '/') {
      fail(fmt::format(
          "catch-all conflicts with existing callback for the path segment root in path '{}'", full));
    }
    if (w.pos == 0 || p[w.pos - 1] != '/') fail(fmt::format("no / before catch-all in path '{}'", full));
    size_t slash = w.pos - 1;
    n->path = std::string(p.substr(0, slash));

    auto holder = std::make_unique<node>();
    holder->wildChild = true;
    holder->nType = nodeType::catchAll;
    holder->priority = 1;
    auto leaf = std::make_unique<node>();
    leaf->path = std::string(p.substr(slash));
    leaf->nType = nodeType::catchAll;
    leaf->next = std::move(callback);
    leaf->priority = 1;
    holder->children.push_back(std::move(leaf));
    n->children.push_back(std::move(holder));
    n->indices.assign(1, '/');
    return;
  }
}

// Never backtracks, since a wildcard has no siblings. Without a supplier parameters are matched
// but not recorded; with one, params may be filled even when next stays null. next points into the
// tree, so it lives no longer than its node.
node::Match node::getValue(std::string_view p, ParamsSupplier supplier) const {
  Match m;
  const node* n = this;
  for (;;) {
    const std::string& prefix = n->path;
    if (p.size() > prefix.size()) {
      if (p.starts_with(prefix)) {
        p.remove_prefix(prefix.size());

        if (!n->wildChild) {
          // p is longer than the prefix here, so p[0] exists.
          size_t at = n->indices.find(p[0]);
          if (at != std::string::npos) {
            n = n->children[at].get();
            continue;
          }
          m.tsr = p == "/" && n->next;
          return m;
        }

        n = n->children[0].get();
        switch (n->nType) {
          case nodeType::param: {
            size_t end = std::min(p.find('/'), p.size());
            if (supplier) {
              if (!m.params) m.params = supplier();
              m.params->push_back({std::string_view(n->path).substr(1), p.substr(0, end)});
            }
            if (end < p.size()) {
              if (!n->children.empty()) {
                p.remove_prefix(end);
                n = n->children[0].get();
                continue;
              }
              // Only a slash is left over, as for "/u/7/" when "/u/:id" is registered.
              m.tsr = p.size() == end + 1;
              return m;
            }
            if (n->next) {
              m.next = &n->next;
            } else if (n->children.size() == 1) {
              const node* child = n->children[0].get();
              // The slash is missing: either "/u/:id/" is registered, or a catch-all follows the
              // parameter, whose parent has an empty path and the index '/'.
              m.tsr = (child->path == "/" && child->next) ||
                      (child->path.empty() && child->indices == "/");
            }
            return m;
          }
          case nodeType::catchAll:
            if (supplier) {
              if (!m.params) m.params = supplier();
              m.params->push_back({std::string_view(n->path).substr(2), p});
            }
            if (n->next) m.next = &n->next;
            return m;
          default:
            throw std::logic_error("invalid node type");
        }
      }
    } else if (p == prefix) {
      if (n->next) {
        m.next = &n->next;
        return m;
      }
      // The root is excluded because dropping its slash would leave an empty path.
      if (p == "/" && n->wildChild && n->nType != nodeType::root) {
        m.tsr = true;
        return m;
      }
      if (p == "/" && n->nType == nodeType::static_) {
        m.tsr = true;
        return m;
      }
      size_t at = n->indices.find('/');
      if (at != std::string::npos) {
        const node* child = n->children[at].get();
        m.tsr = (child->path.size() == 1 && child->next) ||
                (child->nType == nodeType::catchAll && child->children[0]->next);
      }
      return m;
    }

    // p diverges from the prefix or ends inside it. "/docs" against the node "/docs/" lacks just
    // the slash, 6 bytes against 5 + 1.
    m.tsr = p == "/" || (prefix.size() == p.size() + 1 && prefix[p.size()] == '/' &&
                         std::string_view(prefix).substr(0, p.size()) == p && n->next);
    return m;
  }
}

}  // namespace web
