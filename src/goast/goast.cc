/*
 * Turns Go source into a File tree or a single positioned error. ParseFile reads the bytes and
 * hands them to ParseSource, which runs a Parser over a File owning both the text and the node
 * arena. The parser signals failure by throwing SyntaxError, which is caught here and returned as
 * an ordinary error.
 */
#include "goast/goast.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "goast/parser.h"

namespace goast {
namespace {

// The system's message for an errno value, in Go's lower-case style.
std::string SystemMessage(int err) {
  std::string message = std::strerror(err);
  // A second capital blocks the change: "No such file" becomes "no such file", while a message
  // opening with an acronym such as "RPC" keeps its case.
  if (!message.empty() && message[0] >= 'A' && message[0] <= 'Z' && (message.size() < 2 || message[1] < 'A' || message[1] > 'Z'))
    message[0] = static_cast<char>(message[0] - 'A' + 'a');
  return message;
}

}  // namespace

// The text and arena sit behind pointers so that their addresses survive a move of the File. Nodes
// hold string_views into the text, and moving a short std::string directly could leave those views
// dangling.
File::File(std::string path, std::string source)
    : path_(std::make_unique<std::string>(std::move(path))),
      source_(std::make_unique<std::string>(std::move(source))),
      arena_(std::make_unique<Arena>()) {}

void File::Position(uint32_t offset, int& line, int& column) const {
  std::string_view src = *source_;
  if (offset > src.size()) offset = static_cast<uint32_t>(src.size());
  line = 1;
  size_t line_start = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (src[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  column = static_cast<int>(offset - line_start) + 1;
}

base::Result<File> ParseSource(std::string path, std::string source) {
  // The limit of 2^30 bytes keeps offsets within the 32-bit position fields of the tree.
  if (source.size() > kMaxFileSize) return base::Errorf("{}: file too large ({} bytes)", path, source.size());
  File file(std::move(path), std::move(source));
  try {
    Parser parser(file);
    parser.ParseFile();
  } catch (const SyntaxError& e) {
    int line, column;
    file.Position(e.offset, line, column);
    return base::Errorf("{}:{}:{}: {}", file.path(), line, column, e.message);
  }
  return file;
}

base::Result<File> ParseFile(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return base::Errorf("open {}: {}", path, SystemMessage(errno));
  std::string source;
  char buf[1 << 16];
  for (;;) {
    size_t n = std::fread(buf, 1, sizeof buf, f.get());
    source.append(buf, n);
    // Checked on each pass, so an oversized input is given up at most one buffer past the limit
    // instead of being read whole.
    if (source.size() > kMaxFileSize) return base::Errorf("{}: file too large", path);
    // A short read means either end of file or a read error; ferror tells them apart after the
    // loop.
    if (n < sizeof buf) break;
  }
  if (std::ferror(f.get())) return base::Errorf("read {}: {}", path, SystemMessage(errno));
  return ParseSource(path, std::move(source));
}

std::string_view GoNodeName(ExprKind kind) {
  switch (kind) {
    case ExprKind::kBad: return "*ast.BadExpr";
    case ExprKind::kIdent: return "*ast.Ident";
    case ExprKind::kEllipsis: return "*ast.Ellipsis";
    case ExprKind::kBasicLit: return "*ast.BasicLit";
    case ExprKind::kFuncLit: return "*ast.FuncLit";
    case ExprKind::kCompositeLit: return "*ast.CompositeLit";
    case ExprKind::kParenExpr: return "*ast.ParenExpr";
    case ExprKind::kSelectorExpr: return "*ast.SelectorExpr";
    case ExprKind::kIndexExpr: return "*ast.IndexExpr";
    case ExprKind::kIndexListExpr: return "*ast.IndexListExpr";
    case ExprKind::kSliceExpr: return "*ast.SliceExpr";
    case ExprKind::kTypeAssertExpr: return "*ast.TypeAssertExpr";
    case ExprKind::kCallExpr: return "*ast.CallExpr";
    case ExprKind::kStarExpr: return "*ast.StarExpr";
    case ExprKind::kUnaryExpr: return "*ast.UnaryExpr";
    case ExprKind::kBinaryExpr: return "*ast.BinaryExpr";
    case ExprKind::kKeyValueExpr: return "*ast.KeyValueExpr";
    case ExprKind::kArrayType: return "*ast.ArrayType";
    case ExprKind::kStructType: return "*ast.StructType";
    case ExprKind::kFuncType: return "*ast.FuncType";
    case ExprKind::kInterfaceType: return "*ast.InterfaceType";
    case ExprKind::kMapType: return "*ast.MapType";
    case ExprKind::kChanType: return "*ast.ChanType";
  }
  // Reached only for a value outside the enumeration. Leaving out a default label lets compilers
  // warn when a new kind has no name.
  return "*ast.BadExpr";
}

}  // namespace goast
