// The file-to-bytes converter: a skeleton repository, fetched at the
// skeleton version this tool belongs to, written as source that embeds every
// file as a byte array (Go for the tool, TypeScript for a Next.js project).
#pragma once

#include <string>

#include "base/error.h"

namespace code {

class Bytes {
 public:
  Bytes(bool verbose, bool force) : verbose(verbose), force(force) {}

  // Category "app" when empty; the output derived from it when empty.
  base::Error Create(std::string category, std::string output) const;

  bool verbose;
  bool force;

 private:
  base::Error createBytes(const std::string& category, const std::string& output) const;
  base::Error createGoBytes(const std::string& repository, const std::string& name, const std::string& revision,
                            const std::string& output) const;
  base::Error createTsBytes(const std::string& repository, const std::string& revision,
                            const std::string& output) const;
};

}  // namespace code
