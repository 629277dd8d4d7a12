/*
 * Looks up compiled-in files by binary search, which works only while kFiles stays sorted by path
 * in byte order.
 */
#include "embed/embed.h"

#include <algorithm>

namespace embed {

namespace {
const File* Begin() { return kFiles; }
const File* End() { return kFiles + kFileCount; }
}  // namespace

std::optional<std::string_view> Find(std::string_view path) {
  const File* it = std::lower_bound(Begin(), End(), path,
                                    [](const File& f, std::string_view p) { return f.path < p; });
  if (it == End() || it->path != path) return std::nullopt;
  return it->data;
}

std::vector<File> List(std::string_view prefix) {
  std::vector<File> out;
  const File* it = std::lower_bound(Begin(), End(), prefix,
                                    [](const File& f, std::string_view p) { return f.path < p; });
  // Paths sharing a prefix are neighbours in sorted order, so the first mismatch ends the scan; an
  // empty prefix returns the whole table.
  for (; it != End() && it->path.substr(0, prefix.size()) == prefix; ++it) out.push_back(*it);
  return out;
}

}  // namespace embed
