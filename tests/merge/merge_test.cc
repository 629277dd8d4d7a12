// Line diffs against a brute-force longest common subsequence, and the
// three-way merge's results and markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "merge/diff.h"
#include "merge/merge3.h"

namespace {

using merge::Diff;
using merge::Hunk;
using merge::Merge3;
using merge::SplitLines;

// Applies the hunks to `a`; checks on the way that they are ordered and
// that only the lines they name change.
std::string Apply(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b,
                  const std::vector<Hunk>& hunks) {
  // `i` is the first line of `a` not yet copied or skipped; `b` is read only inside hunks, so a
  // wrong hunk shows up as a wrong text.
  std::string out;
  size_t i = 0;
  for (const Hunk& h : hunks) {
    // A hunk that began before the end of the last one would delete lines twice.
    EXPECT_GE(h.a_begin, i);
    for (; i < h.a_begin; ++i) out.append(a[i]);
    for (size_t j = h.b_begin; j < h.b_end; ++j) out.append(b[j]);
    i = h.a_end;
  }
  // Lines after the last hunk are unchanged; with no hunks this loop copies the whole of `a`.
  for (; i < a.size(); ++i) out.append(a[i]);
  return out;
}

// Counts deleted plus inserted lines, so a replaced line counts twice: the hunk {1, 2, 1, 2} gives
// 2.
size_t EditedLines(const std::vector<Hunk>& hunks) {
  size_t n = 0;
  for (const Hunk& h : hunks) n += (h.a_end - h.a_begin) + (h.b_end - h.b_begin);
  return n;
}

// t[i][j] is the length of the longest common subsequence of the lines from i on in `a` and from j
// on in `b`. The extra row and column stay 0 and stand for an empty rest, so the answer is at
// t[0][0], also when a text has no lines.
size_t Lcs(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  std::vector<std::vector<size_t>> t(a.size() + 1, std::vector<size_t>(b.size() + 1));
  // Both loops run downwards because an entry needs its neighbours below, to the right and
  // diagonally. Testing before the decrement lets the unsigned index reach 0 without wrapping.
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
    }
  }
  return t[0][0];
}

// Ends each line with a line feed, the last one too; no lines give an empty text.
std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(Diff, HunksOfKnownPairs) {
  struct Case {
    const char* a;
    const char* b;
    std::vector<Hunk> want;
  } cases[] = {
      {"", "", {}},
      {"x\n", "x\n", {}},
      {"", "x\ny\n", {{0, 0, 0, 2}}},
      {"a\nb\nc\n", "a\nc\n", {{1, 2, 1, 1}}},
      {"a\nb\nc\n", "a\nB\nc\nd\n", {{1, 2, 1, 2}, {3, 3, 3, 4}}},
      {"a\nb", "a\nb\n", {{1, 2, 1, 2}}},  // the missing line feed is a change
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Diff(SplitLines(c.a), SplitLines(c.b)), c.want) << c.a << " -> " << c.b;
  }
}

// Random texts over a few lines, so that they share much: every diff must
// rebuild the second text and edit no more lines than the shortest script.
TEST(Diff, ShortestScriptOnRandomTexts) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  const std::vector<std::string> pool = {"a", "b", "c", "d", "}"};
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> x(rng() % 12), y(rng() % 12);
    for (auto& l : x) l = pool[rng() % pool.size()];
    for (auto& l : y) l = pool[rng() % pool.size()];
    // The texts are kept in named strings because the lines compared below are views, which must
    // not outlive the characters they point to.
    const std::string a_text = Join(x), b_text = Join(y);
    const auto a = SplitLines(a_text), b = SplitLines(b_text);
    const std::vector<Hunk> hunks = Diff(a, b);
    ASSERT_EQ(Apply(a, b, hunks), b_text) << a_text << "--\n" << b_text;
    // The shortest script deletes what is in `a` but outside the common subsequence and inserts
    // the same for `b`. From a, b, c to a, c that is 3 + 2 - 2 * 2 = 1 line.
    ASSERT_EQ(EditedLines(hunks), a.size() + b.size() - 2 * Lcs(a, b)) << a_text << "--\n" << b_text;
    // Strictly greater means that at least one unchanged line lies between two hunks; changes that
    // touch must be reported as one hunk.
    for (size_t i = 1; i < hunks.size(); ++i) ASSERT_GT(hunks[i].a_begin, hunks[i - 1].a_end);
  }
}

