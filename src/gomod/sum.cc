/*
 * Hashes a module's files in two levels and formats the results for go.sum: Hash1 digests each
 * file, lists the digests beside the names in sorted order and hashes that list. SumLines runs it
 * twice, once over all files under their versioned names and once over go.mod alone.
 */
#include "gomod/sum.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>

#include <fmt/format.h>

namespace gomod {

namespace {

std::string Sha256(std::string_view data) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

std::string Base64(const std::string& bytes) {
  // The extra byte holds the NUL that EVP_EncodeBlock writes after the text: 32 bytes need 44
  // characters, so the buffer has 45 and the resize drops the last.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

std::string Hash1(std::vector<NamedData> files) {
  std::sort(files.begin(), files.end(), [](const NamedData& a, const NamedData& b) { return a.name < b.name; });
  std::string summary;
  for (const NamedData& f : files) {
    for (unsigned char c : Sha256(f.data)) fmt::format_to(std::back_inserter(summary), "{:02x}", c);
    summary += "  ";
    summary += f.name;
    summary += '\n';
  }
  return "h1:" + Base64(Sha256(summary));
}

std::string SumLines(const std::string& module, const std::string& version, const std::vector<File>& files) {
  std::vector<NamedData> named;
  std::string_view goMod;
  for (const File& f : files) {
    // The data stays a view, so the caller's bytes must outlive the hashing.
    named.push_back({module + "@" + version + "/" + std::string(f.path), f.data});
    if (f.path == "go.mod") goMod = f.data;
  }
  return fmt::format("{} {} {}\n{} {}/go.mod {}\n", module, version, Hash1(std::move(named)), module, version,
                     Hash1({{"go.mod", goMod}}));
}

}  // namespace gomod
