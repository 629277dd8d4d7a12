/*
 * Splits template text into a flat list of items in one forward pass. Lex builds a Lexer, whose
 * Run drives a state machine: text up to a left delimiter, then the delimiter or a comment, then
 * tokens inside the action until a right delimiter leads back to text. The states share a cursor:
 * start_ marks where the current item begins and pos_ how far reading has got, and emitting or
 * ignoring brings start_ up to pos_. An error ends the run, leaving the items found so far
 * followed by an error item.
 */
#include "tmpl/lexer.h"

#include <fmt/core.h>

#include "base/quote.h"

namespace tmpl {

namespace {

// Marks the end of input. It is neither a space nor alphanumeric, so the loops that read runs of
// such runes stop at the end of the text without a test of their own.
constexpr char32_t kEOFRune = 0xFFFFFFFF;
constexpr size_t kTrimMarkerLen = 2;  // "- " after a left delimiter, " -" before a right one

bool IsSpace(char32_t r) { return r == ' ' || r == '\t' || r == '\r' || r == '\n'; }

// Letters and digits of the common scripts (a coarse table standing in for
// Unicode's letter and digit classes); symbols, punctuation and emoji are
// not.
bool IsUnicodeLetter(char32_t r) {
  static constexpr char32_t kRanges[][2] = {
      {0xAA, 0xAA},       {0xB5, 0xB5},       {0xBA, 0xBA},       {0xC0, 0xD6},
      {0xD8, 0xF6},       {0xF8, 0x2FF},      {0x370, 0x373},     {0x376, 0x3FF},
      {0x400, 0x481},     {0x48A, 0x52F},     {0x531, 0x587},     {0x5D0, 0x5F2},
      {0x620, 0x64A},     {0x660, 0x669},     {0x671, 0x6D3},     {0x904, 0x939},
      {0x966, 0x96F},     {0xE01, 0xE30},     {0x10A0, 0x10FF},   {0x1100, 0x11FF},
      {0x1E00, 0x1FFF},   {0x3041, 0x3096},   {0x30A1, 0x30FA},   {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFF10, 0xFF19},
      {0xFF21, 0xFF3A},   {0xFF41, 0xFF5A},   {0x20000, 0x2FFFF},
  };
  for (const auto& range : kRanges)
    if (r >= range[0] && r <= range[1]) return r != 0xD7 && r != 0xF7;
  return false;
}

bool IsAlphaNumeric(char32_t r) {
  return r == '_' || (r >= 'a' && r <= 'z') || (r >= 'A' && r <= 'Z') ||
         (r >= '0' && r <= '9') || (r >= 0x80 && r != kEOFRune && IsUnicodeLetter(r));
}

// Go's %#U: U+0041 'A'.
std::string RuneDescription(char32_t r) {
  std::string out = fmt::format("U+{:04X}", static_cast<uint32_t>(r));
  // Control characters are described by code alone, as U+0007, with no quoted form.
  if (r >= 0x20 && r != 0x7F && !(r >= 0x80 && r < 0xA0)) {
    out += " '";
    base::AppendRune(out, r);
    out += '\'';
  }
  return out;
}

// The whitespace after the minus is required: {{- 3}} trims and holds the number 3, while {{-3}}
// holds the number -3.
bool HasLeftTrimMarker(std::string_view s) {
  return s.size() >= 2 && s[0] == '-' && IsSpace(static_cast<unsigned char>(s[1]));
}

bool HasRightTrimMarker(std::string_view s) {
  return s.size() >= 2 && IsSpace(static_cast<unsigned char>(s[0])) && s[1] == '-';
}

// Keeps a view of the text, which must outlive it. One object serves one Run, since Run moves the
// items and the error out.
class Lexer {
 public:
  Lexer(std::string_view text, const LexOptions& options) : text_(text), opt_(options) {}