TEST(Merge3, CombinesOrMarksTheTwoSidesChanges) {
  const std::string base = "package a\n\nfunc A() {\n\treturn 1\n}\n\nfunc B() {\n\treturn 2\n}\n";
  struct Case {
    const char* name;
    std::string ours, theirs, want;
    int conflicts;
  } cases[] = {
      {"edits apart are both kept",
       "package a\n\n// A is ours.\nfunc A() {\n\treturn 1\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n\treturn 1\n}\n\nfunc B() {\n\treturn 3\n}\n",
       "package a\n\n// A is ours.\nfunc A() {\n\treturn 1\n}\n\nfunc B() {\n\treturn 3\n}\n", 0},
      {"the same change on both sides is taken once",
       "package a\n\nfunc A() {\n\treturn 9\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n\treturn 9\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n\treturn 9\n}\n\nfunc B() {\n\treturn 2\n}\n", 0},
      {"the same line changed apart is a conflict of that line only",
       "package a\n\nfunc A() {\n\treturn 7\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n\treturn 8\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n<<<<<<< yours\n\treturn 7\n=======\n\treturn 8\n>>>>>>> generated\n}\n\nfunc "
       "B() {\n\treturn 2\n}\n",
       1},
      {"changes to touching lines conflict, and equal ends stay outside the markers",
       "package a\n\nfunc A() {\n\tx := 1\n\treturn 1\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n\treturn 5\n}\n\nfunc B() {\n\treturn 2\n}\n",
       "package a\n\nfunc A() {\n<<<<<<< yours\n\tx := 1\n\treturn 1\n=======\n\treturn 5\n>>>>>>> "
       "generated\n}\n\nfunc B() {\n\treturn 2\n}\n",
       1},
      {"different additions at the end conflict",
       base + "\nfunc C() {}\n", base + "\nfunc D() {}\n",
       base + "\n<<<<<<< yours\nfunc C() {}\n=======\nfunc D() {}\n>>>>>>> generated\n", 1},
      {"a side without a final line feed still gets markers on lines of their own",
       "package a\n\nfunc A() {\n\treturn 1\n}\n\nfunc B() {\n\treturn 2\n}", base + "// end\n",
       "package a\n\nfunc A() {\n\treturn 1\n}\n\nfunc B() {\n\treturn 2\n<<<<<<< yours\n}\n=======\n}\n// end\n>>>>>>> "
       "generated\n",
       1},
  };
  for (const Case& c : cases) {
    // The last two arguments are the labels that appear after the opening and closing markers.
    const merge::Merged m = Merge3(base, c.ours, c.theirs, "yours", "generated");
    EXPECT_EQ(m.text, c.want) << c.name;
    EXPECT_EQ(m.conflicts, c.conflicts) << c.name;
  }
}

// What a merge must give whenever one side made no change, or both the
// same one.
TEST(Merge3, IdentitiesOnRandomTexts) {
  std::mt19937 rng(11);
  const std::vector<std::string> pool = {"a", "b", "c", "d", "e", "f"};
  // The length may be 0, so empty bases and empty sides are covered as well.
  auto random_text = [&] {
    std::vector<std::string> x(rng() % 10);
    for (auto& l : x) l = pool[rng() % pool.size()];
    return Join(x);
  };
  for (int round = 0; round < 2000; ++round) {
    const std::string base = random_text(), other = random_text();
    // Each tuple is ours, theirs and the expected text. A side equal to the base yields to the
    // other one, and two equal sides give that text, so none of the four may report a conflict.
    for (const auto& [ours, theirs, want] : {std::tuple{base, other, other}, std::tuple{other, base, other},
                                             std::tuple{other, other, other}, std::tuple{base, base, base}}) {
      const merge::Merged m = Merge3(base, ours, theirs, "o", "t");
      ASSERT_EQ(m.text, want) << base << "--\n" << ours << "--\n" << theirs;
      ASSERT_EQ(m.conflicts, 0);
    }
  }
}

}  // namespace
