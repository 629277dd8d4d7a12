#include "merge/merge3.h"

#include <algorithm>
#include <vector>

#include "merge/diff.h"

namespace merge {

namespace {

using Lines = std::vector<std::string_view>;

// One side's changes to the base, and where a run of base lines lies in
// that side.
struct Side {
  const Lines& lines;
  std::vector<Hunk> hunks;
  size_t next = 0;  // the first hunk not yet merged

  bool Pending() const { return next < hunks.size(); }
  const Hunk& Peek() const { return hunks[next]; }
};

void Append(std::string& out, const Lines& lines, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) out.append(lines[i]);
}

// The lines that replace base [lo, hi) on one side, given the side's hunks
// [first, last) that lie in that range (none: the side kept those lines).
struct Range {
  size_t begin, end;
};
Range SideRange(const Side& side, size_t first, size_t last, size_t lo, size_t hi) {
  if (first == last) return {0, 0};
  const Hunk& a = side.hunks[first];
  const Hunk& b = side.hunks[last - 1];
  return {a.b_begin - (a.a_begin - lo), b.b_end + (hi - b.a_end)};
}

bool SameLines(const Lines& x, Range rx, const Lines& y, Range ry) {
  if (rx.end - rx.begin != ry.end - ry.begin) return false;
  return std::equal(x.begin() + static_cast<long>(rx.begin), x.begin() + static_cast<long>(rx.end),
                    y.begin() + static_cast<long>(ry.begin));
}

void AppendMarker(std::string& out, std::string_view marker, std::string_view label) {
  if (!out.empty() && out.back() != '\n') out += '\n';
  out.append(marker);
  if (!label.empty()) {
    out += ' ';
    out.append(label);
  }
  out += '\n';
}

}  // namespace

Merged Merge3(std::string_view base_text, std::string_view ours_text, std::string_view theirs_text,
              std::string_view ours_label, std::string_view theirs_label) {
  const Lines base = SplitLines(base_text);
  const Lines ours_lines = SplitLines(ours_text);
  const Lines theirs_lines = SplitLines(theirs_text);
  Side ours{ours_lines, Diff(base, ours_lines)};
  Side theirs{theirs_lines, Diff(base, theirs_lines)};

  Merged merged;
  merged.text.reserve(std::max(ours_text.size(), theirs_text.size()) + 64);
  size_t pos = 0;  // base lines before pos are in the result
  while (ours.Pending() || theirs.Pending()) {
    // A chunk starts at the earliest pending hunk and takes in every hunk
    // of either side that overlaps or touches it, until none does.
    const bool ours_first =
        !theirs.Pending() || (ours.Pending() && ours.Peek().a_begin <= theirs.Peek().a_begin);
    const Hunk& start = ours_first ? ours.Peek() : theirs.Peek();
    const size_t lo = start.a_begin;
    size_t hi = start.a_end;
    const size_t ours_first_hunk = ours.next, theirs_first_hunk = theirs.next;
    // Pending hunks all begin at lo or later, so "touches or overlaps"
    // is a start at or before hi.
    for (bool grew = true; grew;) {
      grew = false;
      for (Side* side : {&ours, &theirs}) {
        while (side->Pending() && side->Peek().a_begin <= hi) {
          hi = std::max(hi, side->Peek().a_end);
          ++side->next;
          grew = true;
        }
      }
    }
    Append(merged.text, base, pos, lo);
    pos = hi;

    const bool ours_changed = ours.next > ours_first_hunk;
    const bool theirs_changed = theirs.next > theirs_first_hunk;
    const Range ours_range = ours_changed ? SideRange(ours, ours_first_hunk, ours.next, lo, hi) : Range{0, 0};
    const Range theirs_range =
        theirs_changed ? SideRange(theirs, theirs_first_hunk, theirs.next, lo, hi) : Range{0, 0};
    if (!theirs_changed || (ours_changed && SameLines(ours.lines, ours_range, theirs.lines, theirs_range))) {
      Append(merged.text, ours.lines, ours_range.begin, ours_range.end);
      continue;
    }
    if (!ours_changed) {
      Append(merged.text, theirs.lines, theirs_range.begin, theirs_range.end);
      continue;
    }
    // Both changed the chunk differently. Lines both sides begin or end
    // with alike stay outside the markers, so the conflict shows only what
    // differs.
    Range o = ours_range, t = theirs_range;
    while (o.begin < o.end && t.begin < t.end && ours.lines[o.begin] == theirs.lines[t.begin]) {
      merged.text.append(ours.lines[o.begin]);
      ++o.begin, ++t.begin;
    }
    size_t tail = 0;
    while (o.end - tail > o.begin && t.end - tail > t.begin &&
           ours.lines[o.end - 1 - tail] == theirs.lines[t.end - 1 - tail]) {
      ++tail;
    }
    AppendMarker(merged.text, "<<<<<<<", ours_label);
    Append(merged.text, ours.lines, o.begin, o.end - tail);
    AppendMarker(merged.text, "=======", "");
    Append(merged.text, theirs.lines, t.begin, t.end - tail);
    AppendMarker(merged.text, ">>>>>>>", theirs_label);
    Append(merged.text, ours.lines, o.end - tail, o.end);
    ++merged.conflicts;
  }
  Append(merged.text, base, pos, base.size());
  return merged;
}

}  // namespace merge
