// The built-in functions every template knows: and, or, not, eq, ne, lt,
// le, gt, ge, len, index, slice, print, printf, println, call, html, js,
// urlquery. A template's own functions (Template::Funcs) hide built-ins of
// the same name.
#pragma once

#include <string>
#include <string_view>

#include "tmpl/value.h"

namespace tmpl {

// The table of built-ins. `and` and `or` are marked special: the executor
// evaluates their arguments lazily, stopping at the first one that decides.
const FuncMap& Builtins();

// Go's template.HTMLEscapeString, JSEscapeString and url.QueryEscape.
std::string HTMLEscape(std::string_view s);
std::string JSEscape(std::string_view s);
std::string URLQueryEscape(std::string_view s);

}  // namespace tmpl
