// Line differences between two texts: the shortest edit script of Myers'
// O(ND) algorithm in its linear-space form, as the hunks that turn one text
// into the other. The three-way merge (merge3.h) is built on it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace merge {

// A text cut into lines, each with its line feed (the last may lack one, so
// that a missing final line feed is a difference like any other).
std::vector<std::string_view> SplitLines(std::string_view text);

// Lines [a_begin, a_end) of the first text are replaced by lines
// [b_begin, b_end) of the second; either range may be empty.
struct Hunk {
  size_t a_begin = 0;
  size_t a_end = 0;
  size_t b_begin = 0;
  size_t b_end = 0;
  friend bool operator==(const Hunk&, const Hunk&) = default;
};

// The hunks that turn `a` into `b`, in order, each separated from the next
// by at least one unchanged line.
std::vector<Hunk> Diff(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b);

}  // namespace merge
