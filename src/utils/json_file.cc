#include "utils/json_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "utils/files.h"

namespace utils {

namespace {

// Rewrites a dumped document the way Go's encoder writes strings: HTML
// characters and the two line separators as \u escapes, \b and \f as \u00XX.
std::string GoEscapes(const std::string& dumped) {
  std::string out;
  out.reserve(dumped.size());
  for (size_t i = 0; i < dumped.size(); ++i) {
    char c = dumped[i];
    if (c == '\\' && i + 1 < dumped.size()) {
      char next = dumped[++i];
      if (next == 'b') {
        out += "\\u0008";
      } else if (next == 'f') {
        out += "\\u000c";
      } else {
        out += '\\';
        out += next;
      }
    } else if (c == '<') {
      out += "\\u003c";
    } else if (c == '>') {
      out += "\\u003e";
    } else if (c == '&') {
      out += "\\u0026";
    } else if (c == '\xe2' && i + 2 < dumped.size() && dumped[i + 1] == '\x80' &&
               (dumped[i + 2] == '\xa8' || dumped[i + 2] == '\xa9')) {
      out += dumped[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string MarshalIndent(const Json& value) {
  return GoEscapes(value.dump(2, ' ', false, Json::error_handler_t::replace));
}

base::Error ReadJSON(const std::string& path, Json& target) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return base::Error(PathErrorText("open", path, errno));
  try {
    in >> target;
  } catch (const Json::exception& e) {
    return base::Error(e.what());
  }
  return {};
}

base::Error WriteJSON(const std::string& path, const Json& value, bool force) {
  if (!force && FileExist(path)) return base::Error("file already exists");
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (base::Error err = MkdirAll(dir, 0700)) return err;
  return WriteFile(path, MarshalIndent(value) + "\n", 0644);
}

}  // namespace utils
