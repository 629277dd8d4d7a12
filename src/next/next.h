// The driver of `fwkgen next`: finds where the front end lives and writes,
// per Go project, its library files (api, hooks, address, types) or its
// pages.
#pragma once

#include <string>

#include "base/error.h"
#include "base/result.h"

namespace next {

// Where the front end is written: paths below `base` (absolute).
struct Location {
  std::string base;  // the directory the project walk starts from
  std::string root;  // the front-end root, relative to base
  // Length of base and its "/": what announcements leave out.
  size_t cut() const { return base.size() + 1; }
  // The tree whose record of generated texts the files written here join:
  // the Next.js application, or the Go project that holds the fallback root.
  std::string tree() const { return root == kFallbackRoot ? base : base + "/" + root; }
  static constexpr std::string_view kFallbackRoot = ".config/fwk";
};

class Next {
 public:
  Next(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Per project: app/lib/<key>/index.ts, hook.ts, api.ts and type.ts.
  base::Error CreateApi() const;
  // Per project: the pages under app/(root)/<key>/; then the navigation's
  // list of every project's models, app/lib/data.ts.
  base::Error CreateView() const;

  bool verbose;
  bool force;

 private:
  // Inside a Next.js application: the parent is the base (the process
  // moves there) and the application directory the root. In a Go project:
  // the project is the base and ".config/fwk" the root.
  base::Result<Location> locate() const;
};

// The process's Next: made by the first call, later arguments are ignored.
Next& CreateNext(bool verbose, bool force);

}  // namespace next
