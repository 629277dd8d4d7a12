/*
 * Turns template text and a data value into output through one path: ExecFile looks up a single
 * built-in template, ExecFiles joins several, and both hand the text to Exec. Exec registers the
 * template types, gets a parsed template from a process-wide cache keyed by the text, and executes
 * it into the caller's string. The functions in funcMap are attached before parsing and either
 * forward to helpers declared elsewhere or do small text work here.
 */
#include "stub/exec.h"

#include <cwctype>
#include <mutex>
#include <unordered_map>

#include "base/quote.h"
#include "embed/embed.h"
#include "model/records.h"
#include "stub/relations.h"
#include "stub/template_types.h"
#include "stub/type_rules.h"
#include "tmpl/print.h"
#include "utils/names.h"

namespace stub {

namespace {

using tmpl::Rest;

// Full Unicode upper-casing of UTF-8 text (C locale towupper covers ASCII
// only, so the common ranges are mapped here).
std::string ToUpper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t size;
    char32_t r = base::DecodeRune(s, i, size);
    // A real U+FFFD takes three bytes in UTF-8, so a size of 1 means the byte did not decode; it
    // is copied unchanged, which keeps malformed text intact.
    if (r == 0xFFFD && size == 1) {
      out += s[i];
      i += 1;
      continue;
    }
    i += size;
    if (r >= 'a' && r <= 'z') {
      r -= 0x20;
    } else if ((r >= 0xE0 && r <= 0xFE && r != 0xF7)) {
      // 0xF7 is left out because it is the division sign; subtracting 0x20 would turn it into the
      // multiplication sign 0xD7.
      r -= 0x20;
    } else if (r == 0xFF) {
      r = 0x178;
    } else if (r >= 0x100 && r <= 0x17F && r != 0x131 && r != 0x138 && r != 0x149 && r != 0x17F) {
      // Latin Extended-A pairs: upper case at even positions until 0x138,
      // odd positions after it.
      if ((r < 0x138 && (r & 1)) || (r > 0x138 && r < 0x149 && !(r & 1)) ||
          (r > 0x149 && r < 0x178 && (r & 1)) || (r > 0x178 && !(r & 1))) {
        // 0x101 is odd and below 0x138, so it becomes 0x100; 0x13A is even and above it, so it
        // becomes 0x139. Capitals fail the parity test and stay.
        r -= 1;
      }
    } else if (r >= 0x3B1 && r <= 0x3C9 && r != 0x3C2) {
      r -= 0x20;
    } else if (r == 0x3C2) {
      // Final sigma shares its capital with 0x3C3; subtracting 0x20 would give 0x3A2, which is
      // unassigned.
      r = 0x3A3;
    } else if (r >= 0x430 && r <= 0x44F) {
      r -= 0x20;
    } else if (r >= 0x450 && r <= 0x45F) {
      r -= 0x50;
    } else if (r >= 0xFF41 && r <= 0xFF5A) {
      r -= 0x20;
    }
    base::AppendRune(out, r);
  }
  return out;
}

// Tries each prefix once, in argument order, against what the earlier ones left: "abc" with "a",
// "b" gives "c", but with "b", "a" it gives "bc".
std::string TrimPrefixes(std::string_view s, const Rest<std::string_view>& prefixes) {
  for (std::string_view p : prefixes) {
    if (s.substr(0, p.size()) == p) s.remove_prefix(p.size());
  }
  return std::string(s);
}

std::string TrimSuffixes(std::string_view s, const Rest<std::string_view>& suffixes) {
  for (std::string_view p : suffixes) {
    // The length check comes first because the unsigned subtraction would wrap for a suffix longer
    // than the text, and substr would throw.
    if (s.size() >= p.size() && s.substr(s.size() - p.size()) == p) s.remove_suffix(p.size());
  }
  return std::string(s);
}

}  // namespace