  LexResult Run() {
    State state = State::kText;
    while (state != State::kDone) {
      switch (state) {
        case State::kText: state = LexText(); break;
        case State::kLeftDelim: state = LexLeftDelim(); break;
        case State::kComment: state = LexComment(); break;
        case State::kInsideAction: state = LexInsideAction(); break;
        case State::kDone: break;
      }
    }
    return LexResult{std::move(items_), std::move(error_)};
  }

 private:
  enum class State { kText, kLeftDelim, kComment, kInsideAction, kDone };

  // --- Cursor helpers.

  char32_t NextRune() {
    if (pos_ >= text_.size()) {
      // With a width of 0, a Backup at the end of the text moves nothing, so Peek can be repeated
      // there.
      width_ = 0;
      return kEOFRune;
    }
    size_t size;
    char32_t r = base::DecodeRune(text_, pos_, size);
    width_ = size;
    pos_ += size;
    if (r == '\n') ++line_;
    return r;
  }
  // Undoes a single NextRune, since only the last width is kept. Stepping back over a newline also
  // takes back its line count.
  void Backup() {
    pos_ -= width_;
    if (width_ == 1 && text_[pos_] == '\n') --line_;
  }
  char32_t Peek() {
    char32_t r = NextRune();
    Backup();
    return r;
  }
  bool Accept(std::string_view valid) {
    char32_t r = NextRune();
    if (r != kEOFRune && r < 0x80 && valid.find(static_cast<char>(r)) != std::string_view::npos)
      return true;
    Backup();
    return false;
  }
  void AcceptRun(std::string_view valid) {
    while (Accept(valid)) {
    }
  }
  // Moves to `pos`, counting the lines passed.
  void Skip(size_t pos) {
    // `pos` must not lie before pos_: lines are counted going forward and would not be taken back.
    for (size_t i = pos_; i < pos; ++i)
      if (text_[i] == '\n') ++line_;
    pos_ = pos;
  }

  void Emit(ItemType type) {
    items_.push_back(Item{type, start_, text_.substr(start_, pos_ - start_), start_line_});
    Ignore();
  }
  // For an item whose text is shorter than the range read, such as text that lost its trailing
  // whitespace.
  void EmitValue(ItemType type, std::string_view val) {
    items_.push_back(Item{type, start_, val, start_line_});
    Ignore();
  }
  void Ignore() {
    start_ = pos_;
    start_line_ = line_;
  }
  // Ends lexing with an error item.
  State Error(std::string message) {
    error_ = std::move(message);
    // The item itself has no text, as the message is kept in error_. Its position is the start of
    // the current item, which may lie before the cursor.
    items_.push_back(Item{ItemType::kError, start_, {}, start_line_});
    return State::kDone;
  }

  // At a right delimiter, possibly preceded by a trim marker?
  bool AtRightDelim(bool& trim) {
    // Leaves the cursor where it is. When `trim` comes back true, the caller has to skip the
    // marker's two bytes before the delimiter.
    std::string_view rest = text_.substr(pos_);
    if (HasRightTrimMarker(rest) && rest.substr(kTrimMarkerLen).starts_with(opt_.right_delim)) {
      trim = true;
      return true;
    }
    trim = false;
    return rest.starts_with(opt_.right_delim);
  }
  // Does what follows end a word (field, variable, identifier)?
  bool AtTerminator() {
    char32_t r = Peek();
    if (IsSpace(r)) return true;
    switch (r) {
      case kEOFRune:
      case '.':
      case ',':
      case '|':
      case ':':
      case ')':
      case '(': return true;
      default: break;
    }
    // Lets a word end directly at the delimiter, as in {{.Name}}, with no space between.
    return text_.substr(pos_).starts_with(opt_.right_delim);
  }

  // --- States.

