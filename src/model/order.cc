/*
 * Counts the unplaced references of each element, places those at zero in repeated passes, and
 * lowers the counts of the elements waiting on each one placed.
 */
#include "model/order.h"

namespace model {

std::vector<size_t> DependencyOrder(const std::vector<std::vector<size_t>>& refers) {
  const size_t n = refers.size();
  // waits[i]: the others i refers to; waiting[i]: how many are unplaced.
  std::vector<std::vector<size_t>> waits(n), released_by(n);
  std::vector<size_t> waiting(n, 0);
  for (size_t i = 0; i < n; ++i) {
    for (size_t j : refers[i]) {
      if (j == i || j >= n) continue;
      // A reference listed twice is entered twice in both lists, so place() lowers the count as
      // often as it was raised.
      waits[i].push_back(j);
      released_by[j].push_back(i);
      ++waiting[i];
    }
  }

  std::vector<bool> placed(n, false);
  std::vector<size_t> out;
  out.reserve(n);
  auto place = [&](size_t j) {
    placed[j] = true;
    out.push_back(j);
    for (size_t i : released_by[j]) --waiting[i];
  };
  while (out.size() < n) {
    bool progress = false;
    for (size_t j = 0; j < n; ++j) {
      if (!placed[j] && waiting[j] == 0) {
        place(j);
        progress = true;
      }
    }
    if (progress) continue;
    size_t start = 0;
    while (placed[start]) ++start;
    // Every unplaced element still has an unplaced reference here, so the walk can always step on
    // until it repeats. With 0 referring to 1, 1 to 2 and 2 to 1, it visits 0, 1, 2, returns to 1
    // and places it; the next pass places 0 and 2.
    std::vector<bool> seen(n, false);
    size_t at = start;
    while (!seen[at]) {
      seen[at] = true;
      for (size_t j : waits[at]) {
        if (!placed[j]) {
          at = j;
          break;
        }
      }
    }
    place(at);
  }
  return out;
}

}  // namespace model
