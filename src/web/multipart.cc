/*
 * Reads header values with parameters and splits a form-data body into named values and files.
 * ParseMultipart walks the body front to back, from delimiter to part headers to content, and uses
 * ParseMediaType again for each part's disposition. The form it returns holds copies, so the body
 * need not outlive it. A part that is cut off or has a malformed header line fails the whole
 * parse.
 */
#include "web/multipart.h"

#include <cctype>

#include <fmt/core.h>

namespace web {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The base name of an uploaded file name, as the server keeps it.
std::string baseName(std::string_view name) {
  // Either separator counts on any platform: "C:\dir\a.txt" and "../a.txt" both give "a.txt".
  size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name = name.substr(slash + 1);
  return std::string(name);
}

}  // namespace

// Names are compared exactly, so name must be lower case; the first of repeated parameters wins.
std::string_view MediaType::Param(std::string_view name) const {
  for (const auto& [k, v] : params) {
    if (k == name) return v;
  }
  return {};
}

MediaType ParseMediaType(std::string_view value) {
  MediaType mt;
  size_t semi = value.find(';');
  mt.type = lower(trim(value.substr(0, semi)));
  if (mt.type.find('/') == std::string::npos) {
    mt.type.clear();
    return mt;
  }
  std::string_view rest = semi == std::string_view::npos ? std::string_view() : value.substr(semi + 1);
  while (!rest.empty()) {
    rest = trim(rest);
    size_t eq = rest.find('=');
    if (eq == std::string_view::npos) break;
    std::string key = lower(trim(rest.substr(0, eq)));
    rest = trim(rest.substr(eq + 1));
    std::string val;
    // A quoted value is read character by character, because it may hold ';' or a quote escaped
    // with a backslash, and neither may end it.
    if (!rest.empty() && rest.front() == '"') {
      size_t i = 1;
      for (; i < rest.size() && rest[i] != '"'; ++i) {
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        val += rest[i];
      }
      rest = i < rest.size() ? rest.substr(i + 1) : std::string_view();
      size_t next = rest.find(';');
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    } else {
      size_t next = rest.find(';');
      val = std::string(trim(rest.substr(0, next)));
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    mt.params.emplace_back(std::move(key), std::move(val));
  }
  return mt;
}

base::Result<MultipartForm> ParseMultipart(std::string_view body, std::string_view boundary,
                                           size_t maxMemory) {
  const std::string dash = fmt::format("--{}", boundary);
  // The line break belongs to the delimiter, so content ends before it. For boundary "x" this is
  // "\r\n--x"; the body may start with a bare "--x".
  const std::string delimiter = fmt::format("\r\n{}", dash);
  MultipartForm form;

  size_t pos;
  if (body.starts_with(dash)) {
    pos = dash.size();
  } else {
    pos = body.find(delimiter);
    if (pos == std::string_view::npos) return base::Error("multipart: NextPart: EOF");
    pos += delimiter.size();
  }
  size_t fileBytes = 0;
  for (;;) {
    if (body.substr(pos).starts_with("--")) return form;  // closing delimiter
    size_t eol = body.find("\r\n", pos);
    if (eol == std::string_view::npos) return base::Error("multipart: NextPart: EOF");
    pos = eol + 2;

    std::vector<std::pair<std::string, std::string>> headers;
    for (;;) {
      eol = body.find("\r\n", pos);
      if (eol == std::string_view::npos) return base::Error("multipart: NextPart: EOF");
      std::string_view line = body.substr(pos, eol - pos);
      pos = eol + 2;
      if (line.empty()) break;
      size_t colon = line.find(':');
      if (colon == std::string_view::npos) return base::Errorf("malformed MIME header line: {}", line);
      // Canonical names let the search for "Content-Disposition" below compare exactly, whatever
      // letter case the client used.
      headers.emplace_back(CanonicalHeaderKey(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
    }
    size_t end = body.find(delimiter, pos);
    if (end == std::string_view::npos) return base::Error("multipart: NextPart: EOF");
    std::string_view content = body.substr(pos, end - pos);
    pos = end + delimiter.size();

    std::string_view disposition;
    for (const auto& [k, v] : headers) {
      if (k == "Content-Disposition") disposition = v;
    }
    // ParseMediaType gives up on a type without '/', so "x/" is put in front of the disposition to
    // get at its parameters.
    MediaType cd = ParseMediaType(fmt::format("x/{}", disposition));
    if (lower(trim(disposition.substr(0, disposition.find(';')))) != "form-data") continue;
    std::string name(cd.Param("name"));
    if (name.empty()) continue;
    std::string_view filename = cd.Param("filename");
    // An empty filename counts as none, so the part becomes a plain value.
    if (filename.empty()) {
      form.Value.emplace_back(std::move(name), std::string(content));
      continue;
    }
    // Only file contents count, summed over all parts and checked before the copy: with a limit of
    // 10, files of 6 and 4 bytes pass and one more byte fails.
    fileBytes += content.size();
    if (fileBytes > maxMemory) return base::Error("multipart: message too large");
    FileHeader fh;
    fh.Filename = baseName(filename);
    fh.Header = std::move(headers);
    fh.Size = static_cast<int64_t>(content.size());
    fh.content = std::string(content);
    form.File.emplace_back(std::move(name), std::move(fh));
  }
}

}  // namespace web