  State LexText() {
    size_t at = text_.find(opt_.left_delim, pos_);
    if (at == std::string_view::npos) {
      Skip(text_.size());
      if (pos_ > start_) Emit(ItemType::kText);
      Emit(ItemType::kEOF);
      return State::kDone;
    }
    // Moves over all the text, including whitespace trimmed below, so that newlines in it still
    // count. For "hi  {{- .X}}" the text item is "hi".
    Skip(at);
    size_t text_end = at;
    if (HasLeftTrimMarker(text_.substr(at + opt_.left_delim.size()))) {
      while (text_end > start_ && IsSpace(static_cast<unsigned char>(text_[text_end - 1])))
        --text_end;
    }
    if (text_end > start_) {
      EmitValue(ItemType::kText, text_.substr(start_, text_end - start_));
    }
    // Needed when nothing was emitted, as with text that is all trimmed whitespace: start_ would
    // otherwise still point in front of it.
    Ignore();
    return State::kLeftDelim;
  }

  State LexLeftDelim() {
    size_t after = opt_.left_delim.size();
    bool trim = HasLeftTrimMarker(text_.substr(pos_ + after));
    if (trim) after += kTrimMarkerLen;
    if (text_.substr(pos_ + after).starts_with("/*")) {
      Skip(pos_ + after);
      Ignore();
      return State::kComment;
    }
    Skip(pos_ + opt_.left_delim.size());
    Emit(ItemType::kLeftDelim);
    // The marker is skipped after the delimiter was emitted, so it ends up in no item.
    Skip(pos_ + (trim ? kTrimMarkerLen : 0));
    Ignore();
    paren_depth_ = 0;
    return State::kInsideAction;
  }

  State LexComment() {
    size_t end = text_.find("*/", pos_ + 2);
    if (end == std::string_view::npos) return Error("unclosed comment");
    Skip(end + 2);
    bool trim;
    if (!AtRightDelim(trim)) return Error("comment ends before closing delimiter");
    if (opt_.emit_comments) Emit(ItemType::kComment);
    if (trim) Skip(pos_ + kTrimMarkerLen);
    Skip(pos_ + opt_.right_delim.size());
    if (trim) SkipSpace();
    Ignore();
    return State::kText;
  }

  void SkipSpace() {
    size_t p = pos_;
    while (p < text_.size() && IsSpace(static_cast<unsigned char>(text_[p]))) ++p;
    Skip(p);
  }

  State LexRightDelim(bool trim) {
    if (trim) {
      Skip(pos_ + kTrimMarkerLen);
      // Drops the marker first, so that the item holds the delimiter alone.
      Ignore();
    }
    Skip(pos_ + opt_.right_delim.size());
    Emit(ItemType::kRightDelim);
    if (trim) {
      SkipSpace();
      Ignore();
    }
    return State::kText;
  }

  State LexInsideAction() {
    bool trim;
    // Tested before anything else, because the characters of }} would otherwise be taken as
    // ordinary kChar items.
    if (AtRightDelim(trim)) {
      if (paren_depth_ == 0) return LexRightDelim(trim);
      return Error("unclosed left paren");
    }
    char32_t r = NextRune();
    if (r == kEOFRune) return Error("unclosed action");
    if (IsSpace(r)) {
      // Hands the space back so that LexSpace counts it and can rely on the byte before pos_ being
      // a space.
      Backup();
      return LexSpace();
    }
    switch (r) {
      case '=': Emit(ItemType::kAssign); return State::kInsideAction;
      case ':':
        if (NextRune() != '=') return Error("expected :=");
        Emit(ItemType::kDeclare);
        return State::kInsideAction;
      case '|': Emit(ItemType::kPipe); return State::kInsideAction;
      case '"': return LexQuote();
      case '`': return LexRawQuote();
      case '$': return LexWord(ItemType::kVariable);
      case '\'': return LexChar();
      case '.':
        // Tells .5, a number, from .Name, a field. The digit is read straight from text_, so
        // width_ still belongs to the '.' and Backup returns to it.
        if (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
          Backup();
          return LexNumber();
        }
        return LexWord(ItemType::kField);
      case '(':
        Emit(ItemType::kLeftParen);
        ++paren_depth_;
        return State::kInsideAction;
      case ')':
        Emit(ItemType::kRightParen);
        if (--paren_depth_ < 0) return Error("unexpected right paren " + RuneDescription(r));
        return State::kInsideAction;
      default: break;
    }
    if (r == '+' || r == '-' || (r >= '0' && r <= '9')) {
      Backup();
      return LexNumber();
    }
    if (IsAlphaNumeric(r)) {
      Backup();
      return LexIdentifier();
    }
    // Other printable ASCII, such as a comma, is passed on as a kChar item.
    if (r < 0x80 && r >= 0x20 && r != 0x7F) {
      Emit(ItemType::kChar);
      return State::kInsideAction;
    }
    return Error("unrecognized character in action: " + RuneDescription(r));
  }

