// The reader against real Go: every file of the installed Go toolchain's
// sources, and mutated copies of them judged by gofmt.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "goast/goast.h"
#include "support/require.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoRoot = "/usr/lib/go";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Regular *.go files under `dir`, relative to `base`, sorted.
std::vector<std::string> GoFiles(const fs::path& base, const fs::path& dir) {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(base / dir, fs::directory_options::follow_directory_symlink);
       it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_regular_file() && it->path().extension() == ".go")
      files.push_back(it->path().lexically_relative(base).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Files of the Go 1.19 tree that are deliberately not valid Go, as gofmt
// judges them (relative to the root of the tree).
std::set<std::string> KnownInvalid() {
  std::set<std::string> names;
  std::ifstream in(fs::path(FWK_SOURCE_DIR) / "tests/goast/testdata/go1.19-invalid.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.insert(line);
  return names;
}

TEST(Corpus, ReadsEveryFileOfTheGoToolchain) {
  // The sources come with the Go toolchain the test packages install.
  FWK_REQUIRE("GO", fs::exists(kGoRoot / "src"), "no Go sources under " + kGoRoot.string());
  // The list of broken inputs belongs to Go 1.19: with it, the sources, the
  // compiler tests and misc/ are judged; with another version, only the
  // sources outside testdata directories.
  const bool known_version = ReadAll(kGoRoot / "VERSION").starts_with("go1.19");
  const std::set<std::string> invalid = KnownInvalid();
  std::vector<std::string> files = GoFiles(kGoRoot, "src");
  if (known_version) {
    for (const char* dir : {"test", "misc"})
      if (fs::exists(kGoRoot / dir))
        for (std::string& f : GoFiles(kGoRoot, dir)) files.push_back(std::move(f));
  }
  size_t accepted = 0, rejected = 0;
  for (const std::string& name : files) {
    if (!known_version && name.find("testdata/") != std::string::npos) continue;
    auto file = goast::ParseSource(name, ReadAll(kGoRoot / name));
    if (invalid.count(name)) {
      EXPECT_FALSE(file.ok()) << name << " is not valid Go";
      ++rejected;
    } else {
      EXPECT_TRUE(file.ok()) << file.error().message();
      ++accepted;
    }
  }
  EXPECT_GT(accepted, 1000u);
  if (known_version) {
    EXPECT_EQ(rejected, invalid.size());
  }
}

// gofmt -e -l over `files`; returns the set of files it reports errors for.
std::set<std::string> GofmtRejects(const std::vector<std::string>& files) {
  std::string cmd = "gofmt -e -l";
  for (const std::string& f : files) cmd += " '" + f + "'";
  cmd += " 2>&1 >/dev/null";
  std::set<std::string> bad;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return bad;
  char line[4096];
  while (std::fgets(line, sizeof line, p)) {
    std::string s(line);
    size_t colon = s.find(".go:");
    if (colon != std::string::npos) bad.insert(s.substr(0, colon + 3));
  }
  ::pclose(p);
  return bad;
}

// Truncated, cut, spliced and shuffled copies of real files: the reader
// rejects exactly those that gofmt rejects.
TEST(Corpus, RejectsWhatGofmtRejects) {
  FWK_REQUIRE("GO", fs::exists(kGoRoot / "src"), "no Go sources under " + kGoRoot.string());
  FWK_REQUIRE_PROGRAM("GO", "gofmt");
  std::vector<std::string> sources;
  for (const std::string& name : GoFiles(kGoRoot, "src"))
    if (name.find("testdata/") == std::string::npos && fs::file_size(kGoRoot / name) < 20000) sources.push_back(name);
  ASSERT_FALSE(sources.empty());

  const fs::path dir = fs::temp_directory_path() / ("goast_mutants_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  static const char* kTokens[] = {"(", ")", "{", "}", "[", "]", ",", ";", ".", ":", ":=", "=", "*", "<-", "chan",
                                  "func", "type", "var", "struct", "interface", "map", "x", "1", "\"s\"", "...",
                                  "~", "|", "go", "range", "if", "else", "case", "return", "\n", "//c\n", "/*c*/",
                                  "`", "'", "\"", "import"};
  std::mt19937 rng(20240917);
  std::vector<std::string> files;
  for (int i = 0; i < 400; ++i) {
    std::string text = ReadAll(kGoRoot / sources[rng() % sources.size()]);
    size_t at = rng() % (text.size() + 1);
    switch (rng() % 4) {
      case 0: text.resize(at); break;
      case 1: text.erase(at, 1 + rng() % 12); break;
      case 2: text.insert(at, kTokens[rng() % std::size(kTokens)]); break;
      default: {
        std::string piece = text.substr(at, 1 + rng() % 5);
        text.erase(at, piece.size());
        text.insert(rng() % (text.size() + 1), piece);
      }
    }
    files.push_back((dir / fmt::format("m{}.go", i)).string());
    std::ofstream(files.back(), std::ios::binary) << text;
  }
  const std::set<std::string> gofmt_bad = GofmtRejects(files);
  ASSERT_GT(gofmt_bad.size(), 50u);
  for (const std::string& f : files) {
    auto file = goast::ParseFile(f);
    EXPECT_EQ(file.ok(), gofmt_bad.count(f) == 0) << f << (file.ok() ? " accepted" : " rejected: ")
                                                   << (file.ok() ? std::string() : file.error().message());
  }
  fs::remove_all(dir);
}

}  // namespace
