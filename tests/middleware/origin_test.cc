#include <gtest/gtest.h>

#include "middleware/middleware.h"

namespace middleware {
namespace {

TEST(CheckOrigin, AdmitsTheDomainItsSubdomainsAndTheDevelopmentServer) {
  struct Case {
    const char* origin;
    bool admitted;
  };
  const Case cases[] = {
      {"https://example.com", true},
      {"http://example.com", true},
      {"https://app.example.com", true},
      {"https://a.b.example.com:8443", true},
      {"https://EXAMPLE.COM", true},
      {"http://localhost:3000", true},
      {"https://localhost:3000", true},
      // Ends with the domain but is another site.
      {"https://evil-example.com", false},
      {"https://notexample.com", false},
      {"https://example.com.evil.net", false},
      {"https://example.com@evil.net", false},
      {"https://evil.net/example.com", false},
      {"https://evil.net?example.com", false},
      // Ends with "localhost:3000" but is not the development server.
      {"https://evil-localhost:3000", false},
      {"https://evil.localhost:3000", false},
      {"http://localhost:3001", false},
      {"http://localhost", false},
      {"http://localhost:3000/", false},
      {"null", false},
      {"example.com", false},
      {"://example.com", false},
      {"https://", false},
      {"https://example.com:", false},
      {"https://example.com:80x", false},
      {"https://[::1]:3000", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkOrigin(c.origin, "example.com"), c.admitted) << c.origin;
  }
}

TEST(CheckOrigin, AnEmptyDomainAdmitsEveryOrigin) {
  for (const char* origin : {"https://evil.net", "null", "", "not an origin"}) {
    EXPECT_TRUE(checkOrigin(origin, "")) << origin;
  }
}

TEST(Cors, AnswersThePreflightForTheOrigin) {
  std::vector<std::pair<std::string, std::string>> set;
  auto setter = [&](std::string_view k, std::string_view v) { set.emplace_back(k, v); };
  Cors(setter, "https://app.example.com", {"GET", "OPTIONS", "POST"});
  EXPECT_EQ(set, (std::vector<std::pair<std::string, std::string>>{
                     {"Access-Control-Allow-Origin", "https://app.example.com"},
                     {"Access-Control-Allow-Methods", "GET, OPTIONS, POST"},
                     {"Access-Control-Allow-Headers", "Accept, Authorization, Content-Type, Attrs"},
                     {"Access-Control-Max-Age", "86400"},
                     {"Vary", "Accept-Encoding, Origin"},
                 }));
  set.clear();
  Cors(setter, "https://app.example.com", {});
  ASSERT_EQ(set.size(), 4u);
  EXPECT_EQ(set[1].first, "Access-Control-Allow-Headers");
}

}  // namespace
}  // namespace middleware
