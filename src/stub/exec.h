// Running the built-in templates: one executor and the fixed table of
// template functions every template may call.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/error.h"
#include "tmpl/template.h"

namespace stub {

// The 25 template functions, by the names templates call them with.
tmpl::FuncMap funcMap();

// Parses `text` as the template "data" with funcMap and runs it with `data`
// as "." and "$", appending to `out`. A parse error writes nothing; an
// execution error leaves what was written before it.
base::Error Exec(std::string& out, std::string_view text, const tmpl::Value& data);

// Exec of the embedded template file at `path` (e.g. "code/pool.tmpl").
base::Error ExecFile(std::string& out, std::string_view path, const tmpl::Value& data);

// Exec of the embedded template files at `paths` joined in order: shared
// definitions in front of the template that uses them.
base::Error ExecFiles(std::string& out, std::initializer_list<std::string_view> paths, const tmpl::Value& data);

}  // namespace stub
