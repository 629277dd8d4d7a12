// tmpl: an engine for the Go text/template language.
//
//   tmpl::Template t("pool");
//   t.Funcs({{"value", [](const model::Attribute& a) { return ZeroValue(a); }}});
//   if (base::Error err = t.Parse(text)) return err;      // nothing written
//   std::string out;
//   if (base::Error err = t.Execute(out, tmpl::Value::Ref(models))) return err;
//
// The language is Go's: text and {{actions}}, trim markers "{{- " and
// " -}}", comments, pipelines, variables ($x := ..., $x = ...), if/else
// if/else, range (lists, maps in key order, collections; $i, $e :=; else;
// break; continue), with/else, define/template/block, parenthesised
// pipelines, fields and methods with arguments ($.Link.Keys.Len, $b.Index
// 0), the built-ins of funcs.h, and Go's rules for truth, comparison and
// printing. Data reaches templates as tmpl::Value (value.h); C++ records
// register their fields and methods once with tmpl::Type<T> (type.h).
//
// Errors read as Go's do: "template: NAME:LINE: ..." for parse errors and
// "template: NAME:LINE:COL: executing \"NAME\" at <.Field>: ..." for
// execution errors. An error of a function called by the template is
// wrapped, so base::Error::Is finds it.
//
// A Template is a handle: copies, and the templates made with New, share
// one set of templates, functions and options. Parse and Funcs must not run
// while the set executes; executions may run concurrently with each other.
//
// Where it differs from Go 1.19's engine:
//  - values carry their dynamic type, so messages name it ("in type
//    string") where Go names a static interface type ("interface {}"), and
//    a record and a reference to it are one type ("model.Model");
//  - map keys are strings; `slice` of a record collection gives a plain
//    list; complex constants parse but cannot be executed;
//  - recursion stops at 1,000 nested {{template}} calls (Go: 100,000), at
//    1,000 levels of nesting in parsing, or when the thread's stack runs
//    low, with an error;
//  - identifiers and keywords accept the letters of common scripts, not
//    every Unicode letter.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "tmpl/convert.h"
#include "tmpl/type.h"
#include "tmpl/value.h"

namespace tmpl {

struct TemplateSet;

class Template {
 public:
  // A new set holding one template of this name.
  explicit Template(std::string name);

  const std::string& Name() const { return name_; }

  // A new template of the same set (functions, options, and each other's
  // definitions shared).
  Template New(std::string name) const;

  // Adds functions to the set, replacing those of the same name; they hide
  // built-ins of the same name. Templates can only call functions known
  // when they are parsed.
  Template& Funcs(const FuncMap& funcs);

  // "missingkey=default" or "missingkey=invalid" (a missing map key gives
  // no value, printed "<no value>"), "missingkey=zero" (gives nil),
  // "missingkey=error" (stops execution).
  base::Error Option(std::string_view option);

  // Action delimiters for later Parse calls; empty means the default.
  Template& Delims(std::string_view left, std::string_view right);

  // Parses `text` as this template's body; {{define}} and {{block}} in it
  // define further templates of the set. A template defined again
  // replaces the earlier one, except that an empty body (only space and
  // comments) never replaces a non-empty one. On error nothing changes.
  base::Error Parse(std::string_view text);

  // Runs this template with `data` as "." and "$", appending to `out`.
  // After an execution error `out` keeps what was written before it.
  base::Error Execute(std::string& out, const Value& data) const;
  base::Error Execute(std::ostream& out, const Value& data) const;
  // Runs the template `name` of the set.
  base::Error ExecuteTemplate(std::string& out, std::string_view name, const Value& data) const;
  base::Error ExecuteTemplate(std::ostream& out, std::string_view name, const Value& data) const;

  // The template `name` of the set, if there is one.
  std::optional<Template> Lookup(std::string_view name) const;
  // All templates of the set, by name.
  std::vector<Template> Templates() const;
  // "; defined templates are: \"a\", \"b\"" (names in order), or "" when
  // none has a body: the suffix Go puts on "no such template" messages.
  std::string DefinedTemplates() const;

 private:
  Template(std::shared_ptr<TemplateSet> set, std::string name);
  base::Error Run(std::string& buffer, std::ostream* stream, std::string_view name, const Value& data) const;

  std::shared_ptr<TemplateSet> set_;
  std::string name_;
};

}  // namespace tmpl