  State LexSpace() {
    int spaces = 0;
    while (IsSpace(Peek())) {
      NextRune();
      ++spaces;
    }
    // The last space may belong to a trim marker before the right delimiter.
    std::string_view from_last = text_.substr(pos_ - 1);
    if (HasRightTrimMarker(from_last) &&
        from_last.substr(kTrimMarkerLen).starts_with(opt_.right_delim)) {
      // The last Peek read the one-byte '-', so this steps back over exactly one space. If that
      // was the only space, nothing is emitted and the next round finds the trim marker; of three
      // spaces, two go into the item.
      Backup();
      if (spaces == 1) return State::kInsideAction;
    }
    Emit(ItemType::kSpace);
    return State::kInsideAction;
  }

  State LexIdentifier() {
    char32_t r;
    do {
      r = NextRune();
    } while (IsAlphaNumeric(r));
    Backup();
    if (!AtTerminator()) return Error("bad character " + RuneDescription(Peek()));
    // Keywords are compared with the whole word, so "ending" is an identifier and not `end`.
    std::string_view word = text_.substr(start_, pos_ - start_);
    ItemType type = ItemType::kIdentifier;
    if (word == "true" || word == "false") type = ItemType::kBool;
    else if (word == "block") type = ItemType::kBlock;
    else if (word == "break") type = ItemType::kBreak;
    else if (word == "continue") type = ItemType::kContinue;
    else if (word == "define") type = ItemType::kDefine;
    else if (word == "else") type = ItemType::kElse;
    else if (word == "end") type = ItemType::kEnd;
    else if (word == "if") type = ItemType::kIf;
    else if (word == "nil") type = ItemType::kNil;
    else if (word == "range") type = ItemType::kRange;
    else if (word == "template") type = ItemType::kTemplate;
    else if (word == "with") type = ItemType::kWith;
    Emit(type);
    return State::kInsideAction;
  }

  // A field (.Name) or variable ($name); the leading character is read.
  State LexWord(ItemType type) {
    if (AtTerminator()) {  // "." or "$" alone
      Emit(type == ItemType::kVariable ? ItemType::kVariable : ItemType::kDot);
      return State::kInsideAction;
    }
    char32_t r;
    do {
      r = NextRune();
    } while (IsAlphaNumeric(r));
    Backup();
    if (!AtTerminator()) return Error("bad character " + RuneDescription(Peek()));
    Emit(type);
    return State::kInsideAction;
  }

  // A backslash takes the next rune with it, so '\'' does not end at the escaped quote. A newline
  // or the end of the text is an error even after a backslash. The number of runes between the
  // quotes is not checked here.
  State LexChar() {
    for (;;) {
      char32_t r = NextRune();
      if (r == '\\') {
        r = NextRune();
        if (r != kEOFRune && r != '\n') continue;
      }
      if (r == kEOFRune || r == '\n') return Error("unterminated character constant");
      if (r == '\'') break;
    }
    Emit(ItemType::kCharConstant);
    return State::kInsideAction;
  }