tmpl::FuncMap funcMap() {
  using model::Attribute;
  using model::AttributeCollection;
  using model::Model;
  using model::ModelCollection;
  return tmpl::FuncMap{
      {"toUpper", tmpl::Func([](std::string_view s) { return ToUpper(s); })},
      {"trimPrefix", tmpl::Func([](std::string_view s, Rest<std::string_view> p) { return TrimPrefixes(s, p); })},
      {"trimSuffix", tmpl::Func([](std::string_view s, Rest<std::string_view> p) { return TrimSuffixes(s, p); })},
      {"react", tmpl::Func([](Rest<tmpl::Value> args) {
         // The values are appended with nothing between them, so separators have to come in as
         // arguments.
         std::string out = "{";
         for (const tmpl::Value& v : args) tmpl::AppendValue(out, v);
         return out + "}";
       })},
      {"backtick", tmpl::Func([] { return std::string("`"); })},
      {"goVar", tmpl::Func([](std::string_view s) { return utils::GoVariable(s); })},
      {"leftBacktick", tmpl::Func([](std::string_view s) { return std::string(s) + "`"; })},
      {"rightBacktick", tmpl::Func([](std::string_view s) { return "`" + std::string(s); })},
      {"codeBlock", tmpl::Func([] { return std::string("```"); })},
      {"wrapValue", tmpl::Func([](const Attribute& a) { return wrapValue(a); })},
      {"cleanAttrs", tmpl::Func([](const AttributeCollection& attrs) {
         return attrs.Filter([](const Attribute& a) {
           // Names are matched exactly, case included, and a primary key is dropped whatever its
           // name.
           return !a.PrimaryKey() && a.AttributeName != "Password" && a.AttributeName != "CreatedAt" &&
                  a.AttributeName != "DeletedAt" && a.AttributeName != "UpdatedAt";
         });
       })},
      {"tsType", tmpl::Func([](const Attribute& a) { return tsType(a); })},
      {"tsValue", tmpl::Func([](const Attribute& a) { return tsValue(a); })},
      {"value", tmpl::Func([](const Attribute& a) { return value(a); })},
      {"keys", tmpl::Func([](const Model& m) { return Keys(m); })},
      {"autoKeys", tmpl::Func([](const Model& m) { return AutoKeys(m); })},
      {"parents", tmpl::Func([](const ModelCollection& ms, const Model& m) { return Parents(ms, m); })},
      {"children", tmpl::Func([](const ModelCollection& ms, std::string_view name) { return Children(ms, name); })},
      {"linksFilter", tmpl::Func([](const ModelCollection& ms, std::string_view name) { return LinksFilter(ms, name); })},
      {"betweenFilter", tmpl::Func([](const ModelCollection& ms, std::string_view a, std::string_view b) {
         return BetweenFilter(ms, a, b);
       })},
      {"queryFilter", tmpl::Func([] { return std::string("filter"); })},
      {"queryPage", tmpl::Func([] { return std::string("page"); })},
      {"queryPageSize", tmpl::Func([] { return std::string("pageSize"); })},
      {"queryOrderBy", tmpl::Func([] { return std::string("orderBy"); })},
      {"viewTag", tmpl::Func([](const Attribute& a) { return viewTag(a); })},
      {"isStatus", tmpl::Func([](const Attribute& a) { return isStatus(a); })},
  };
}

namespace {

// Parsed templates by their text. The built-in templates are few and run
// once per model, so each is parsed once per process; the functions are
// pure, so a parsed template behaves exactly as a freshly parsed one.
base::Result<tmpl::Template> Parsed(std::string_view text) {
  static std::mutex mu;
  static std::unordered_map<std::string, tmpl::Template> cache;
  // Held through lookup, parse and insert, so two threads asking for the same new text parse it
  // once; execution happens after the lock is released.
  std::lock_guard<std::mutex> lock(mu);
  auto it = cache.find(std::string(text));
  if (it != cache.end()) return it->second;
  tmpl::Template t("data");
  t.Funcs(funcMap());
  // A failed parse returns before the insert, so bad text is not cached and is parsed again on the
  // next call.
  if (base::Error err = t.Parse(text)) return err;
  cache.emplace(std::string(text), t);
  return t;
}

}  // namespace

base::Error Exec(std::string& out, std::string_view text, const tmpl::Value& data) {
  RegisterTemplateTypes();
  base::Result<tmpl::Template> t = Parsed(text);
  if (!t.ok()) return t.error();
  return t->Execute(out, data);
}

base::Error ExecFile(std::string& out, std::string_view path, const tmpl::Value& data) {
  std::optional<std::string_view> text = embed::Find(path);
  if (!text) return base::Errorf("template {} is not built in", path);
  return Exec(out, *text, data);
}

base::Error ExecFiles(std::string& out, std::initializer_list<std::string_view> paths, const tmpl::Value& data) {
  std::string source;
  for (std::string_view path : paths) {
    std::optional<std::string_view> text = embed::Find(path);
    if (!text) return base::Errorf("template {} is not built in", path);
    // Nothing is put between the pieces, and Exec runs after the last lookup, so a missing path
    // leaves the output untouched.
    source.append(*text);
  }
  return Exec(out, source, data);
}

}  // namespace stub
