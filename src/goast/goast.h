// Reading Go source files.
//
//   auto file = goast::ParseFile("model/user.go");
//   if (!file.ok()) return file.error();  // "model/user.go:3:7: expected ..."
//   for (const goast::TypeDecl* decl : file->type_decls) ...
//
// A file that is not valid Go yields one error of the form
// "path:line:column: message" (column in bytes, both 1-based).
#pragma once

#include <string>

#include "base/result.h"
#include "goast/ast.h"

namespace goast {

// Parses `source` as the contents of the file `path`.
base::Result<File> ParseSource(std::string path, std::string source);

// Reads and parses the file at `path`.
base::Result<File> ParseFile(const std::string& path);

// Files larger than this are refused without being parsed.
inline constexpr size_t kMaxFileSize = size_t{1} << 30;

}  // namespace goast
