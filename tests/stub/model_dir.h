// A temporary model directory for reader tests, removed on destruction.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace stub_test {

// Gives a test its own directory under the system temp path, which the destructor deletes with
// everything written into it.
class ModelDir {
 public:
  ModelDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once and the counter separates instances
    // within one, so two ModelDir objects do not see each other's files.
    path_ = std::filesystem::temp_directory_path() /
            ("stub_models_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~ModelDir() { std::filesystem::remove_all(path_); }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace stub_test
