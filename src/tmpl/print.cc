/*
 * Turns values into text at the end of a caller's string, by the rules of Go's fmt and strconv.
 * AppendSprintf parses each directive into a Spec, stores it in the Printer's field f and calls
 * PrintArg, which picks a formatter by the value's kind and calls itself for the parts of lists,
 * maps and records. The formatters share that one f, so it must be set before PrintArg runs, and a
 * helper that changes it puts it back. Floats go through FormatFloat, which either lets
 * std::to_chars lay out the number or takes digits and a point position from Digits and places
 * them itself.
 */
#include "tmpl/print.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/quote.h"
#include "tmpl/convert.h"

namespace tmpl {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so "é", stored as C3
// A9, counts once. Pad relies on this to measure width in characters, not bytes.
size_t RuneCount(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The first `runes` runes of s.
std::string_view TruncateRunes(std::string_view s, int runes) {
  // Steps by whole decoded runes, so a multi-byte rune is not cut in half. Zero or negative
  // `runes` gives an empty view; the result points into s and lives no longer than its storage.
  size_t i = 0;
  for (int n = 0; n < runes && i < s.size(); ++n) {
    size_t size;
    base::DecodeRune(s, i, size);
    i += size;
  }
  return s.substr(0, i);
}

// Go's strconv.QuoteRune.
std::string QuoteRune(char32_t r) {
  // Inside single quotes the escaping is the reverse of a string's: ' needs the backslash and "
  // does not. Both are answered here because the code below borrows the double-quoted form and
  // swaps its first and last characters.
  if (r == '\'') return "'\\''";
  if (r == '"') return "'\"'";
  std::string utf8;
  base::AppendRune(utf8, r);
  std::string q = base::Quote(utf8);
  q.front() = '\'';
  q.back() = '\'';
  return q;
}

// ASCII-only quoting (%+q): non-ASCII runes as \u or \U escapes.
std::string QuoteASCII(std::string_view s, char quote) {
  // Quotes first, then rewrites what is still non-ASCII, so escapes made by the first step pass
  // through unchanged. With a single quote, just the first rune of s is used.
  std::string q = quote == '"' ? base::Quote(s) : std::string();
  if (quote == '\'') {
    size_t size;
    q = QuoteRune(base::DecodeRune(s, 0, size));
  }
  std::string out;
  for (size_t i = 0; i < q.size();) {
    size_t size;
    char32_t r = base::DecodeRune(q, i, size);
    if (r < 0x80 || (r == 0xFFFD && size == 1)) {
      out += q[i];
    } else if (r < 0x10000) {
      out += fmt::format("\\u{:04x}", static_cast<uint32_t>(r));
    } else {
      out += fmt::format("\\U{:08x}", static_cast<uint32_t>(r));
    }
    i += size;
  }
  return out;
}

// Tells whether s can stand between backquotes, where no escapes exist: a backquote, a byte order
// mark, invalid UTF-8 or a control character other than tab rules it out. Newline counts as a
// control character here.
bool CanBackquote(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t size;
    char32_t r = base::DecodeRune(s, i, size);
    if (r == 0xFFFD && size == 1) return false;
    if (r == '`' || r == 0xFEFF) return false;
    if (r < ' ' && r != '\t') return false;
    if (r == 0x7F) return false;
    i += size;
  }
  return true;
}

// Decimal digits of |v| and the position of the decimal point, from
// std::to_chars in scientific form: `sig` significant digits, or the
// shortest exact form when sig < 0. Trailing zeros are dropped.
void Digits(double v, int sig, std::string& digits, int& dp) {
  // The value must be finite, since the parsing below needs an 'e' in the output. For example,
  // 1234.5 in shortest form is written as 1.2345e+03, which gives digits "12345" and dp 4: the
  // point comes after the fourth digit. The sign is dropped, so callers write it themselves.
  std::string buf(static_cast<size_t>(std::max(sig, 0)) + 64, '\0');
  char* first = buf.data();
  char* last = first + buf.size();
  std::to_chars_result r = sig < 0
      ? std::to_chars(first, last, std::fabs(v), std::chars_format::scientific)
      : std::to_chars(first, last, std::fabs(v), std::chars_format::scientific, sig - 1);
  std::string_view s(first, r.ptr - first);
  size_t e = s.find('e');
  digits.clear();
  for (char c : s.substr(0, e))
    if (c != '.') digits += c;
  int exp = 0;
  // std::from_chars accepts a minus but not a leading plus, so a '+' has to be stepped over.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") {
    dp = 1;
    return;
  }
  dp = exp + 1;
}

