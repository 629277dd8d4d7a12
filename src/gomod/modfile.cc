/*
 * Reads go.mod and go.sum text line by line and merges a skeleton's requirements and sums into a
 * project's own files. Text is split into lines, each line into tokens that remember their offset,
 * and Parse gives each line a kind while tracking the open block. MergeGoMod then copies the
 * project's lines to the output, splicing new text in at token offsets so that spacing and
 * comments survive. The views in lines and tokens point into the caller's text, which must outlive
 * them.
 */
#include "gomod/modfile.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace gomod {

namespace {

struct Token {
  // Byte offset in the line, which lets the merge replace just this word.
  size_t at;
  std::string_view text;
};

// The words of one go.mod line before its comment; a quoted word is one
// token with its quotes.
std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Tested only between words and inside unquoted ones, so "//" within quotes does not start a
    // comment.
    if (line.substr(i, 2) == "//") break;
    size_t end = i + 1;
    if (c == '"') {
      while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      // Takes in the closing quote. An unterminated quote, or a backslash as the last byte, would
      // run past the end and is cut back to the line length.
      end = std::min(end + 1, line.size());
    } else {
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
             line.substr(end, 2) != "//") {
        ++end;
      }
    }
    out.push_back({i, line.substr(i, end - i)});
    i = end;
  }
  return out;
}

std::string Unquote(std::string_view word) {
  // Strips the quotes only; escapes inside stay as written.
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return std::string(word.substr(1, word.size() - 2));
  return std::string(word);
}

bool MarkedIndirect(std::string_view line) {
  size_t comment = line.find("//");
  return comment != std::string_view::npos && line.substr(comment + 2).find("indirect") != std::string_view::npos;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    // A last line without a newline still counts, while a final newline adds no empty line: "a\n"
    // gives one line, "a\n\nb" gives three. A "\r" stays in the line and is skipped as a blank by
    // Tokens.
    if (nl == std::string_view::npos) nl = text.size();
    lines.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

// One line of a go.mod as the merge sees it.
struct Line {
  enum Kind { kOther, kGo, kModule, kRequire, kBlockStart, kBlockEnd } kind = kOther;
  bool inRequireBlock = false;  // a requirement inside "require ( ... )"
  std::vector<Token> tokens;
  // For kRequire: the tokens of path and version.
  size_t pathToken = 0;
};

std::vector<Line> Parse(const std::vector<std::string_view>& lines) {
  std::vector<Line> out;
  std::string_view block;  // the keyword of the open block
  for (std::string_view text : lines) {
    Line line;
    line.tokens = Tokens(text);
    const auto& t = line.tokens;
    // An open block is handled first, so a line in it that begins with go or module is not taken
    // for the directive. In blocks other than require, lines up to the ")" stay kOther.
    if (!block.empty()) {
      if (!t.empty() && t[0].text == ")") {
        line.kind = Line::kBlockEnd;
        block = {};
      } else if (block == "require" && t.size() >= 2) {
        line.kind = Line::kRequire;
        line.inRequireBlock = true;
      }
    } else if (t.size() >= 2 && t[1].text == "(") {
      line.kind = Line::kBlockStart;
      block = t[0].text;
    } else if (t.size() >= 3 && t[0].text == "require") {
      line.kind = Line::kRequire;
      line.pathToken = 1;
    } else if (t.size() >= 2 && t[0].text == "go") {
      line.kind = Line::kGo;
    } else if (t.size() >= 2 && t[0].text == "module") {
      line.kind = Line::kModule;
    }
    out.push_back(std::move(line));
  }
  return out;
}

// "1.18" < "1.21" < "1.21.1", compared number by number.
bool GoVersionLess(std::string_view a, std::string_view b) {
  auto parts = [](std::string_view v) {
    std::vector<long> n;
    for (size_t start = 0; start <= v.size();) {
      size_t dot = v.find('.', start);
      if (dot == std::string_view::npos) dot = v.size();
      long value = 0;
      for (char c : v.substr(start, dot - start)) {
        // Stops at the first non-digit, so "21rc1" counts as 21.
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
      }
      n.push_back(value);
      start = dot + 1;
    }
    return n;
  };
  // Vectors compare element by element and a prefix sorts first: {1,9} < {1,18}, and {1,21} <
  // {1,21,0}.
  return parts(a) < parts(b);
}

// The module path of a go.sum line and the version key ("v1.0.0" or
// "v1.0.0/go.mod"); empty for a line that is not one.
std::pair<std::string_view, std::string_view> SumKey(std::string_view line) {
  std::vector<Token> t = Tokens(line);
  // A sum line has a path, a version and a hash; anything shorter gives the empty key that callers
  // skip.
  if (t.size() < 3) return {};
  return {t[0].text, t[1].text};
}

}  // namespace

std::string ModulePath(std::string_view goMod) {
  for (const Line& line : Parse(Lines(goMod))) {
    if (line.kind == Line::kModule) return Unquote(line.tokens[1].text);
  }
  return "";
}

std::vector<Requirement> Requirements(std::string_view goMod) {
  const std::vector<std::string_view> lines = Lines(goMod);
  const std::vector<Line> parsed = Parse(lines);
  std::vector<Requirement> out;
  for (size_t i = 0; i < parsed.size(); ++i) {
    const Line& line = parsed[i];
    if (line.kind != Line::kRequire) continue;
    out.push_back({Unquote(line.tokens[line.pathToken].text), Unquote(line.tokens[line.pathToken + 1].text),
                   MarkedIndirect(lines[i])});
  }
  return out;
}

