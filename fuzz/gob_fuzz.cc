// libFuzzer target: arbitrary bytes as a gob request body, decoded into
// records, slices, maps, optionals and a recursive type, as the service's
// bodies would be. Nothing may crash, read out of bounds or recurse without
// end; a run with -malloc_limit_mb finds an allocation the stream only
// announced.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/gob.h"

namespace {

struct Right {
  std::string Key;
  int64_t Value = 0;
  static constexpr std::string_view kTypeName = "Right";
  static constexpr auto Fields() { return std::tuple{web::Field{"Key", &Right::Key}, web::Field{"Value", &Right::Value}}; }
};

struct Node {
  std::string Label;
  std::vector<Node> Kids;
  std::unique_ptr<Node> Next;
  static constexpr std::string_view kTypeName = "Node";
  static constexpr auto Fields() {
    return std::tuple{web::Field{"Label", &Node::Label}, web::Field{"Kids", &Node::Kids},
                      web::Field{"Next", &Node::Next}};
  }
};

struct Sample {
  std::string Name;
  int64_t Count = 0;
  int8_t Small = 0;
  uint32_t U = 0;
  double Ratio = 0;
  float F32 = 0;
  bool OK = false;
  web::Bytes Data;
  std::vector<std::string> Tags;
  std::vector<Right> Rights;
  std::map<std::string, int64_t> Scores;
  std::optional<int64_t> Ptr;
  Right Nested;
  static constexpr std::string_view kTypeName = "Sample";
  static constexpr auto Fields() {
    return std::tuple{web::Field{"Name", &Sample::Name},     web::Field{"Count", &Sample::Count},
                      web::Field{"Small", &Sample::Small},   web::Field{"U", &Sample::U},
                      web::Field{"Ratio", &Sample::Ratio},   web::Field{"F32", &Sample::F32},
                      web::Field{"OK", &Sample::OK},         web::Field{"Data", &Sample::Data},
                      web::Field{"Tags", &Sample::Tags},     web::Field{"Rights", &Sample::Rights},
                      web::Field{"Scores", &Sample::Scores}, web::Field{"Ptr", &Sample::Ptr},
                      web::Field{"Nested", &Sample::Nested}};
  }
};

template <typename T>
void decode(std::string_view stream) {
  T target{};
  (void)web::gob::Decode(stream, target);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The service's bodies are bounded; the fuzzer's inputs are too.
  if (size > 1 << 20) return 0;
  std::string_view stream(reinterpret_cast<const char*>(data), size);
  decode<Sample>(stream);
  decode<Node>(stream);
  decode<std::vector<Right>>(stream);
  decode<std::map<std::string, std::vector<int64_t>>>(stream);
  decode<std::string>(stream);
  decode<int64_t>(stream);
  return 0;
}