// Writes at least two exponent digits, as Go does: 5 becomes e+05 and -12 becomes e-12.
void AppendExp(std::string& out, int exp, char e) {
  out += e;
  out += exp < 0 ? '-' : '+';
  if (exp < 0) exp = -exp;
  if (exp < 10) out += '0';
  out += std::to_string(exp);
}

// %e from digits: d.ddd with `prec` decimals.
void FormatE(std::string& out, const std::string& digits, int dp, int prec, char e) {
  // Does not round: digits beyond `prec` are simply left out, so the caller must ask Digits for
  // the right number first. Missing decimals are filled with zeros.
  out += digits[0];
  if (prec > 0) {
    out += '.';
    for (int i = 1; i <= prec; ++i) out += i < static_cast<int>(digits.size()) ? digits[i] : '0';
  }
  AppendExp(out, digits == "0" ? 0 : dp - 1, e);
}

// %f from digits with `prec` decimals.
void FormatF(std::string& out, const std::string& digits, int dp, int prec) {
  // Places beyond the stored digits are written as zeros on both sides of the point. Digits "12"
  // with dp 4 give 1200; digits "5" with dp -2 and prec 3 give 0.005, because k runs -2, -1, 0 and
  // reaches the 5 last.
  int nd = static_cast<int>(digits.size());
  if (dp > 0) {
    for (int i = 0; i < dp; ++i) out += i < nd ? digits[i] : '0';
  } else {
    out += '0';
  }
  if (prec > 0) {
    out += '.';
    for (int i = 0; i < prec; ++i) {
      int k = dp + i;
      out += k >= 0 && k < nd ? digits[k] : '0';
    }
  }
}

// The state of one directive. For %v, AppendSprintf moves plus and sharp into plus_v and sharp_v,
// so %+v names record fields without also putting a + before each number. A width counts just when
// wid_present is set, a precision when prec_present is.
struct Spec {
  bool minus = false, plus = false, sharp = false, space = false, zero = false;
  bool plus_v = false, sharp_v = false;
  bool wid_present = false, prec_present = false;
  int wid = 0, prec = 0;
};

// Keeps a reference to the output string, which must outlive the printer. A fresh printer has a
// default Spec, which is what AppendValue needs for the plain form.
class Printer {
 public:
  explicit Printer(std::string& out) : out_(out) {}

  Spec f;

