/*
 * Each step runs git as a child process in the given directory and hands a failure back to the
 * caller; the clone and branch steps prefix it with what was being done.
 */
#include "stub/git.h"

#include "stub/child.h"

namespace stub {

base::Result<std::string> GitRev(const std::string& directory) {
  base::Result<std::string> out = ChildOutput({"git", "rev-parse", "HEAD"}, directory);
  if (!out.ok()) return out.error();
  std::string rev = std::move(*out);
  while (!rev.empty() && rev.back() == '\n') rev.pop_back();
  return rev;
}

base::Error GitClone(const std::string& directory, const std::string& address, bool verbose) {
  // "--" keeps the address an address whatever it begins with.
  if (base::Error err = RunChild({"git", "clone", "--", address}, {directory, verbose})) {
    return base::Errorf("clone `{}` err: {}", address, err);
  }
  return {};
}

base::Error GitChangeBranch(const std::string& directory, const std::string& tag, const std::string& branch,
                            bool verbose) {
  const ChildOptions shown{directory, verbose};
  // An Error tests true when it holds a failure, so this branch is taken when git resolves the
  // name and a plain checkout is enough. The probe is never verbose.
  if (!RunChild({"git", "rev-parse", "--verify", "--quiet", branch}, {directory, false})) {
    if (base::Error err = RunChild({"git", "checkout", branch}, shown)) {
      return base::Errorf("checkout `{}` err: {}", branch, err);
    }
    return {};
  }
  if (base::Error err = RunChild({"git", "fetch", "--tags"}, shown)) {
    return base::Errorf("fetch `{}` err: {}", tag, err);
  }
  // The fetch has to come first, because `tag` is the starting point of the new branch.
  if (base::Error err = RunChild({"git", "checkout", "-b", branch, tag}, shown)) {
    return base::Errorf("checkout `{}` err: {}", branch, err);
  }
  return {};
}

}  // namespace stub
