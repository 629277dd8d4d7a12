// The dependency order shared by models and tables: each element after the
// elements it refers to, otherwise in input order.
#pragma once

#include <cstddef>
#include <vector>

namespace model {

// `refers[i]` lists the elements i refers to (i itself is ignored). The
// result holds every index exactly once: passes over the input place each
// element whose references are all placed, so one placed early in a pass can
// release a later one in the same pass. When no element can be placed
// (references in a cycle), the cycle is broken at the first unplaced
// element's chain of references: the first element met twice on it goes
// first, so the order still ends and drops nothing.
std::vector<size_t> DependencyOrder(const std::vector<std::vector<size_t>>& refers);

}  // namespace model