  // `depth` is above zero for a value inside another one. Flags, width and precision apply to each
  // element and not to the whole: %3d on a list of 1 and 2 gives [  1   2].
  void PrintArg(const Value& v, char32_t verb, int depth = 0) {
    if (verb == 'T') {
      FmtS(v.TypeName());
      return;
    }
    switch (v.kind()) {
      case Kind::kInvalid:
      case Kind::kNil:
        // A nested nil is written bare whatever the verb and width. At the top level %v pads it,
        // and another verb reports it, as in %!d(<nil>).
        if (depth > 0) {
          out_ += "<nil>";
        } else if (verb == 'v') {
          Pad("<nil>");
        } else {
          BadVerb(v, verb);
        }
        return;
      case Kind::kBool:
        if (verb == 'v' || verb == 't') Pad(v.AsBool() ? "true" : "false");
        else BadVerb(v, verb);
        return;
      case Kind::kInt: {
        int64_t i = v.AsInt();
        // The magnitude is computed in unsigned arithmetic because negating the smallest int64_t
        // would overflow; 0 - u gives the right 2^63 for it.
        FmtIntegerVerb(i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i), i < 0, v, verb);
        return;
      }
      case Kind::kUint: FmtIntegerVerb(v.AsUint(), false, v, verb); return;
      case Kind::kFloat:
        switch (verb) {
          case 'v': FmtFloat(v.AsFloat(), 'g', -1); return;
          case 'g':
          case 'G': FmtFloat(v.AsFloat(), static_cast<char>(verb), -1); return;
          case 'e':
          case 'E':
          case 'f':
          case 'F': FmtFloat(v.AsFloat(), static_cast<char>(verb), 6); return;
          default: BadVerb(v, verb); return;
        }
      case Kind::kString: FmtString(v.AsString(), v, verb); return;
      case Kind::kError:
        if (IsStringVerb(verb)) {
          FmtString(v.AsError().message(), Value::Borrow(v.AsError().message()), verb);
        } else {
          // A verb that does not fit strings treats the error as a struct holding its message, so
          // %d yields &{%!d(string=...)} with the complaint inside.
          out_ += "&{";
          PrintArg(Value::Borrow(v.AsError().message()), verb, depth + 1);
          out_ += '}';
        }
        return;
      case Kind::kFunc:
        if (verb == 'v' || verb == 'p') Pad(fmt::format("{:#x}", reinterpret_cast<uintptr_t>(v.object())));
        else BadVerb(v, verb);
        return;
      case Kind::kList: {
        out_ += '[';
        const List& list = v.AsList();
        for (size_t i = 0; i < list.size(); ++i) {
          if (i > 0) out_ += ' ';
          PrintArg(list[i], verb, depth + 1);
        }
        out_ += ']';
        return;
      }
      case Kind::kMap: {
        out_ += "map[";
        bool first = true;
        for (const auto& [key, value] : v.AsMap()) {
          if (!first) out_ += ' ';
          first = false;
          PrintArg(Value::Borrow(key), verb, depth + 1);
          out_ += ':';
          PrintArg(value, verb, depth + 1);
        }
        out_ += ']';
        return;
      }
      case Kind::kRecord: PrintRecord(v, verb, depth); return;
    }
  }

  // Writes the in-band error, such as %!d(string=x). The inner PrintArg uses 'v', which every kind
  // accepts, so the two methods cannot call each other endlessly. Depth 1 makes it treat the value
  // as nested.
  void BadVerb(const Value& v, char32_t verb) {
    out_ += "%!";
    base::AppendRune(out_, verb);
    out_ += '(';
    if (v.IsNil() && v.kind() != Kind::kRecord) {
      out_ += "<nil>";
    } else {
      out_ += v.TypeName();
      out_ += '=';
      PrintArg(v, 'v', 1);
    }
    out_ += ')';
  }

 private:
  static bool IsStringVerb(char32_t verb) {
    return verb == 'v' || verb == 's' || verb == 'x' || verb == 'X' || verb == 'q';
  }

  // The order of the tests matters. A null object is dealt with before stringer, seq_len or a
  // field accessor could receive it, and a String method wins over the sequence and field forms,
  // though just for verbs that fit strings: %d still prints the parts.
  void PrintRecord(const Value& v, char32_t verb, int depth) {
    const TypeInfo& type = *v.type();
    if (!v.object()) {
      if (verb == 'v' || verb == 'p') Pad("<nil>");
      else BadVerb(v, verb);
      return;
    }
    if (type.stringer && IsStringVerb(verb)) {
      // Borrow refers to this local string, which stays alive until FmtString has returned.
      std::string s = type.stringer(v);
      FmtString(s, Value::Borrow(s), verb);
      return;
    }
    if (type.is_sequence()) {
      out_ += '[';
      size_t n = type.seq_len(v.object());
      for (size_t i = 0; i < n; ++i) {
        if (i > 0) out_ += ' ';
        PrintArg(type.seq_at(v, i), verb, depth + 1);
      }
      out_ += ']';
      return;
    }
    out_ += '{';
    bool first = true;
    for (const std::string& name : type.field_order) {
      if (!first) out_ += ' ';
      first = false;
      if (f.plus_v) {
        out_ += name;
        out_ += ':';
      }
      // The result of Find is used unchecked, so each name in field_order must be one that Find
      // resolves.
      PrintArg(type.Find(name)->field(v), verb, depth + 1);
    }
    out_ += '}';
  }

  // A zero or negative n writes nothing, so callers can pass width minus length without checking
  // whether the text already fills the width.
  void WritePadding(int n) {
    if (n > 0) out_.append(static_cast<size_t>(n), f.zero ? '0' : ' ');
  }

  // Pads to the width, counting runes.
  void Pad(std::string_view s) {
    if (!f.wid_present || f.wid == 0) {
      out_ += s;
      return;
    }
    int width = f.wid - static_cast<int>(RuneCount(s));
    if (!f.minus) {
      WritePadding(width);
      out_ += s;
    } else {
      out_ += s;
      bool zero = f.zero;
      // Fill on the right must be spaces, since zeros after a number would change its value.
      f.zero = false;
      WritePadding(width);
      f.zero = zero;
    }
  }

  // For text where leading zeros would be wrong or are already in place: integers, U+ forms,
  // infinities and NaN.
  void PadNoZero(std::string_view s) {
    bool zero = f.zero;
    f.zero = false;
    Pad(s);
    f.zero = zero;
  }

  void FmtS(std::string_view s) {
    // Precision cuts before width pads, so %5.2s of "héllo" gives three spaces and "hé".
    if (f.prec_present) s = TruncateRunes(s, f.prec);
    Pad(s);
  }

  void FmtQ(std::string_view s) {
    // Cuts the raw text before quoting, so neither the quotes nor the escapes count towards the
    // precision.
    if (f.prec_present) s = TruncateRunes(s, f.prec);
    if (f.sharp && CanBackquote(s)) {
      Pad("`" + std::string(s) + "`");
    } else if (f.plus) {
      Pad(QuoteASCII(s, '"'));
    } else {
      Pad(base::Quote(s));
    }
  }

  void FmtSx(std::string_view s, bool upper) {
    const char* digits = upper ? "0123456789ABCDEFX" : "0123456789abcdefx";
    int length = static_cast<int>(s.size());
    if (f.prec_present && f.prec < length) length = f.prec;
    // The output length is worked out before writing, so that padding can go first. With both
    // space and # each byte has its own 0x: three bytes take 2 * 3 * 2 + 2 = 14 characters, as in
    // 0x61 0x62 0x63. With # alone there is one prefix, giving 8. Precision counts input bytes.
    int width = 2 * length;
    if (width > 0) {
      if (f.space) {
        if (f.sharp) width *= 2;
        width += length - 1;
      } else if (f.sharp) {
        width += 2;
      }
    } else {
      if (f.wid_present) WritePadding(f.wid);
      return;
    }
    if (f.wid_present && f.wid > width && !f.minus) WritePadding(f.wid - width);
    if (f.sharp) {
      out_ += '0';
      out_ += digits[16];
    }
    for (int i = 0; i < length; ++i) {
      if (f.space && i > 0) {
        out_ += ' ';
        if (f.sharp) {
          out_ += '0';
          out_ += digits[16];
        }
      }
      unsigned char c = static_cast<unsigned char>(s[i]);
      out_ += digits[c >> 4];
      out_ += digits[c & 0xF];
    }
    if (f.wid_present && f.wid > width && f.minus) {
      bool zero = f.zero;
      f.zero = false;
      WritePadding(f.wid - width);
      f.zero = zero;
    }
  }

  // `v` is the value s came from and serves just to name its type when the verb does not fit. %#v
  // arrives here as sharp_v and quotes the text.
  void FmtString(std::string_view s, const Value& v, char32_t verb) {
    switch (verb) {
      case 'v':
        if (f.sharp_v) FmtQ(s);
        else FmtS(s);
        return;
      case 's': FmtS(s); return;
      case 'x': FmtSx(s, false); return;
      case 'X': FmtSx(s, true); return;
      case 'q': FmtQ(s); return;
      default: BadVerb(v, verb); return;
    }
  }

  // `u` is the magnitude and `negative` the sign, which lets int64_t and uint64_t share one path.
  // For %c and %q, a negative value or one above 0x10FFFF becomes U+FFFD.
  void FmtIntegerVerb(uint64_t u, bool negative, const Value& v, char32_t verb) {
    switch (verb) {
      case 'v':
      case 'd': FmtInteger(u, negative, 10, verb, false); return;
      case 'b': FmtInteger(u, negative, 2, verb, false); return;
      case 'o':
      case 'O': FmtInteger(u, negative, 8, verb, false); return;
      case 'x': FmtInteger(u, negative, 16, verb, false); return;
      case 'X': FmtInteger(u, negative, 16, verb, true); return;
      case 'c': {
        std::string s;
        base::AppendRune(s, negative || u > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(u));
        Pad(s);
        return;
      }
      case 'q': {
        char32_t r = negative || u > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(u);
        if (f.plus) {
          std::string s;
          base::AppendRune(s, r);
          Pad(QuoteASCII(s, '\''));
        } else {
          Pad(QuoteRune(r));
        }
        return;
      }
      case 'U': {
        // Turns the magnitude back into its two's complement bits, so -1 prints as
        // U+FFFFFFFFFFFFFFFF.
        std::string s = fmt::format("U+{:04X}", negative ? 0 - u : u);
        if (f.sharp && !negative && u <= 0x10FFFF && u >= 0x20) {
          s += " '";
          base::AppendRune(s, static_cast<char32_t>(u));
          s += '\'';
        }
        PadNoZero(s);
        return;
      }
      default: BadVerb(v, verb); return;
    }
  }

  void FmtInteger(uint64_t u, bool negative, int base, char32_t verb, bool upper) {
    const char* digits = upper ? "0123456789ABCDEFX" : "0123456789abcdefx";
    int prec = 0;
    if (f.prec_present) {
      prec = f.prec;
      // An explicit precision of 0 prints the value 0 as no digits at all, leaving just the width
      // in spaces.
      if (prec == 0 && u == 0) {
        bool zero = f.zero;
        f.zero = false;
        WritePadding(f.wid);
        f.zero = zero;
        return;
      }
    } else if (f.zero && f.wid_present) {
      // Zero padding becomes a minimum digit count, so that the zeros land after the sign: %05d of
      // -42 reserves one place for the sign, needs 4 digits and gives -0042. A 0x or 0b prefix is
      // not counted and comes on top.
      prec = f.wid;
      if (negative || f.plus || f.space) --prec;
    }
    // Base 2 is the longest case, with 64 digits for a uint64_t. Digits are written from the back,
    // and the do-while yields "0" for zero.
    char buf[72];
    int i = sizeof buf;
    do {
      buf[--i] = digits[u % base];
      u /= base;
    } while (u != 0);
    std::string_view d(buf + i, sizeof buf - i);
    int zeros = prec > static_cast<int>(d.size()) ? prec - static_cast<int>(d.size()) : 0;
    std::string s;
    if (negative) s += '-';
    else if (f.plus) s += '+';
    else if (f.space) s += ' ';
    if (verb == 'O') s += "0o";
    if (f.sharp) {
      if (base == 2) s += "0b";
      else if (base == 8 && zeros == 0 && d[0] != '0') s += '0';
      else if (base == 16) s += upper ? "0X" : "0x";
    }
    s.append(static_cast<size_t>(zeros), '0');
    s += d;
    PadNoZero(s);
  }

  void FmtFloat(double v, char verb, int prec) {
    if (f.prec_present) prec = f.prec;
    // FormatFloat knows 'f' but not 'F', which would otherwise end up in its 'g' branch.
    if (verb == 'F') verb = 'f';
    std::string num;
    if (std::isinf(v)) {
      num = v > 0 ? "+Inf" : "-Inf";
    } else if (std::isnan(v)) {
      num = "+NaN";
    } else {
      // `num` starts with a sign in every case, so num[0] is the sign and num[1] the first
      // character of the number in the tests below. The sign is taken off at the end if it was not
      // asked for.
      num = std::signbit(v) ? "-" : "+";
      num += FormatFloat(std::fabs(v), verb, prec);
    }
    if (f.space && num[0] == '+' && !f.plus) num[0] = ' ';
    if (num[1] == 'I' || num[1] == 'N') {
      if (num[1] == 'N' && !f.space && !f.plus) num.erase(0, 1);
      PadNoZero(num);
      return;
    }
    if (f.plus || num[0] != '+') {
      if (f.zero && f.wid_present && f.wid > static_cast<int>(num.size())) {
        // The sign goes out before the zeros: %08.3f of -3.14159 has the 6-character "-3.142", so
        // two zeros follow the minus and the result is -003.142.
        out_ += num[0];
        WritePadding(f.wid - static_cast<int>(num.size()));
        out_.append(num, 1);
        return;
      }
      Pad(num);
      return;
    }
    Pad(std::string_view(num).substr(1));
  }

  std::string& out_;
};

