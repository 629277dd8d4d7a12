#include "merge/diff.h"

#include <unordered_map>

namespace merge {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

namespace {

// Both texts as numbers, one per distinct line, so that the search compares
// integers; `changed_a[i]` and `changed_b[j]` mark the lines the shortest
// edit script deletes and inserts.
class Comparison {
 public:
  Comparison(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
      : changed_a_(a.size(), false), changed_b_(b.size(), false) {
    std::unordered_map<std::string_view, int> ids;
    ids.reserve(a.size() + b.size());
    auto number = [&](const std::vector<std::string_view>& lines, std::vector<int>& out) {
      out.reserve(lines.size());
      for (std::string_view line : lines) out.push_back(ids.emplace(line, static_cast<int>(ids.size())).first->second);
    };
    number(a, a_);
    number(b, b_);
    const size_t most = a.size() + b.size() + 2;
    forward_.resize(2 * most + 1);
    backward_.resize(2 * most + 1);
  }

  void Run() { Compare(0, a_.size(), 0, b_.size()); }

  std::vector<Hunk> Hunks() const {
    std::vector<Hunk> hunks;
    size_t i = 0, j = 0;
    while (i < a_.size() || j < b_.size()) {
      if (i < a_.size() && j < b_.size() && !changed_a_[i] && !changed_b_[j]) {
        ++i, ++j;
        continue;
      }
      Hunk h{i, i, j, j};
      while (i < a_.size() && changed_a_[i]) ++i;
      while (j < b_.size() && changed_b_[j]) ++j;
      h.a_end = i;
      h.b_end = j;
      hunks.push_back(h);
    }
    return hunks;
  }

 private:
  struct Snake {
    size_t x_begin, y_begin, x_end, y_end;
  };

  // Marks the shortest edit script of a[a0, a1) against b[b0, b1): the
  // common ends are cut off, the middle snake splits the rest in two.
  void Compare(size_t a0, size_t a1, size_t b0, size_t b1) {
    while (a0 < a1 && b0 < b1 && a_[a0] == b_[b0]) ++a0, ++b0;
    while (a0 < a1 && b0 < b1 && a_[a1 - 1] == b_[b1 - 1]) --a1, --b1;
    if (a0 == a1) {
      for (size_t j = b0; j < b1; ++j) changed_b_[j] = true;
      return;
    }
    if (b0 == b1) {
      for (size_t i = a0; i < a1; ++i) changed_a_[i] = true;
      return;
    }
    const Snake s = MiddleSnake(a0, a1, b0, b1);
    if (s.x_begin == a0 && s.y_begin == b0 && s.x_end == a1 && s.y_end == b1) {
      // Only if the search failed: everything changed is still a correct
      // (if long) script, where recursing on the same ranges would not end.
      for (size_t i = a0; i < a1; ++i) changed_a_[i] = true;
      for (size_t j = b0; j < b1; ++j) changed_b_[j] = true;
      return;
    }
    Compare(a0, s.x_begin, b0, s.y_begin);
    Compare(s.x_end, a1, s.y_end, b1);
  }

  // The middle snake of Myers' paper: searches forward from the start and
  // backward from the end, one edit at a time, until the paths overlap; the
  // last snake of the path that closed the gap splits the problem. Both
  // ends of the ranges differ, so the search meets before it runs out.
  Snake MiddleSnake(size_t a0, size_t a1, size_t b0, size_t b1) {
    const long n = static_cast<long>(a1 - a0);
    const long m = static_cast<long>(b1 - b0);
    const long delta = n - m;
    const bool odd = (delta & 1) != 0;
    const long max = (n + m + 1) / 2;
    const long offset = max + 1;
    long* vf = forward_.data() + offset;
    long* vb = backward_.data() + offset;
    vf[1] = 0;
    vb[1] = 0;
    for (long d = 0; d <= max; ++d) {
      for (long k = -d; k <= d; k += 2) {
        long x = (k == -d || (k != d && vf[k - 1] < vf[k + 1])) ? vf[k + 1] : vf[k - 1] + 1;
        long y = x - k;
        const long x0 = x, y0 = y;
        while (x < n && y < m && a_[a0 + x] == b_[b0 + y]) ++x, ++y;
        vf[k] = x;
        const long c = delta - k;
        if (odd && c >= -(d - 1) && c <= d - 1 && vf[k] + vb[c] >= n) {
          return Snake{a0 + x0, b0 + y0, a0 + x, b0 + y};
        }
      }
      for (long k = -d; k <= d; k += 2) {
        long x = (k == -d || (k != d && vb[k - 1] < vb[k + 1])) ? vb[k + 1] : vb[k - 1] + 1;
        long y = x - k;
        const long x0 = x, y0 = y;
        while (x < n && y < m && a_[a1 - 1 - x] == b_[b1 - 1 - y]) ++x, ++y;
        vb[k] = x;
        const long c = delta - k;
        if (!odd && c >= -d && c <= d && vf[c] + vb[k] >= n) {
          return Snake{a0 + (n - x), b0 + (m - y), a0 + (n - x0), b0 + (m - y0)};
        }
      }
    }
    // Not reached: a path of at most n + m edits always exists.
    return Snake{a0, b0, a1, b1};
  }

  std::vector<int> a_, b_;
  std::vector<bool> changed_a_, changed_b_;
  std::vector<long> forward_, backward_;
};

}  // namespace

std::vector<Hunk> Diff(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  Comparison c(a, b);
  c.Run();
  return c.Hunks();
}

}  // namespace merge