  State LexQuote() {
    for (;;) {
      char32_t r = NextRune();
      if (r == '\\') {
        r = NextRune();
        if (r != kEOFRune && r != '\n') continue;
      }
      if (r == kEOFRune || r == '\n') return Error("unterminated quoted string");
      if (r == '"') break;
    }
    Emit(ItemType::kString);
    return State::kInsideAction;
  }

  // Backslashes have no special meaning here and newlines are allowed; Skip counts the lines
  // passed.
  State LexRawQuote() {
    size_t end = text_.find('`', pos_);
    if (end == std::string_view::npos) return Error("unterminated raw quoted string");
    Skip(end + 1);
    Emit(ItemType::kRawString);
    return State::kInsideAction;
  }

  // Numbers are checked loosely here; the parser converts them.
  bool ScanNumber() {
    Accept("+-");
    std::string_view digits = "0123456789_";
    if (Accept("0")) {
      if (Accept("xX")) digits = "0123456789abcdefABCDEF_";
      else if (Accept("oO")) digits = "01234567_";
      else if (Accept("bB")) digits = "01_";
    }
    AcceptRun(digits);
    if (Accept(".")) AcceptRun(digits);
    // The length of the digit set tells the base: 11 is decimal and 23 is hexadecimal, so 1e5
    // takes an exponent with e and 0x1p4 one with p. The octal and binary sets, with 9 and 3, take
    // none.
    if (digits.size() == 11 && Accept("eE")) {
      Accept("+-");
      AcceptRun("0123456789_");
    }
    if (digits.size() == 23 && Accept("pP")) {
      Accept("+-");
      AcceptRun("0123456789_");
    }
    Accept("i");
    if (IsAlphaNumeric(Peek())) {
      // Takes in the offending rune so that the error text shows it: 3k is reported as "3k", not
      // "3".
      NextRune();
      return false;
    }
    return true;
  }

  State LexNumber() {
    if (!ScanNumber()) return Error(fmt::format("bad number syntax: {}", base::Quote(Current())));
    char32_t sign = Peek();
    if (sign == '+' || sign == '-') {  // complex: 1+2i
      // start_ has not moved, so the second scan extends the same item: 1+2i becomes one kComplex
      // item, while 1+2 is an error for lack of the i.
      if (!ScanNumber() || text_[pos_ - 1] != 'i')
        return Error(fmt::format("bad number syntax: {}", base::Quote(Current())));
      Emit(ItemType::kComplex);
    } else {
      Emit(ItemType::kNumber);
    }
    return State::kInsideAction;
  }

  std::string_view Current() const { return text_.substr(start_, pos_ - start_); }


  std::string_view text_;
  LexOptions opt_;
  size_t pos_ = 0, start_ = 0, width_ = 0;
  int line_ = 1, start_line_ = 1;
  int paren_depth_ = 0;
  std::vector<Item> items_;
  std::string error_;
};

}  // namespace

std::string ItemString(const Item& item) {
  switch (item.type) {
    case ItemType::kEOF: return "EOF";
    case ItemType::kError: return std::string(item.val);
    default: break;
  }
  // Depends on the order of ItemType: kBlock and the types after it print as their word in angle
  // brackets.
  if (item.type >= ItemType::kBlock) return fmt::format("<{}>", item.val);
  // The limit is tested in bytes but the cut is made in whole runes, so a multi-byte rune is not
  // split.
  if (item.val.size() > 10) {
    // Go's %.10q: the first ten runes, quoted.
    size_t cut = 0;
    for (int runes = 0; runes < 10 && cut < item.val.size(); ++runes) {
      size_t size;
      base::DecodeRune(item.val, cut, size);
      cut += size;
    }
    return base::Quote(item.val.substr(0, cut)) + "...";
  }
  return base::Quote(item.val);
}

LexResult Lex(std::string_view text, const LexOptions& options) {
  return Lexer(text, options).Run();
}

}  // namespace tmpl
