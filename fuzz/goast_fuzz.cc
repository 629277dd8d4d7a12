// libFuzzer target: the Go reader and the model reader's walk over what it
// returns. Any input must end in a syntax tree or one error, never a crash.
#include <cstdio>
#include <string>

#include "base/log.h"
#include "goast/goast.h"
#include "stub/parse_models.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::FILE* devnull = [] {
    std::FILE* f = std::fopen("/dev/null", "w");
    base::Log().SetOutput(f);
    return f;
  }();
  (void)devnull;
  auto file = goast::ParseSource("fuzz.go", std::string(reinterpret_cast<const char*>(data), size));
  if (!file.ok()) {
    if (file.error().message().rfind("fuzz.go:", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const goast::TypeDecl* decl : file->type_decls) {
    model::TagCollection tags = stub::parseTags(decl->doc);
    for (const goast::TypeSpec* spec : decl->specs) {
      if (spec->type->kind == goast::ExprKind::kStructType) {
        model::AttributeCollection attrs = stub::parseAttributes(*spec->type);
        for (const model::Attribute& a : attrs) (void)a.ColumnName();
      }
    }
  }
  return 0;
}
