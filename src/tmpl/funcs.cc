/*
 * Implements the functions a template can call and the three escapers that funcs.h exports. A
 * built-in takes its arguments as a span, writes its result to `out` and reports failure through
 * the returned error, so `out` must not be used after an error. The comparisons all reduce to
 * Equal and Less, while len, index and slice share the sequence helpers. MakeBuiltins binds names,
 * parameter counts and bodies into a table, which Builtins builds once and hands out by reference.
 */
#include "tmpl/funcs.h"

#include <fmt/core.h>

#include "base/quote.h"
#include "tmpl/convert.h"
#include "tmpl/print.h"

namespace tmpl {

namespace {

// --- Comparison, with Go's rules for basic kinds: integers compare across
// signedness, other kinds only with their own kind.

enum class BasicKind { kInvalid, kBool, kInt, kUint, kFloat, kString, kOther };

// Nil and invalid share one class, so Equal treats them as equal to each other. Lists, maps,
// records and other non-basic kinds fall to kOther, which Less rejects and Equal examines further.
BasicKind BasicKindOf(const Value& v) {
  switch (v.kind()) {
    case Kind::kInvalid:
    case Kind::kNil: return BasicKind::kInvalid;
    case Kind::kBool: return BasicKind::kBool;
    case Kind::kInt: return BasicKind::kInt;
    case Kind::kUint: return BasicKind::kUint;
    case Kind::kFloat: return BasicKind::kFloat;
    case Kind::kString: return BasicKind::kString;
    default: return BasicKind::kOther;
  }
}

const base::Error& BadComparisonType() {
  static const base::Error e("invalid type for comparison");
  return e;
}
const base::Error& BadComparison() {
  static const base::Error e("incompatible types for comparison");
  return e;
}

// Tells whether Equal may go on to compare two kOther values. A record passes unless its type is a
// sequence, which is refused just as a list is.
bool Comparable(const Value& v) {
  switch (v.kind()) {
    case Kind::kList:
    case Kind::kMap:
    case Kind::kFunc: return false;
    case Kind::kRecord: return !v.type()->is_sequence();
    default: return true;
  }
}

// Go's ==; records compare by identity, as pointers do.
base::Error Equal(const Value& a, const Value& b, bool& result) {
  BasicKind ka = BasicKindOf(a), kb = BasicKindOf(b);
  result = false;
  // Nil or invalid against another class is unequal without an error, while an int against a
  // float, or a string against a bool, is an error.
  if (ka != kb) {
    if (ka == BasicKind::kInt && kb == BasicKind::kUint) {
      // The sign test must come before the cast: -1 cast to uint64_t is 18446744073709551615 and
      // would equal that unsigned value.
      result = a.AsInt() >= 0 && static_cast<uint64_t>(a.AsInt()) == b.AsUint();
    } else if (ka == BasicKind::kUint && kb == BasicKind::kInt) {
      result = b.AsInt() >= 0 && a.AsUint() == static_cast<uint64_t>(b.AsInt());
    } else if (ka != BasicKind::kInvalid && kb != BasicKind::kInvalid) {
      return BadComparison();
    }
    return {};
  }
  switch (ka) {
    case BasicKind::kInvalid: result = true; return {};
    case BasicKind::kBool: result = a.AsBool() == b.AsBool(); return {};
    case BasicKind::kInt: result = a.AsInt() == b.AsInt(); return {};
    case BasicKind::kUint: result = a.AsUint() == b.AsUint(); return {};
    case BasicKind::kFloat: result = a.AsFloat() == b.AsFloat(); return {};
    case BasicKind::kString: result = a.AsString() == b.AsString(); return {};
    case BasicKind::kOther: break;
  }
  if (!Comparable(a) || !Comparable(b)) {
    // The error names the first operand that cannot be compared, so b is blamed only when a
    // passes.
    const Value& bad = Comparable(a) ? b : a;
    std::string printed;
    AppendValue(printed, bad);
    return base::Errorf("non-comparable type {}: {}", printed, bad.TypeName());
  }
  // kOther covers several kinds, so matching classes do not yet mean matching kinds. Records must
  // share a type as well.
  if (a.kind() != b.kind() || (a.kind() == Kind::kRecord && a.type() != b.type()))
    return BadComparison();
  if (a.kind() == Kind::kError) {
    result = a.AsError() == b.AsError();
  } else {
    result = a.object() == b.object();
  }
  return {};
}

// Gives the order used by lt, le, gt and ge. Nil, invalid and kOther operands fail first; two
// bools reach the last switch and fail in its default case, as bools have no order.
base::Error Less(const Value& a, const Value& b, bool& result) {
  BasicKind ka = BasicKindOf(a), kb = BasicKindOf(b);
  result = false;
  if (ka == BasicKind::kInvalid || ka == BasicKind::kOther || kb == BasicKind::kInvalid ||
      kb == BasicKind::kOther)
    return BadComparisonType();
  if (ka != kb) {
    if (ka == BasicKind::kInt && kb == BasicKind::kUint) {
      // A negative int is below every unsigned value, so it is settled without looking at the
      // cast: -1 against 3 is true at once, while 5 against 3 compares the cast values and is
      // false.
      result = a.AsInt() < 0 || static_cast<uint64_t>(a.AsInt()) < b.AsUint();
    } else if (ka == BasicKind::kUint && kb == BasicKind::kInt) {
      result = b.AsInt() >= 0 && a.AsUint() < static_cast<uint64_t>(b.AsInt());
    } else {
      return BadComparison();
    }
    return {};
  }
  switch (ka) {
    case BasicKind::kInt: result = a.AsInt() < b.AsInt(); return {};
    case BasicKind::kUint: result = a.AsUint() < b.AsUint(); return {};
    case BasicKind::kFloat: result = a.AsFloat() < b.AsFloat(); return {};
    case BasicKind::kString: result = a.AsString() < b.AsString(); return {};
    default: return BadComparisonType();
  }
}

// Compares the first argument with each later one and stops at the first match: eq 3 1 3 5 never
// looks at the 5. An incompatible argument is therefore an error before a match but goes unnoticed
// after one.
base::Error Eq(std::span<const Value> args, Value& out) {
  bool result = false;
  // The table declares eq with two parameters, the last variadic, a shape that Call accepts with a
  // single argument, so the minimum of two is enforced here.
  if (args.size() < 2) return base::Error("missing argument for comparison");
  for (size_t i = 1; i < args.size(); ++i) {
    if (base::Error err = Equal(args[0], args[i], result)) return err;
    if (result) break;
  }
  out = Value(result);
  return {};
}

base::Error Ne(std::span<const Value> args, Value& out) {
  bool result;
  if (base::Error err = Equal(args[0], args[1], result)) return err;
  out = Value(!result);
  return {};
}

base::Error Lt(std::span<const Value> args, Value& out) {
  bool result;
  if (base::Error err = Less(args[0], args[1], result)) return err;
  out = Value(result);
  return {};
}

// Less runs first, so operands without an order, such as two bools, fail even though Equal would
// accept them. `less` is then reused for the result of Equal.
base::Error Le(std::span<const Value> args, Value& out) {
  bool less;
  if (base::Error err = Less(args[0], args[1], less)) return err;
  if (!less) {
    if (base::Error err = Equal(args[0], args[1], less)) return err;
  }
  out = Value(less);
  return {};
}

// Negates Le, which also supplies the type checks. `out` holds a bool only if Le succeeded, so the
// error must be tested before AsBool.
base::Error Gt(std::span<const Value> args, Value& out) {
  if (base::Error err = Le(args, out)) return err;
  out = Value(!out.AsBool());
  return {};
}

base::Error Ge(std::span<const Value> args, Value& out) {
  if (base::Error err = Lt(args, out)) return err;
  out = Value(!out.AsBool());
  return {};
}

// --- Collections.

bool IsSequence(const Value& v) {
  // A record with a null object does not count as a sequence, which keeps seq_len and seq_at from
  // being called for it.
  return v.kind() == Kind::kList || (v.kind() == Kind::kRecord && v.object() && v.type()->is_sequence());
}

// Callers must have checked IsSequence: whatever is not a list is taken to be a record with a
// sequence type.
size_t SequenceLen(const Value& v) {
  if (v.kind() == Kind::kList) return v.AsList().size();
  return v.type()->seq_len(v.object());
}

// Does not check `i`; Index and Slice bound it by SequenceLen beforehand.
Value SequenceAt(const Value& v, size_t i) {
  if (v.kind() == Kind::kList) {
    const Value& e = v.AsList()[i];
    return e;
  }
  return v.type()->seq_at(v, i);
}

base::Error Len(std::span<const Value> args, Value& out) {
  const Value& v = args[0];
  if (v.IsNil()) return base::Error("len of nil pointer");
  switch (v.kind()) {
    // String length is in bytes, not runes, so a two-byte UTF-8 letter such as é counts as 2.
    case Kind::kString: out = Value(static_cast<int64_t>(v.AsString().size())); return {};
    case Kind::kMap: out = Value(static_cast<int64_t>(v.AsMap().size())); return {};
    default: break;
  }
  if (IsSequence(v)) {
    out = Value(static_cast<int64_t>(SequenceLen(v)));
    return {};
  }
  return base::Errorf("len of type {}", v.TypeName());
}

// An index argument, checked against the length (`cap` for slicing).
base::Error IndexArg(const Value& index, size_t cap, size_t& x) {
  int64_t i;
  switch (index.kind()) {
    case Kind::kInt: i = index.AsInt(); break;
    case Kind::kUint:
      // An unsigned index above INT64_MAX does not fit in `i`; it becomes -1 so that the range
      // test below rejects it.
      i = index.AsUint() > static_cast<uint64_t>(INT64_MAX) ? -1 : static_cast<int64_t>(index.AsUint());
      break;
    case Kind::kInvalid:
    case Kind::kNil: return base::Error("cannot index slice/array with nil");
    default: return base::Errorf("cannot index slice/array with type {}", index.TypeName());
  }
  // An index equal to `cap` passes, because a slice may end at the length: with a length of 3, 3
  // is accepted and 4 is not.
  if (i < 0 || static_cast<uint64_t>(i) > cap) return base::Errorf("index out of range: {}", i);
  x = static_cast<size_t>(i);
  return {};
}

// Applies the indexes one after another, each to the result of the one before: index m "a" 0 looks
// up "a" in m, then takes element 0 of what it found. With no indexes the first argument comes
// back unchanged.
base::Error Index(std::span<const Value> args, Value& out) {
  Value item = args[0];
  if (item.kind() == Kind::kInvalid || item.kind() == Kind::kNil)
    return base::Error("index of untyped nil");
  for (size_t k = 1; k < args.size(); ++k) {
    const Value& index = args[k];
    if (item.IsNil()) return base::Error("index of nil pointer");
    if (item.kind() == Kind::kMap) {
      if (index.kind() != Kind::kString)
        return base::Errorf("value has type {}; should be string", index.TypeName());
      const Map& map = item.AsMap();
      auto it = map.find(index.AsString());
      if (it == map.end()) {
        // A missing key gives nil without an error, but any further index on that nil fails.
        item = Value::Nil();
      } else {
        // The found value lives in the map that `item` refers to, so it is copied out before
        // `item` is overwritten.
        Value next = it->second;
        item = std::move(next);
      }
      continue;
    }
    size_t len;
    if (item.kind() == Kind::kString) {
      len = item.AsString().size();
    } else if (IsSequence(item)) {
      len = SequenceLen(item);
    } else {
      return base::Errorf("can't index item of type {}", item.TypeName());
    }
    size_t x;
    if (base::Error err = IndexArg(index, len, x)) return err;
    // Catches x == len, the one value IndexArg lets through that has no element.
    if (x >= len) {
      return base::Error(item.kind() == Kind::kString ? "reflect: string index out of range"
                                                      : "reflect: slice index out of range");
    }
    if (item.kind() == Kind::kString) {
      // Yields the byte as an unsigned number: index "abc" 1 gives 98. The cast through unsigned
      // char keeps bytes from 0x80 up positive where char is signed.
      item = Value(static_cast<uint64_t>(static_cast<unsigned char>(item.AsString()[x])));
    } else {
      Value next = SequenceAt(item, x);
      item = std::move(next);
    }
  }
  out = std::move(item);
  return {};
}

base::Error Slice(std::span<const Value> args, Value& out) {
  const Value& item = args[0];
  if (item.kind() == Kind::kInvalid || item.kind() == Kind::kNil)
    return base::Error("slice of untyped nil");
  size_t n = args.size() - 1;
  if (n > 3) return base::Errorf("too many slice indexes: {}", n);
  size_t len;
  if (item.kind() == Kind::kString) {
    if (n == 3) return base::Error("cannot 3-index slice a string");
    len = item.AsString().size();
  } else if (IsSequence(item)) {
    len = SequenceLen(item);
  } else {
    return base::Errorf("can't slice item of type {}", item.TypeName());
  }
  // Defaults for the indexes not given. For "hello", a single index 1 leaves {1, 5, 5} and gives
  // "ello"; indexes 1 and 3 leave {1, 3, 5} and give "el".
  size_t idx[3] = {0, len, len};
  for (size_t k = 0; k < n; ++k)
    if (base::Error err = IndexArg(args[k + 1], len, idx[k])) return err;
  if (idx[0] > idx[1]) return base::Errorf("invalid slice index: {} > {}", idx[0], idx[1]);
  // The third index is checked for range and order but does not affect the result, which has
  // idx[1] - idx[0] elements either way.
  if (n == 3 && idx[1] > idx[2]) return base::Errorf("invalid slice index: {} > {}", idx[1], idx[2]);
  if (item.kind() == Kind::kString) {
    out = Value::Borrow(item.AsString().substr(idx[0], idx[1] - idx[0]), item.owner());
    return {};
  }
  List list;
  list.reserve(idx[1] - idx[0]);
  for (size_t i = idx[0]; i < idx[1]; ++i) list.push_back(SequenceAt(item, i));
  out = Value(std::move(list));
  return {};
}

// --- Printing and escaping.

base::Error Print(std::span<const Value> args, Value& out) {
  std::string s;
  AppendSprint(s, args);
  out = Value(std::move(s));
  return {};
}

base::Error Println(std::span<const Value> args, Value& out) {
  std::string s;
  AppendSprintln(s, args);
  out = Value(std::move(s));
  return {};
}

base::Error Printf(std::span<const Value> args, Value& out) {
  // Reading args[0] without a size test relies on the table entry, whose two parameters, the last
  // variadic, call for at least the format.
  if (args[0].kind() != Kind::kString) return WrongArgType("string", args[0]);
  std::string s;
  AppendSprintf(s, args[0].AsString(), args.subspan(1));
  out = Value(std::move(s));
  return {};
}

// The text the escapers work on: a single string as is, else fmt.Sprint.
std::string EscaperText(std::span<const Value> args) {
  if (args.size() == 1 && args[0].kind() == Kind::kString) return std::string(args[0].AsString());
  std::string s;
  AppendSprint(s, args);
  return s;
}

base::Error Call(std::span<const Value> args, Value& out) {
  const Value& fn = args[0];
  if (fn.IsNil()) return base::Error("call of nil");
  if (fn.kind() != Kind::kFunc) return base::Errorf("non-function of type {}", fn.TypeName());
  const Func& f = fn.AsFunc();
  int got = static_cast<int>(args.size()) - 1;
  if (f.variadic()) {
    // The variadic parameter may receive nothing: eq is declared with 2 parameters, so it needs at
    // least 1 argument here.
    if (got < f.num_params() - 1)
      return base::Errorf("wrong number of args: got {} want at least {}", got, f.num_params() - 1);
  } else if (got != f.num_params()) {
    return base::Errorf("wrong number of args: got {} want {}", got, f.num_params());
  }
  return f.Call(args.subspan(1), out);
}

FuncMap MakeBuiltins() {
  FuncMap m;
  // `params` counts the variadic slot as one parameter. emplace keeps an existing entry, so a name
  // added twice would keep its first body.
  auto add = [&m](const char* name, int params, bool variadic, Func::Body body) {
    m.emplace(name, Func(params, variadic, std::move(body)));
  };
  // and/or are evaluated by the executor; these bodies serve `call`.
  add("and", 2, true, [](std::span<const Value> args, Value& out) {
    out = args[0];
    // Leaves in `out` the first false argument, or the last one if none is false: and 1 0 2 gives
    // 0.
    for (const Value& v : args) {
      out = v;
      if (!Truth(v)) break;
    }
    return base::Error();
  });
  // The mirror of `and`: or 0 5 7 gives 5, and with no true argument the last one is the result.
  add("or", 2, true, [](std::span<const Value> args, Value& out) {
    for (const Value& v : args) {
      out = v;
      if (Truth(v)) break;
    }
    return base::Error();
  });
  // Must come after both add calls, so that operator[] finds the entries instead of creating new
  // ones that a later emplace would not replace.
  m["and"].set_special(Func::Special::kAnd);
  m["or"].set_special(Func::Special::kOr);
  add("not", 1, false, [](std::span<const Value> args, Value& out) {
    out = Value(!Truth(args[0]));
    return base::Error();
  });
  add("call", 2, true, Call);
  add("eq", 2, true, Eq);
  add("ne", 2, false, Ne);
  add("lt", 2, false, Lt);
  add("le", 2, false, Le);
  add("gt", 2, false, Gt);
  add("ge", 2, false, Ge);
  add("len", 1, false, Len);
  add("index", 2, true, Index);
  add("slice", 2, true, Slice);
  add("print", 1, true, Print);
  // The extra callback checks the arguments: -1 means the format is a string, otherwise it returns
  // 0, the position of the bad argument, and names the wanted type in `expected`.
  m.emplace("printf", Func(2, true, Printf, [](std::span<const Value> args, std::string* expected) {
                if (args[0].kind() == Kind::kString) return -1;
                *expected = "string";
                return 0;
              }));
  add("println", 1, true, Println);
  add("html", 1, true, [](std::span<const Value> args, Value& out) {
    out = Value(HTMLEscape(EscaperText(args)));
    return base::Error();
  });
  add("js", 1, true, [](std::span<const Value> args, Value& out) {
    out = Value(JSEscape(EscaperText(args)));
    return base::Error();
  });
  add("urlquery", 1, true, [](std::span<const Value> args, Value& out) {
    out = Value(URLQueryEscape(EscaperText(args)));
    return base::Error();
  });
  return m;
}

// Close to Go's unicode.IsPrint for the runes js escapes.
bool IsPrintRune(char32_t r) {
  if (r < 0x20 || r == 0x7F || (r >= 0x80 && r < 0xA0) || r == 0xAD) return false;
  if (r >= 0x2028 && r <= 0x202F) return false;
  if (r >= 0x2060 && r <= 0x206F) return false;
  if (r == 0xFEFF || r == 0xFFFE || r == 0xFFFF) return false;
  if (r >= 0xE000 && r <= 0xF8FF) return false;
  return r < 0xF0000;
}

}  // namespace

const FuncMap& Builtins() {
  // Initialized on the first call, and only once even if several threads make that call together.
  static const FuncMap builtins = MakeBuiltins();
  return builtins;
}

// Works byte by byte; multi-byte UTF-8 sequences hold no ASCII bytes, so they pass through
// unchanged. Text that is already escaped is escaped again: &lt; becomes &amp;lt;.
std::string HTMLEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '"': out += "&#34;"; break;
      case '\'': out += "&#39;"; break;
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      // A NUL byte is replaced by the UTF-8 bytes of U+FFFD, the replacement character.
      case '\0': out += "\xEF\xBF\xBD"; break;
      default: out += c;
    }
  }
  return out;
}

// ASCII goes through the switch, while longer sequences are decoded so that IsPrintRune can judge
// the whole rune. Each path moves `i` itself; a new path must do so too, or the loop will not end.
std::string JSEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      switch (c) {
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '"': out += "\\\""; break;
        case '<': out += "\\u003C"; break;
        case '>': out += "\\u003E"; break;
        case '&': out += "\\u0026"; break;
        case '=': out += "\\u003D"; break;
        default:
          if (c < ' ') out += fmt::format("\\u{:04X}", c);
          else out += static_cast<char>(c);
      }
      ++i;
      continue;
    }
    size_t size;
    char32_t r = base::DecodeRune(s, i, size);
    if (IsPrintRune(r)) out.append(s.substr(i, size));
    else out += fmt::format("\\u{:04X}", static_cast<uint32_t>(r));
    i += size;
  }
  return out;
}

// Escapes per byte, so é becomes %C3%A9. A space turns into + and a literal + into %2B, which
// keeps the two apart.
std::string URLQueryEscape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

}  // namespace tmpl
