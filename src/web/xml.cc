/*
 * Escapes text for XML output and reads a document into a tree of Element nodes. Parse runs a
 * Parser whose methods share one cursor over the input: document skips the prolog, then element
 * calls itself for each child and hands tags, attributes and entities to the helpers. The first
 * error ends the parse and is passed up unchanged with its line number. One character range serves
 * both directions, but writing replaces what lies outside it while reading refuses it.
 */
#include "web/xml.h"

#include <cctype>

#include <fmt/core.h>

#include "base/quote.h"

namespace web::xml {

namespace {

// The characters XML 1.0 allows: most control characters, the surrogates D800 to DFFF, and FFFE
// and FFFF are left out.
bool inCharacterRange(char32_t r) {
  return r == 0x09 || r == 0x0A || r == 0x0D || (r >= 0x20 && r <= 0xD7FF) ||
         (r >= 0xE000 && r <= 0xFFFD) || (r >= 0x10000 && r <= 0x10FFFF);
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    size_t size = 1;
    char32_t r = static_cast<unsigned char>(s[i]);
    // ASCII bytes skip the decoder and keep size 1; for others DecodeRune sets how many bytes to
    // copy and step over.
    if (r >= 0x80) r = base::DecodeRune(s, i, size);
    switch (r) {
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // Written as references because an XML reader would otherwise normalise them to spaces in
      // attribute values, and a bare carriage return to a newline in text.
      case '\t': out += "&#x9;"; break;
      case '\n': out += "&#xA;"; break;
      case '\r': out += "&#xD;"; break;
      default:
        if (!inCharacterRange(r) || (r == 0xFFFD && size == 1)) out += "\xEF\xBF\xBD";
        else out.append(s, i, size);
    }
    i += size;
  }
}

namespace {

// A recursive-descent reader of one element with its content.
class Parser {
 public:
  explicit Parser(std::string_view data) : s_(data) {}

  // Reading stops at the end tag of the root, so whatever follows it is not looked at.
  base::Result<std::unique_ptr<Element>> document() {
    if (base::Error err = skipMisc()) return err;
    if (pos_ >= s_.size()) return base::Error("EOF");
    if (s_[pos_] != '<') return syntax("unexpected text before the root element");
    return element(0);
  }

 private:
  // The line is found by counting newlines before the cursor, so callers must build the error
  // while pos_ still marks the place to report.
  base::Error syntax(std::string_view what) const {
    int line = 1;
    for (size_t i = 0; i < pos_ && i < s_.size(); ++i) line += s_[i] == '\n';
    return base::Errorf("XML syntax error on line {}: {}", line, what);
  }

  bool startsWith(std::string_view p) const { return s_.substr(pos_).starts_with(p); }

  // On failure the cursor stays at the start of the construct, and the error names the line where
  // it was opened.
  base::Error skipPast(std::string_view end, std::string_view what) {
    size_t at = s_.find(end, pos_);
    if (at == std::string_view::npos) return syntax(what);
    pos_ = at + end.size();
    return {};
  }

  // Skips white space, comments, processing instructions and a doctype.
  base::Error skipMisc() {
    for (;;) {
      while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      // Comments must be tried before the general "<!" case, which would end at the first '>'
      // inside the comment.
      if (startsWith("<?")) {
        if (base::Error e = skipPast("?>", "unexpected EOF")) return e;
      } else if (startsWith("<!--")) {
        if (base::Error e = skipPast("-->", "unexpected EOF")) return e;
      } else if (startsWith("<!")) {
        if (base::Error e = skipPast(">", "unexpected EOF")) return e;
      } else {
        return {};
      }
    }
  }

  static bool nameByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' ||
           c == '.' || static_cast<unsigned char>(c) >= 0x80;
  }

  base::Result<std::string> name() {
    size_t start = pos_;
    while (pos_ < s_.size() && nameByte(s_[pos_])) ++pos_;
    if (pos_ == start) return syntax("expected element name after <");
    std::string_view n = s_.substr(start, pos_ - start);
    return std::string(n);
  }

  // Drops a namespace prefix: "a:item" becomes "item".
  static std::string_view local(std::string_view n) {
    size_t colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
  }

