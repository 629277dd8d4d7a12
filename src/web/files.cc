// The file server behind Application::ServeFiles.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "web/application.h"
#include "web/errors.h"

namespace web {
namespace {

// Content types by file extension, for the files a web front end serves.
std::string_view contentTypeOf(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> types[] = {
      {".html", "text/html; charset=utf-8"}, {".htm", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},   {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"}, {".xml", "text/xml; charset=utf-8"},
      {".svg", "image/svg+xml"},             {".png", "image/png"},
      {".jpg", "image/jpeg"},                {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},                 {".webp", "image/webp"},
      {".ico", "image/vnd.microsoft.icon"},  {".wasm", "application/wasm"},
      {".pdf", "application/pdf"},           {".woff", "font/woff"},
      {".woff2", "font/woff2"},
  };
  // The last dot counts, so "app.min.js" is looked up as ".js". The match is case-sensitive:
  // ".PNG" gets the fallback type, as does a name without a dot.
  size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) {
    std::string_view ext = name.substr(dot);
    for (const auto& [e, type] : types) {
      if (e == ext) return type;
    }
  }
  return "application/octet-stream";
}

// Cleans a URL path into a relative file path that cannot leave the root:
// "." and ".." are resolved lexically against "/".
std::string cleanPath(std::string_view p) {
  std::vector<std::string_view> parts;
  // Traced on "/a/../../b//c": "a" is pushed and popped, the second ".." finds nothing to pop and
  // is dropped, the empty piece is skipped, and the result is "b/c", with no leading slash.
  while (!p.empty()) {
    size_t slash = p.find('/');
    std::string_view part = p.substr(0, slash);
    p = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (auto part : parts) {
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

void plainError(Response& w, int status, std::string_view text) {
  w.SetHeader("Content-Type", "text/plain; charset=utf-8");
  w.SetHeader("X-Content-Type-Options", "nosniff");
  w.WriteHeader(status);
  w.Write(text);
  w.Write("\n");
}

void serveFile(Response& w, const Request& r, const std::string& root) {
  // stat and access take C strings that end at the first NUL, so they would look at a shorter name
  // than the one requested.
  if (r.path.find('\0') != std::string::npos) return plainError(w, 400, "400 Bad Request");
  std::string rel = cleanPath(r.path);
  // rel must be relative, since joining an absolute path would drop root. An empty rel, as for
  // "/", names root itself and so leads to its index.html.
  std::filesystem::path full = std::filesystem::path(root) / rel;
  struct stat st {};
  if (::stat(full.c_str(), &st) != 0) return plainError(w, 404, "404 page not found");
  if (S_ISDIR(st.st_mode)) {
    full /= "index.html";
    // This second stat overwrites st, so the size handed over below is that of index.html and not
    // of the directory.
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      return plainError(w, 403, "403 Forbidden");
    }
  }
  if (!S_ISREG(st.st_mode)) return plainError(w, 403, "403 Forbidden");
  if (::access(full.c_str(), R_OK) != 0) return plainError(w, 403, "403 Forbidden");
  w.SetHeader("Content-Type", contentTypeOf(full.filename().string()));
  w.WriteHeader(200);
  // Hands over only path and size; no file content is read here.
  w.file = Response::FileBody{full.string(), static_cast<uint64_t>(st.st_size)};
}

}  // namespace

void Application::ServeFiles(std::string_view path, std::string root) {
  constexpr std::string_view suffix = "/*filepath";
  // The callback below reads the parameter named filepath, so the route has to define it.
  if (path.size() < suffix.size() || !path.ends_with(suffix)) {
    throw RouteError(fmt::format("path must end with /*filepath in path '{}'", path));
  }
  Get(path, [root = std::move(root)](Ctx& ctx) -> Reply {
    Request& r = ctx.Request();
    // The matched part replaces the request path, so that files are looked up below root without
    // the route's prefix.
    r.path = std::string(ctx.Param("filepath"));
    serveFile(ctx.Writer(), r, root);
    return {};
  });
}

}  // namespace web
