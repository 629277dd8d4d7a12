/*
 * Pins the JSON encoder and decoder to exact output and exact error texts. A struct with a static
 * field list goes through both directions, which covers renamed keys, null optionals and errors
 * that name the field. Maps, byte strings and a narrow integer are tried as bare values.
 */
#include "web/json.h"

#include <map>
#include <optional>
#include <unordered_map>

#include <gtest/gtest.h>

#include "web/gob.h"

namespace web {
namespace {

// Error texts show kTypeName, so they say "Auth" and not the C++ name. A Field's third argument
// replaces its JSON key; without one the key is the first argument.
struct NotedAuth {
  uint64_t UserID = 0;
  int64_t UserRight = 0;
  std::optional<std::string> Note;
  static constexpr std::string_view kTypeName = "Auth";
  static constexpr auto Fields() {
    return std::tuple{Field{"UserID", &NotedAuth::UserID, "userID"}, Field{"UserRight", &NotedAuth::UserRight},
                      Field{"Note", &NotedAuth::Note}};
  }
};

TEST(JSONTest, EncodesAsGo) {
  std::string out;
  ASSERT_FALSE(json::Append(out, std::string("<a href=\"x\">&\x01\n\xff\xe2\x80\xa8")));
  EXPECT_EQ(out, R"("\u003ca href=\"x\"\u003e\u0026\u0001\n\ufffd\u2028")");
  out.clear();
  std::unordered_map<int, double> m{{10, 0.5}, {9, 1e21}};
  ASSERT_FALSE(json::Append(out, m));
  EXPECT_EQ(out, R"({"10":0.5,"9":1e+21})");  // keys sorted as text
  out.clear();
  ASSERT_FALSE(json::Append(out, NotedAuth{5, -1, std::nullopt}));
  EXPECT_EQ(out, R"({"userID":5,"UserRight":-1,"Note":null})");
  // The 1 before NaN can be encoded, so "keep" survives only if a failed call also takes back its
  // partial output.
  out = "keep";
  EXPECT_EQ(json::Append(out, std::vector<double>{1, NAN}).message(), "json: unsupported value: NaN");
  EXPECT_EQ(out, "keep");
  out.clear();
  ASSERT_FALSE(json::Append(out, Bytes{'h', 'i', '!', '?'}));
  EXPECT_EQ(out, R"("aGkhPw==")");
}

TEST(JSONTest, DecodesAsGo) {
  NotedAuth a;
  // Keys match exactly first, then without regard to case; unknown keys are skipped.
  ASSERT_FALSE(json::Decode(R"({"USERID":7,"userright":3,"note":"n","other":[1,{}]})", a));
  EXPECT_EQ(a.UserID, 7u);
  EXPECT_EQ(a.UserRight, 3);
  EXPECT_EQ(a.Note, "n");
  // Note still holds "n" from the first decode, so this shows that null clears it.
  ASSERT_FALSE(json::Decode(R"({"Note":null})", a));
  EXPECT_FALSE(a.Note);

  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {R"({"userID":"7"})", "json: cannot unmarshal string into Go struct field Auth.userID of type uint64"},
      {R"({"UserRight":1.5})", "json: cannot unmarshal number 1.5 into Go struct field Auth.UserRight of type int64"},
      {R"([1])", "json: cannot unmarshal array into Go value of type Auth"},
      {"", "EOF"},
      {R"({"userID":)", "unexpected EOF"},
      {R"({"userID":x})", "invalid character \"x\" at offset 10 of JSON input"},
  };
  for (const auto& c : cases) {
    NotedAuth t;
    EXPECT_EQ(json::Decode(c.input, t).message(), c.error) << c.input;
  }
  int8_t small = 0;
  EXPECT_EQ(json::Decode("300", small).message(), "json: cannot unmarshal number 300 into Go value of type int8");
  std::map<int, std::string> byNumber;
  ASSERT_FALSE(json::Decode(R"({"2":"b","10":"j"})", byNumber));
  EXPECT_EQ(byNumber.at(10), "j");
  // The position counts from zero inside the string, without the quote: '!' is byte 1.
  Bytes b;
  EXPECT_EQ(json::Decode(R"("a!==")", b).message(), "illegal base64 data at input byte 1");
}

}  // namespace
}  // namespace web