  // Expects the cursor on '&' and leaves it after ';'. The length limit keeps a stray ampersand
  // from running on to a distant semicolon.
  base::Error entity(std::string& out) {
    size_t semi = s_.find(';', pos_);
    if (semi == std::string_view::npos || semi - pos_ > 12) return syntax("invalid character entity");
    std::string_view ent = s_.substr(pos_ + 1, semi - pos_ - 1);
    pos_ = semi + 1;
    if (ent == "lt") out += '<';
    else if (ent == "gt") out += '>';
    else if (ent == "amp") out += '&';
    else if (ent == "apos") out += '\'';
    else if (ent == "quot") out += '"';
    else if (ent.starts_with("#")) {
      bool hex = ent.size() > 1 && ent[1] == 'x';
      std::string_view digits = ent.substr(hex ? 2 : 1);
      if (digits.empty()) return syntax(fmt::format("invalid character entity &{};", ent));
      char32_t r = 0;
      for (char c : digits) {
        int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : hex && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                : -1;
        // Checking r before it grows keeps the arithmetic within 32 bits: at most 0x10FFFF * 16 +
        // 15. For "#x41" r goes 4, then 4 * 16 + 1 = 65, which is 'A'.
        if (d < 0 || r > 0x10FFFF) return syntax(fmt::format("invalid character entity &{};", ent));
        r = r * (hex ? 16 : 10) + static_cast<char32_t>(d);
      }
      // Catches what the digit loop lets through, such as "&#0;", a surrogate, or a last digit
      // that passes the limit.
      if (!inCharacterRange(r)) return syntax(fmt::format("invalid character entity &{};", ent));
      base::AppendRune(out, r);
    } else {
      return syntax(fmt::format("invalid character entity &{};", ent));
    }
    return {};
  }

  // Checks the form of the attributes but keeps none of them, as Element has no place for them.
  // Jumping from quote to quote means a '>' inside a value does not end the tag.
  base::Error attributes(bool& selfClosing) {
    for (;;) {
      while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      if (pos_ >= s_.size()) return syntax("unexpected EOF");
      if (s_[pos_] == '>') {
        ++pos_;
        return {};
      }
      if (startsWith("/>")) {
        pos_ += 2;
        selfClosing = true;
        return {};
      }
      auto n = name();
      if (!n) return n.error();
      while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      if (pos_ >= s_.size() || s_[pos_] != '=') return syntax("attribute name without = in element");
      ++pos_;
      while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) return syntax("unquoted or missing attribute value in element");
      char quote = s_[pos_++];
      size_t end = s_.find(quote, pos_);
      if (end == std::string_view::npos) return syntax("unexpected EOF");
      pos_ = end + 1;
    }
  }

  base::Result<std::unique_ptr<Element>> element(int depth) {
    // Bounds the recursion so that deeply nested input gives an error instead of exhausting the
    // stack; the root has depth 0.
    if (depth > 1000) return syntax("exceeded max depth");
    ++pos_;  // '<'
    auto n = name();
    if (!n) return n.error();
    auto e = std::make_unique<Element>();
    e->name = std::string(local(*n));
    bool selfClosing = false;
    if (base::Error err = attributes(selfClosing)) return err;
    if (selfClosing) return e;

    for (;;) {
      if (pos_ >= s_.size()) return syntax("unexpected EOF");
      char c = s_[pos_];
      if (c == '&') {
        if (base::Error err = entity(e->text)) return err;
      } else if (c != '<') {
        // Direct text gathers in one string around the children: "a<b/>c" gives text "ac" and one
        // child b.
        e->text += c;
        ++pos_;
      } else if (startsWith("</")) {
        pos_ += 2;
        auto end = name();
        if (!end) return end.error();
        // Compares the full names, prefix included, so <a:x> is not closed by </b:x> although both
        // have the local name x.
        if (*end != *n) return syntax(fmt::format("element <{}> closed by </{}>", *n, *end));
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        if (pos_ >= s_.size() || s_[pos_] != '>') return syntax(fmt::format("invalid characters between </{} and >", *end));
        ++pos_;
        return e;
      } else if (startsWith("<![CDATA[")) {
        size_t start = pos_ + 9;
        size_t end = s_.find("]]>", start);
        if (end == std::string_view::npos) return syntax("unexpected EOF in CDATA section");
        // CDATA is copied as it stands, so "&lt;" in it stays four characters.
        e->text.append(s_.substr(start, end - start));
        pos_ = end + 3;
      } else if (startsWith("<!--")) {
        if (base::Error err = skipPast("-->", "unexpected EOF")) return err;
      } else if (startsWith("<?")) {
        if (base::Error err = skipPast("?>", "unexpected EOF")) return err;
      } else {
        auto child = element(depth + 1);
        if (!child) return child.error();
        e->children.push_back(std::move(*child));
      }
    }
  }

  std::string_view s_;
  // Never passes s_.size(); startsWith depends on this, since substr throws beyond the end.
  size_t pos_ = 0;
};

}  // namespace

base::Result<std::unique_ptr<Element>> Parse(std::string_view data) { return Parser(data).document(); }

namespace detail {

// Returns a view into s. Text of nothing but space becomes empty, which unmarshal stores as zero
// or false.
std::string_view trimSpace(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace detail
}  // namespace web::xml