// fmt's parsenum: a decimal number at s[i..end).
bool ParseNum(std::string_view s, size_t& i, size_t end, int& num) {
  num = 0;
  bool isnum = false;
  for (; i < end && s[i] >= '0' && s[i] <= '9'; ++i) {
    // Stops an overlong number before int can overflow; accepted values reach at most 10000009.
    // Moving i to end skips the rest, so for a width or precision AppendSprintf then finds no verb
    // and reports NOVERB.
    if (num > 1000000) {
      i = end;
      return false;
    }
    num = num * 10 + (s[i] - '0');
    isnum = true;
  }
  return isnum;
}

}  // namespace

std::string FormatFloat(double v, char format, int prec) {
  std::string out;
  if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
  if (std::isnan(v)) return "NaN";
  // signbit also catches negative zero, which prints as -0 where a test of v < 0 would lose the
  // sign.
  if (std::signbit(v)) out += '-';
  double a = std::fabs(v);
  // Room for 309 integer digits, the exponent and the decimals asked for.
  std::string storage(static_cast<size_t>(std::max(prec, 0)) + 400, '\0');
  char* buf = storage.data();
  char* end = buf + storage.size();
  switch (format) {
    case 'e':
    case 'E':
      if (prec >= 0) {
        auto r = std::to_chars(buf, end, a, std::chars_format::scientific, prec);
        std::string_view s(buf, r.ptr - buf);
        size_t e = s.find('e');
        // std::to_chars writes a lower-case 'e', so just the mantissa is copied and AppendExp adds
        // the exponent with the caller's letter.
        out.append(s.substr(0, e));
        int exp = 0;
        std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
        AppendExp(out, exp, format);
      } else {
        std::string digits;
        int dp;
        Digits(a, -1, digits, dp);
        FormatE(out, digits, dp, static_cast<int>(digits.size()) - 1, format);
      }
      return out;
    case 'f':
      if (prec >= 0) {
        auto r = std::to_chars(buf, end, a, std::chars_format::fixed, prec);
        out.append(buf, r.ptr - buf);
      } else {
        std::string digits;
        int dp;
        Digits(a, -1, digits, dp);
        FormatF(out, digits, dp, std::max(static_cast<int>(digits.size()) - dp, 0));
      }
      return out;
    default: {  // 'g', 'G'
      bool shortest = prec < 0;
      if (prec == 0) prec = 1;
      std::string digits;
      int dp;
      // Rounding to `prec` significant digits comes before the choice of layout, because it can
      // raise the exponent: 9.99 at two digits becomes 10.
      Digits(a, shortest ? -1 : prec, digits, dp);
      int nd = digits == "0" ? 0 : static_cast<int>(digits.size());
      int eprec = prec;
      if (eprec > nd && nd >= dp) eprec = nd;
      if (shortest) eprec = 6;
      int exp = dp - 1;
      if (nd == 0) exp = 0;
      // Exponent form is used below 1e-4 or once the exponent reaches eprec, which is 6 for the
      // shortest form. So 123456 (exponent 5) stays as it is while 1000000 (exponent 6) becomes
      // 1e+06.
      if (exp < -4 || exp >= eprec) {
        int p = shortest ? nd : std::min(prec, nd);
        FormatE(out, digits, dp, std::max(p, 1) - 1, format == 'G' ? 'E' : 'e');
      } else {
        FormatF(out, digits, dp, std::max(nd - dp, 0));
      }
      return out;
    }
  }
}

