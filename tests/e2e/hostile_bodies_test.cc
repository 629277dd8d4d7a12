// The application made from examples/shop, asked by a hostile client: gob
// bodies that announce more than they hold, paths that would write log
// lines of their own, a token the verification service echoes, preflights
// from origins the requests themselves are refused for.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/stand_test.h"
#include "support/process.h"
#include "web/gob.h"

namespace {

using e2e::Reply;
using e2e::Stand;

// The body of a Tag as Go's gob encoder writes it.
struct TagBody {
  std::string Label;
  static constexpr std::string_view kTypeName = "Tag";
  static constexpr auto Fields() { return std::tuple{web::Field{"Label", &TagBody::Label}}; }
};

// Five bytes that announce a message of 1 GiB.
const std::string kHugeMessage("\xfc\x40\x00\x00\x00", 5);

// A Tag whose field Next, which the application's Tag lacks, holds a Tag
// `depth` deep: Go's decoder recurses once a level to skip it, and a few
// million levels end the process with a stack overflow.
std::string NestedTags(int depth) {
  std::string stream(
      "%\xff\x81\x03\x01\x01\x03Tag\x01\xff\x82\x00\x01\x02\x01\x05Label\x01\x0c\x00\x01\x04Next\x01\xff\x82"
      "\x00\x00\x00",
      38);
  web::gob::detail::putUint(stream, 2 + 2 * static_cast<uint64_t>(depth) + 1);
  stream += "\xff\x82";
  stream += std::string(depth, '\x02') + std::string(depth + 1, '\x00');
  return stream;
}

// The largest resident size of the application's process so far, in KiB.
long PeakResidentKiB(const Stand& app) {
  std::ifstream status("/proc/" + app.pid() + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  ADD_FAILURE() << "no VmHWM for process " << app.pid();
  return -1;
}

class Bodies : public e2e::StandTest {
 protected:
  Reply Expect(int status, const std::string& method, const std::string& path, const std::string& body,
               const std::vector<std::string>& headers, const std::string& token = "admin") {
    Reply r = app_->Call(method, path, body, token, headers);
    EXPECT_EQ(r.status, status) << method << " " << path << " " << headers.front() << " -> " << r.body;
    return r;
  }

  void TearDown() override {
    if (gobLetIn_) LetGobIn(false);
  }

  // Sets the server section's gobBodies and restarts the application.
  void LetGobIn(bool on) {
    gobLetIn_ = on;
    std::string config = app_->Read("config.json");
    config = std::regex_replace(config, std::regex(R"(\n\s*"gobBodies": (true|false),)"), "");
    if (on) config = std::regex_replace(config, std::regex(R"("server": \{)"), "\"server\": {\n    \"gobBodies\": true,");
    app_->Write("config.json", config);
    std::string why;
    ASSERT_TRUE(app_->Restart(&why)) << why;
  }

  bool gobLetIn_ = false;
};

const std::vector<std::string> kGob = {"Content-Type: application/x-gob"};

// Off, as the skeleton writes it: gob bodies are refused before a byte of
// them is read, whichever header asks for gob.
TEST_F(Bodies, GobBodiesAreRefusedByDefault) {
  const std::string count = app_->Row("SELECT COUNT(*) FROM tags");
  std::string valid;
  ASSERT_FALSE(web::gob::Append(valid, TagBody{"gob"}));
  for (const std::string& body : {valid, kHugeMessage, NestedTags(100000)}) {
    EXPECT_EQ(Expect(415, "POST", "/tag/", body, kGob).body, R"("content-type not supported")");
  }
  // Read as gob because the answer is to be gob.
  Expect(415, "POST", "/tag/", kHugeMessage, {"Content-Type: text/plain", "Accept: application/x-gob"});
  EXPECT_EQ(app_->Row("SELECT COUNT(*) FROM tags"), count);
  EXPECT_LT(PeakResidentKiB(*app_), 100 << 10);
  // JSON bodies are read as ever, answers in gob given as ever.
  Expect(201, "POST", "/tag/", R"({"label":"json"})", {"Accept: application/x-gob"});
}

// Let in for trusted callers, a body is checked before Go's decoder sees
// it: what it announces must be there, its values nest a bounded depth.
TEST_F(Bodies, GobBodiesLetInAreCheckedFirst) {
  LetGobIn(true);
  std::string valid;
  ASSERT_FALSE(web::gob::Append(valid, TagBody{"from gob"}));
  const std::string id = e2e::Key(Expect(201, "POST", "/tag/", valid, kGob));
  EXPECT_EQ(app_->Row("SELECT label FROM tags WHERE id = " + id), "from gob");
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Expect(400, "POST", "/tag/", kHugeMessage, kGob).body,
              R"("gob: a message of 1073741824 bytes announced, 0 follow")");
  }
  EXPECT_EQ(Expect(400, "POST", "/tag/", NestedTags(4000000), kGob).body, R"("gob: values nested deeper than 1000")");
  EXPECT_LT(PeakResidentKiB(*app_), 100 << 10);
}

// A path, decoded, holds what the caller likes; no token is needed to have
// it logged. It stays within its own line.
TEST_F(Bodies, LogLinesCannotBeForged) {
  Expect(401, "GET", "/category/x%0d%0aSet-Cookie:%20a=b%00%e2%80%ae", "", {"Accept: application/json"}, "");
  const std::string log = app_->log();
  EXPECT_NE(log.find(" GET /category/x\\r\\nSet-Cookie: a=b\\x00\\u202e 401 unauthorized\n"), std::string::npos)
      << log;
  EXPECT_EQ(log.find("\nSet-Cookie"), std::string::npos);
  EXPECT_EQ(log.find('\0'), std::string::npos);
}

// The verification service quotes the token it rejects; neither the
// client nor the log is told it.
TEST_F(Bodies, TokensEchoedByTheVerificationServiceAreMasked) {
  Reply r = Expect(400, "GET", "/tag/", "", {"Accept: application/json"}, "SuperSecretToken123");
  EXPECT_EQ(r.body, R"("token rejected: Bearer ***")");
  const std::string log = app_->log();
  EXPECT_NE(log.find(" 400 token rejected: Bearer ***\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("SuperSecretToken123"), std::string::npos);
}

// The preflight admits exactly the origins the requests are admitted for.
TEST_F(Bodies, PreflightsOfRefusedOriginsAllowNothing) {
  for (const char* origin : {"https://evil-example.com", "null", "javascript://example.com", "https://.example.com",
                             "file://"}) {
    Reply r = Expect(204, "OPTIONS", "/tag/1", "", {std::string("Origin: ") + origin}, "");
    for (const auto& [name, value] : r.headers) {
      EXPECT_FALSE(name.starts_with("access-control-allow-")) << origin << ": " << name << ": " << value;
    }
    Expect(400, "GET", "/tag/", "", {std::string("Origin: ") + origin});
  }
  for (const char* origin : {"https://shop.example.com", "http://localhost:3000"}) {
    Reply r = Expect(204, "OPTIONS", "/tag/1", "", {std::string("Origin: ") + origin}, "");
    EXPECT_EQ(r.headers["access-control-allow-origin"], origin);
    EXPECT_EQ(r.headers["access-control-allow-methods"], "DELETE, GET, OPTIONS, PATCH, PUT");
  }
}

}  // namespace
