// Three-way merge of texts by lines, as `git merge-file` does: the changes
// that `ours` and `theirs` each made to `base` are combined; where both
// changed the same lines (or lines that touch) differently, the result holds
// both versions between conflict markers:
//
//   <<<<<<< ours-label
//   ...ours...
//   =======
//   ...theirs...
//   >>>>>>> theirs-label
//
// Regeneration uses it with the user's file as ours and the new generation
// as theirs, over the text last generated.
#pragma once

#include <string>
#include <string_view>

namespace merge {

struct Merged {
  std::string text;
  int conflicts = 0;  // the number of conflict regions in text
};

Merged Merge3(std::string_view base, std::string_view ours, std::string_view theirs, std::string_view ours_label,
              std::string_view theirs_label);

}  // namespace merge