void AppendValue(std::string& out, const Value& v) {
  switch (v.kind()) {
    case Kind::kString: out += v.AsString(); return;
    case Kind::kInt: {
      // The longest int64_t text has 20 characters including the minus, so the buffer cannot run
      // out.
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, v.AsInt());
      out.append(buf, r.ptr - buf);
      return;
    }
    default: {
      Printer p(out);
      p.PrintArg(v, 'v');
      return;
    }
  }
}

void AppendSprint(std::string& out, std::span<const Value> args) {
  bool prev_string = false;
  for (size_t i = 0; i < args.size(); ++i) {
    bool is_string = args[i].kind() == Kind::kString;
    // Both neighbours must be non-strings to get a space: "a", 1, 2, "b" gives a1 2b.
    if (i > 0 && !is_string && !prev_string) out += ' ';
    AppendValue(out, args[i]);
    prev_string = is_string;
  }
}

void AppendSprintln(std::string& out, std::span<const Value> args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ' ';
    AppendValue(out, args[i]);
  }
  out += '\n';
}

// `arg` is the next argument to use; verbs and * widths or precisions each take one, and an
// explicit index moves it. `reordered` records that an index occurred anywhere in the format,
// which turns off the check for unused arguments at the end.
void AppendSprintf(std::string& out, std::string_view format, std::span<const Value> args) {
  Printer p(out);
  size_t end = format.size();
  size_t arg = 0;
  bool reordered = false;

  // An explicit argument index [n] at format[i].
  auto arg_number = [&](size_t& i, bool& good) -> bool {
    // Indexes count from 1, so [1] selects args[0]. Returns true if a well-formed number was
    // there, even one out of range; `good` turns false for a malformed or out-of-range index,
    // which later prints BADINDEX. Without a closing bracket just the '[' is skipped, and parsing
    // goes on behind it.
    if (i >= end || format[i] != '[') return false;
    reordered = true;
    size_t close = format.find(']', i + 1);
    if (end - i < 3 || close == std::string_view::npos) {
      i += 1;
      good = false;
      return false;
    }
    size_t k = i + 1;
    int n;
    bool ok = ParseNum(format, k, close, n) && k == close;
    i = close + 1;
    if (ok && n >= 1 && static_cast<size_t>(n - 1) < args.size()) {
      arg = static_cast<size_t>(n - 1);
      return true;
    }
    good = false;
    return ok;
  };
  auto int_from_arg = [&](int& num) -> bool {
    if (arg >= args.size()) return false;
    // The argument is used up even when it is not an integer or lies beyond one million either
    // way, so the verb that follows still gets the next one.
    const Value& v = args[arg++];
    if (v.kind() == Kind::kInt && v.AsInt() >= -1000000 && v.AsInt() <= 1000000) {
      num = static_cast<int>(v.AsInt());
      return true;
    }
    if (v.kind() == Kind::kUint && v.AsUint() <= 1000000) {
      num = static_cast<int>(v.AsUint());
      return true;
    }
    num = 0;
    return false;
  };

  for (size_t i = 0; i < end;) {
    bool good_arg = true;
    size_t last = i;
    while (i < end && format[i] != '%') ++i;
    if (i > last) out.append(format.substr(last, i - last));
    if (i >= end) break;
    ++i;
    p.f = Spec{};
    bool simple_done = false;
    for (; i < end; ++i) {
      char c = format[i];
      if (c == '#') p.f.sharp = true;
      else if (c == '0') p.f.zero = !p.f.minus;
      else if (c == '+') p.f.plus = true;
      else if (c == '-') p.f.minus = true, p.f.zero = false;
      else if (c == ' ') p.f.space = true;
      else {
        // Short path for a lower-case verb right after the flags, with no width, precision or
        // index, and an argument left. Anything else, including %% and a missing argument, goes
        // through the full parse below.
        if (c >= 'a' && c <= 'z' && arg < args.size()) {
          if (c == 'v') {
            p.f.sharp_v = p.f.sharp, p.f.sharp = false;
            p.f.plus_v = p.f.plus, p.f.plus = false;
          }
          p.PrintArg(args[arg++], static_cast<unsigned char>(c));
          ++i;
          simple_done = true;
        }
        break;
      }
    }
    if (simple_done) continue;

    // An index may stand before a *, after the dot or before the verb. For %[2]*[1]d with 7 and 5,
    // [2] makes the * read the width 5, then [1] goes back to 7, which prints with four spaces
    // before it.
    bool after_index = arg_number(i, good_arg);
    if (i < end && format[i] == '*') {
      ++i;
      p.f.wid_present = int_from_arg(p.f.wid);
      if (!p.f.wid_present) out += "%!(BADWIDTH)";
      // A negative width from an argument means left-justify by its absolute value, just as a '-'
      // flag would.
      if (p.f.wid < 0) {
        p.f.wid = -p.f.wid;
        p.f.minus = true;
        p.f.zero = false;
      }
      after_index = false;
    } else {
      p.f.wid_present = ParseNum(format, i, end, p.f.wid);
      // An index has to be followed by * or the verb; one before a literal width, as in %[1]5d,
      // makes the directive a BADINDEX.
      if (after_index && p.f.wid_present) good_arg = false;
    }
    if (i + 1 < end && format[i] == '.') {
      ++i;
      if (after_index) good_arg = false;
      after_index = arg_number(i, good_arg);
      if (i < end && format[i] == '*') {
        ++i;
        p.f.prec_present = int_from_arg(p.f.prec);
        if (p.f.prec < 0) {
          p.f.prec = 0;
          p.f.prec_present = false;
        }
        if (!p.f.prec_present) out += "%!(BADPREC)";
        after_index = false;
      } else {
        p.f.prec_present = ParseNum(format, i, end, p.f.prec);
        // A dot without a number means precision 0, so %.f of 3.7 prints 4.
        if (!p.f.prec_present) {
          p.f.prec = 0;
          p.f.prec_present = true;
        }
      }
    }
    if (!after_index) after_index = arg_number(i, good_arg);
    if (i >= end) {
      out += "%!(NOVERB)";
      break;
    }
    size_t size;
    char32_t verb = base::DecodeRune(format, i, size);
    i += size;
    if (verb == '%') {
      out += '%';
    } else if (!good_arg) {
      out += "%!";
      base::AppendRune(out, verb);
      out += "(BADINDEX)";
    } else if (arg >= args.size()) {
      out += "%!";
      base::AppendRune(out, verb);
      out += "(MISSING)";
    } else {
      if (verb == 'v') {
        p.f.sharp_v = p.f.sharp, p.f.sharp = false;
        p.f.plus_v = p.f.plus, p.f.plus = false;
      }
      p.PrintArg(args[arg++], verb);
    }
  }
  if (!reordered && arg < args.size()) {
    // Clears the last directive's flags and width, which would otherwise shape the list of extra
    // arguments. One %d given 1 and 2 prints 1%!(EXTRA int=2).
    p.f = Spec{};
    out += "%!(EXTRA ";
    for (size_t k = arg; k < args.size(); ++k) {
      if (k > arg) out += ", ";
      if (args[k].kind() == Kind::kNil || args[k].kind() == Kind::kInvalid) {
        out += "<nil>";
      } else {
        out += args[k].TypeName();
        out += '=';
        p.PrintArg(args[k], 'v');
      }
    }
    out += ')';
  }
}

}  // namespace tmpl