std::string MergeGoMod(std::string_view project, std::string_view skeleton, const std::vector<std::string>& retired) {
  std::string skeletonGo;
  for (const Line& line : Parse(Lines(skeleton))) {
    if (line.kind == Line::kGo) skeletonGo = std::string(line.tokens[1].text);
  }
  const std::vector<Requirement> wanted = Requirements(skeleton);
  std::map<std::string, std::string> versions;
  for (const Requirement& r : wanted) versions[r.path] = r.version;
  // Skeleton paths met in the project; the rest are added at the end.
  std::set<std::string> seen;

  const std::vector<std::string_view> lines = Lines(project);
  const std::vector<Line> parsed = Parse(lines);
  std::vector<std::string> out;
  bool haveGo = false;
  // Indexes from here on refer to out, not to the project's lines, because dropped lines make the
  // two differ.
  size_t moduleLine = std::string::npos;
  size_t insertAt = std::string::npos;  // the ")" of the first block with one of ours
  size_t blockStart = std::string::npos;
  bool blockHasOurs = false;
  bool droppedInBlock = false;
  bool afterDrop = false;  // a blank line next to a dropped one is dropped too
  for (size_t i = 0; i < parsed.size(); ++i) {
    const Line& line = parsed[i];
    std::string text(lines[i]);
    switch (line.kind) {
      case Line::kModule:
        moduleLine = out.size();
        break;
      case Line::kGo:
        haveGo = true;
        if (!skeletonGo.empty() && GoVersionLess(line.tokens[1].text, skeletonGo)) {
          // The offsets come from the unmodified line, which holds because at most one token is
          // replaced per line.
          text.replace(line.tokens[1].at, line.tokens[1].text.size(), skeletonGo);
        }
        break;
      case Line::kBlockStart:
        blockStart = out.size();
        blockHasOurs = false;
        droppedInBlock = false;
        break;
      case Line::kBlockEnd:
        // The ")" has not been pushed yet, so this is the index it is about to take, and inserting
        // there later puts new requirements last in the block.
        if (blockHasOurs && insertAt == std::string::npos) insertAt = out.size();
        // True when the opening line is the last one written, so nothing in the block survived. A
        // block that was already empty in the project is kept, as nothing was dropped from it.
        if (droppedInBlock && blockStart + 1 == out.size()) {
          out.pop_back();  // a require block left with nothing inside
          blockStart = std::string::npos;
          continue;
        }
        blockStart = std::string::npos;
        break;
      case Line::kRequire: {
        const std::string path = Unquote(line.tokens[line.pathToken].text);
        const Token& version = line.tokens[line.pathToken + 1];
        if (auto it = versions.find(path); it != versions.end()) {
          text.replace(version.at, version.text.size(), it->second);
          seen.insert(path);
          if (line.inRequireBlock) blockHasOurs = true;
        } else if (MarkedIndirect(text) && std::find(retired.begin(), retired.end(), path) != retired.end()) {
          afterDrop = true;
          droppedInBlock = droppedInBlock || line.inRequireBlock;
          continue;
        }
        break;
      }
      case Line::kOther:
        break;
    }
    // Dropping a block between two blank lines would leave both; the second is swallowed here. The
    // flag survives the continue statements above and is cleared by the next line that is kept.
    if (afterDrop && text.empty() && !out.empty() && out.back().empty()) continue;
    afterDrop = false;
    out.push_back(std::move(text));
  }
  // Still set only if nothing was kept after the last drop, so the blank lines now at the end are
  // removed.
  if (afterDrop) {
    while (!out.empty() && out.back().empty()) out.pop_back();
  }

  std::vector<std::string> missing;
  for (const Requirement& r : wanted) {
    if (!seen.count(r.path)) missing.push_back("\t" + r.path + " " + r.version);
  }
  if (!missing.empty()) {
    if (insertAt != std::string::npos) {
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), missing.begin(), missing.end());
    } else {
      while (!out.empty() && out.back().empty()) out.pop_back();
      out.push_back("");
      out.push_back("require (");
      out.insert(out.end(), missing.begin(), missing.end());
      out.push_back(")");
    }
  }
  if (!haveGo && !skeletonGo.empty()) {
    // Without a module line the go line goes at the top.
    const size_t at = moduleLine == std::string::npos ? 0 : moduleLine + 1;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), {"", "go " + skeletonGo});
  }
  std::string text;
  for (const std::string& line : out) text += line + "\n";
  return text;
}

std::string MergeGoSum(std::string_view project, std::string_view lines, const std::vector<std::string>& dropped) {
  std::vector<std::string> kept;
  std::set<std::pair<std::string, std::string>> present;
  for (std::string_view line : Lines(project)) {
    auto [path, version] = SumKey(line);
    if (path.empty()) continue;
    // Dropped paths are not recorded as present, so `lines` may bring the same module back with
    // new sums.
    if (std::find(dropped.begin(), dropped.end(), path) != dropped.end()) continue;
    present.emplace(path, version);
    kept.emplace_back(line);
  }
  for (std::string_view line : Lines(lines)) {
    auto [path, version] = SumKey(line);
    // The set insertion is also the duplicate test. "v1.0.0" and "v1.0.0/go.mod" are different
    // keys, so both lines of a module version are kept.
    if (path.empty() || !present.emplace(path, version).second) continue;
    kept.emplace_back(line);
  }
  // Stability matters because only the path is compared: lines of one path keep their order, the
  // project's before the added ones.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const std::string& a, const std::string& b) { return SumKey(a).first < SumKey(b).first; });
  std::string text;
  for (const std::string& line : kept) text += line + "\n";
  return text;
}

}  // namespace gomod
