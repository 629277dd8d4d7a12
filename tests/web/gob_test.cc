/*
 * Checks the gob encoder and decoder from three sides. The GoPeer tests build a Go program once
 * and exchange streams with it in both directions, which proves agreement with Go's own
 * implementation. The GobTest cases need no Go: they compare one encoding byte for byte and feed
 * the decoder truncated, altered and hostile streams. For hostile streams both the refusal and the
 * memory used on the way are checked, since a stream can announce far more than it holds.
 */
#include "web/gob.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "support/process.h"
#include "support/project.h"
#include "support/require.h"
#include "test_server.h"

namespace web {
namespace {

using ::testing::ElementsAre;

// The defaulted comparison lets whole lists of rights be compared with what was decoded.
struct Right {
  std::string Key;
  int64_t Value = 0;
  static constexpr std::string_view kTypeName = "Right";
  static constexpr auto Fields() { return std::tuple{Field{"Key", &Right::Key}, Field{"Value", &Right::Value}}; }
  bool operator==(const Right&) const = default;
};

// The peer's Sample without its Extra field.
struct Sample {
  // Each member exercises another kind of value: signed and unsigned integers, both float widths,
  // raw bytes, lists, a map, an optional and a nested struct. The encoder and decoder see only
  // what Fields() lists, so a new member must be added there too.
  std::string Name;
  int64_t Count = 0;
  int8_t Small = 0;
  uint32_t U = 0;
  double Ratio = 0;
  float F32 = 0;
  bool OK = false;
  Bytes Data;
  std::vector<std::string> Tags;
  std::vector<Right> Rights;
  std::map<std::string, int64_t> Scores;
  std::optional<int64_t> Ptr;
  Right Nested;
  std::string Empty;
  static constexpr std::string_view kTypeName = "Sample";
  static constexpr auto Fields() {
    return std::tuple{Field{"Name", &Sample::Name},   Field{"Count", &Sample::Count},
                      Field{"Small", &Sample::Small}, Field{"U", &Sample::U},
                      Field{"Ratio", &Sample::Ratio}, Field{"F32", &Sample::F32},
                      Field{"OK", &Sample::OK},       Field{"Data", &Sample::Data},
                      Field{"Tags", &Sample::Tags},   Field{"Rights", &Sample::Rights},
                      Field{"Scores", &Sample::Scores}, Field{"Ptr", &Sample::Ptr},
                      Field{"Nested", &Sample::Nested}, Field{"Empty", &Sample::Empty}};
  }
};

// The values sit where encodings tend to break: text beyond ASCII, negative numbers, 4000000000
// above the signed 32-bit limit, bytes 0 and 255, and an empty string in the middle of a list. The
// peer holds the same values, so a change here must be made there and in the expected JSON below.
Sample sample() {
  return Sample{"ünïcode <&>", -1234567890123, -8, 4000000000u, 0.1, 1.5f, true, Bytes{0, 1, 254, 255},
                {"a", "", "c"}, {{"read", 1}, {"write", 2}}, {{"x", -1}, {"y", 300}}, 7,
                Right{"admin", 4}, ""};
}

// The Go program of testdata/gobpeer, built with Debian's Go toolchain once
// per test process (from the shared build cache).
class GoPeer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without Go dir_ stays null, which SetUp takes as the sign that the peer is not available.
    if (std::system("go version >/dev/null 2>&1") != 0) return;
    dir_ = new std::string(std::filesystem::temp_directory_path() / ("gobpeer-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*dir_);
    std::string src = std::string(FWK_SOURCE_DIR) + "/tests/web/testdata/gobpeer";
    // GOPROXY=off keeps the build from downloading modules, and GOPATH lies in the temporary
    // directory so that it is removed with it. Error output is merged into the normal output to
    // end up in buildLog_.
    std::string cmd = "cd '" + src + "' && GOCACHE='" + testing_support::SharedGoBuildCache() + "' GOPATH='" + *dir_ +
                      "/gopath' GOPROXY=off GOFLAGS=-mod=mod GO111MODULE=on go build -o '" + *dir_ +
                      "/peer' . 2>&1";
    buildLog_ = new std::string(test::Run(cmd));
  }
  static void TearDownTestSuite() {
    // Also runs when Go is not installed, so the null directory must be tested before it is used.
    if (dir_) std::filesystem::remove_all(*dir_);
    delete dir_;
    delete buildLog_;
    dir_ = nullptr;
  }

  void SetUp() override {
    FWK_REQUIRE("GO", dir_ != nullptr, "go is not installed");
    // The build's exit status is not kept. A missing program shows that it failed, and the log is
    // then printed as the reason.
    ASSERT_TRUE(std::filesystem::exists(*dir_ + "/peer")) << *buildLog_;
  }

  // Runs the peer with `mode`, feeding it `input`.
  std::string peer(const std::string& mode, const std::string& input = "") {
    // The input goes through a file because a stream holds zero bytes and quotes that a command
    // line cannot carry.
    std::string in = *dir_ + "/input";
    // The temporary stream is closed at the end of this statement, so the data is on file before
    // the peer starts reading.
    std::ofstream(in, std::ios::binary) << input;
    return test::Run("'" + *dir_ + "/peer' " + mode + " < '" + in + "'");
  }

  static std::string* dir_;
  static std::string* buildLog_;
};
std::string* GoPeer::dir_ = nullptr;
std::string* GoPeer::buildLog_ = nullptr;

TEST_F(GoPeer, GoDecodesWhatWeWrite) {
  std::string stream;
  ASSERT_FALSE(gob::Append(stream, sample()));
  EXPECT_EQ(peer("decode-sample", stream),
            "{\"Name\":\"ünïcode \\u003c\\u0026\\u003e\",\"Count\":-1234567890123,\"Small\":-8,"
            "\"U\":4000000000,\"Ratio\":0.1,\"F32\":1.5,\"OK\":true,\"Data\":\"AAH+/w==\","
            "\"Tags\":[\"a\",\"\",\"c\"],\"Rights\":[{\"Key\":\"read\",\"Value\":1},{\"Key\":\"write\",\"Value\":2}],"
            "\"Scores\":{\"x\":-1,\"y\":300},\"Ptr\":7,\"Nested\":{\"Key\":\"admin\",\"Value\":4},"
            "\"Empty\":\"\",\"Extra\":\"\"}\n");

  std::string rights;
  ASSERT_FALSE(gob::Append(rights, std::vector<Right>{{"read", 1}, {"write", 2}}));
  EXPECT_EQ(peer("decode-rights", rights), "[{\"Key\":\"read\",\"Value\":1},{\"Key\":\"write\",\"Value\":2}]\n");

  std::string text;
  ASSERT_FALSE(gob::Append(text, std::string("not found")));
  EXPECT_EQ(peer("decode-string", text), "\"not found\"\n");

  std::string number;
  ASSERT_FALSE(gob::Append(number, int64_t{-300}));
  EXPECT_EQ(peer("decode-int", number), "-300\n");

  Sample zero;  // zero fields are left out, and Go reads that as zero
  std::string empty;
  ASSERT_FALSE(gob::Append(empty, zero));
  EXPECT_THAT(peer("decode-sample", empty), ::testing::StartsWith("{\"Name\":\"\",\"Count\":0,"));
}

TEST_F(GoPeer, WeDecodeWhatGoWrites) {
  Sample s;
  // The peer's type has the field Extra, which is unknown here. The decoder must step over it
  // without losing its place in the stream.
  ASSERT_FALSE(gob::Decode(peer("encode-sample"), s));
  Sample want = sample();
  EXPECT_EQ(s.Name, want.Name);
  EXPECT_EQ(s.Count, want.Count);
  EXPECT_EQ(s.Small, want.Small);
  EXPECT_EQ(s.U, want.U);
  // Exact comparison is right because gob carries the bits of a float, not a decimal text.
  EXPECT_EQ(s.Ratio, want.Ratio);
  EXPECT_EQ(s.F32, want.F32);
  EXPECT_EQ(s.OK, want.OK);
  EXPECT_EQ(s.Data, want.Data);
  EXPECT_EQ(s.Tags, want.Tags);
  EXPECT_EQ(s.Rights, want.Rights);
  EXPECT_EQ(s.Scores, want.Scores);
  EXPECT_EQ(s.Ptr, want.Ptr);
  EXPECT_EQ(s.Nested, want.Nested);

  std::vector<Right> rights;
  ASSERT_FALSE(gob::Decode(peer("encode-rights"), rights));
  EXPECT_THAT(rights, ElementsAre(Right{"read", 1}, Right{"write", 2}, Right{"admin", 4}));

  std::string text;
  ASSERT_FALSE(gob::Decode(peer("encode-string"), text));
  EXPECT_EQ(text, "not found");

  std::map<std::string, std::vector<int64_t>> m;
  ASSERT_FALSE(gob::Decode(peer("encode-map"), m));
  // The empty list under "b" must still create its key.
  EXPECT_EQ(m, (std::map<std::string, std::vector<int64_t>>{{"a", {1, 2}}, {"b", {}}}));

  // A type that does not fit is refused with Go's kind of message.
  int64_t wrong = 0;
  EXPECT_EQ(gob::Decode(peer("encode-string"), wrong).message(),
            "gob: decoding into local type int64, received remote type string");
}

struct Point {
  int64_t X = 0, Y = 0;
  static constexpr std::string_view kTypeName = "Point";
  static constexpr auto Fields() { return std::tuple{Field{"X", &Point::X}, Field{"Y", &Point::Y}}; }
};

TEST(GobTest, MatchesThePublishedExample) {
  // Point{22, 33} of the package documentation, with its type definition.
  std::string out;
  ASSERT_FALSE(gob::Append(out, Point{22, 33}));
  const unsigned char want[] = {0x1f, 0xff, 0x81, 0x03, 0x01, 0x01, 0x05, 0x50, 0x6f, 0x69, 0x6e, 0x74, 0x01,
                                0xff, 0x82, 0x00, 0x01, 0x02, 0x01, 0x01, 0x58, 0x01, 0x04, 0x00, 0x01, 0x01,
                                0x59, 0x01, 0x04, 0x00, 0x00, 0x00, 0x07, 0xff, 0x82, 0x01, 0x2c, 0x01, 0x42,
                                0x00};
  // The length is given explicitly because the bytes include zeros, at the first of which a plain
  // conversion would stop.
  EXPECT_EQ(out, std::string(reinterpret_cast<const char*>(want), sizeof want));
}

TEST(GobTest, DamagedStreamsFailCleanly) {
  std::string good;
  ASSERT_FALSE(gob::Append(good, sample()));
  Sample s;
  ASSERT_FALSE(gob::Decode(good, s));
  // Covers each proper prefix, from the empty stream to the one lacking just its last byte. None
  // may pass as a complete value.
  for (size_t n = 0; n < good.size(); ++n) {
    Sample t;
    EXPECT_TRUE(gob::Decode(good.substr(0, n), t)) << "prefix " << n;
  }
  // Flipped bytes must never crash or hang; most are caught as errors.
  for (size_t i = 0; i < good.size(); ++i) {
    // The masks change the lowest bit, the highest bit and the whole byte. The result is ignored
    // since some changes give another valid stream, for instance a different letter inside a
    // string.
    for (unsigned char flip : {0x01, 0x80, 0xff}) {
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ flip);
      Sample t;
      (void)gob::Decode(bad, t);
    }
  }
  std::string huge = "\x05\xff\x82\x01\xf8\x7f";  // a vast length claim
  EXPECT_TRUE(gob::Decode(huge, s));
}

// Refers to itself, so a stream can ask for nesting of any depth, and the type description must
// cope with the recursion.
struct Node {
  std::unique_ptr<Node> Next;
  static constexpr std::string_view kTypeName = "Node";
  static constexpr auto Fields() { return std::tuple{Field{"Next", &Node::Next}}; }
};

// The streams of the shared table: "HEX HEX*N ..." as bytes.
std::map<std::string, std::string> HostileStreams() {
  std::istringstream table(
      testing_support::ReadFileOrDie(std::string(FWK_SOURCE_DIR) + "/framework/web/testdata/gob_hostile.tsv"));
  std::map<std::string, std::string> streams;
  for (std::string line; std::getline(table, line);) {
    // Blank lines and lines starting with # are not entries. In the others a tab separates the
    // name from the hex parts.
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    std::istringstream parts(line.substr(tab + 1));
    std::string stream;
    for (std::string part; parts >> part;) {
      size_t star = part.find('*');
      // Without a star, find gives npos, so the whole part is taken as hex and used once. "0a0b*3"
      // gives the bytes 0a 0b three times over, which lets a short line describe a long stream.
      std::string hex = part.substr(0, star);
      int times = star == std::string::npos ? 1 : std::stoi(part.substr(star + 1));
      std::string bytes;
      for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      for (int i = 0; i < times; ++i) stream += bytes;
    }
    // Names must be unique, as a later line with the same name replaces the earlier one.
    streams[line.substr(0, tab)] = stream;
  }
  return streams;
}

// Decodes the stream into a target of type T and reports the bytes that
// took.
template <typename T>
long DecodeRefused(const std::string& name, const std::string& stream) {
  // Created before the counter, so that its own construction is not charged to the decoder.
  T target{};
  test::AllocationCounter counter;
  base::Error err = gob::Decode(stream, target);
  // Read before the check below, whose failure message would allocate strings as well.
  long bytes = counter.bytes();
  EXPECT_TRUE(err) << name << " decoded into " << GoName<T>();
  return bytes;
}

// What a hostile stream announces is never allocated, whichever target it
// is decoded into: the Go framework's gob check refuses the same streams.
TEST(GobTest, HostileStreamsAreRefusedWithoutWhatTheyAnnounce) {
  std::map<std::string, std::string> streams = HostileStreams();
  // An empty table would let the loop below pass without having tested a single line of it.
  ASSERT_FALSE(streams.empty());
  std::string types;
  // Both ends are included, which makes one definition more than kMaxTypes: with a limit of 3 the
  // IDs would run from 65 to 68.
  for (int id = 65; id <= 65 + static_cast<int>(gob::detail::kMaxTypes); ++id) {
    std::string def;
    // A negative ID marks a message as a type definition. The message is built apart because its
    // length has to be written in front of it.
    gob::detail::putInt(def, -id);
    // The size is passed since the literal contains zero bytes.
    def += std::string("\x02\x02\x04\x00\x00", 5);  // []int
    gob::detail::putUint(types, def.size());
    types += def;
  }
  types += std::string("\x04\xff\x82\x00\x00", 5);  // an empty slice of the first
  streams["more types than allowed"] = types;

  for (const auto& [name, stream] : streams) {
    // One target may refuse a stream at once for its type while another follows it much further,
    // so the largest use among the seven targets is what counts.
    long most = std::max({DecodeRefused<Sample>(name, stream), DecodeRefused<std::vector<int64_t>>(name, stream),
                          DecodeRefused<std::map<std::string, int64_t>>(name, stream),
                          DecodeRefused<std::vector<Sample>>(name, stream), DecodeRefused<Node>(name, stream),
                          DecodeRefused<std::string>(name, stream), DecodeRefused<int64_t>(name, stream)});
    // The definitions of "more types than allowed" take their share.
    EXPECT_LT(most, 512 << 10) << name;
  }
}

}  // namespace
}  // namespace web
