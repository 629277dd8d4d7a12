/*
 * Checks how a context reads a request and writes response headers, without a socket. The tests
 * build a request in memory, bind it to a context through Bound and compare typed values, error
 * texts and error kinds. Input that came from the client and cannot be parsed must give an
 * ErrInvalid error, which is answered with 400. The last test goes one level lower and checks how
 * Request::Prepare splits the target and demands a host.
 */
#include "web/ctx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_request.h"

namespace web {
namespace {

using ::testing::ElementsAre;

// The fields have no separate JSON name, so the member names serve as JSON keys and as XML element
// names.
struct Login {
  std::string User;
  uint64_t ID = 0;
  std::vector<std::string> Tags;
  static constexpr std::string_view kTypeName = "Login";
  static constexpr auto Fields() {
    return std::tuple{Field{"User", &Login::User}, Field{"ID", &Login::ID}, Field{"Tags", &Login::Tags}};
  }
};

// A context bound to one in-memory request.
struct Bound {
  // The context gets the addresses of the members beside it. A copied or moved Bound would leave
  // its context pointing into the old object, so build it in place.
  explicit Bound(Request req, Params p = {}) : r(std::move(req)), params(std::move(p)) {
    ctx.reset(&w, &r, &params);
  }
  Request r;
  Response w;
  Params params;
  Ctx ctx;
};

TEST(CtxTest, QueryValuesAndPages) {
  Bound b(test::MakeRequest("GET", "/x?page=x&pageSize=25&filter=a%3D1+b&orderBy=id&tag=1&tag=2"));
  // "x" is not a number, so the given default of 1 is returned, while pageSize=25 wins over its
  // default of 10.
  EXPECT_EQ(b.ctx.QueryPage(1), 1);
  EXPECT_EQ(b.ctx.QueryPageSize(10), 25);
  // The value is unescaped: %3D becomes "=" and "+" becomes a space.
  EXPECT_EQ(b.ctx.QueryFilter(), "a=1 b");
  EXPECT_EQ(b.ctx.QueryOrderBy(), "id");
  // Of a repeated key the first value counts.
  EXPECT_EQ(b.ctx.Query("tag"), "1");
  EXPECT_EQ(b.ctx.Query("none"), "");
  EXPECT_EQ(b.ctx.QueryInt8("pageSize").value(), 25);
  // Unlike QueryPage, the typed getters take no default and return the parse error.
  EXPECT_EQ(b.ctx.QueryInt("page").error().message(), "strconv.ParseInt: parsing \"x\": invalid syntax");
  // A missing key reads as an empty string, so it fails in parsing and not with an error of its
  // own.
  EXPECT_EQ(b.ctx.QueryBool("none").error().message(), "strconv.ParseBool: parsing \"\": invalid syntax");
  int64_t size = 0;
  EXPECT_FALSE(b.ctx.TryParseQuery("pageSize", &size));
  EXPECT_EQ(size, 25);
}

TEST(CtxTest, PathParametersTyped) {
  Params p;
  p.push_back({"id", "300"});
  p.push_back({"ok", "true"});
  p.push_back({"f", "1.25"});
  Bound b(test::MakeRequest("GET", "/x"), p);
  // 300 fits 16 bits but exceeds both 127 and 255, the limits of the two 8-bit types below.
  EXPECT_EQ(b.ctx.ParamInt16("id").value(), 300);
  EXPECT_EQ(b.ctx.ParamInt8("id").error().message(), "strconv.ParseInt: parsing \"300\": value out of range");
  EXPECT_EQ(b.ctx.ParamUint8("id").error().message(), "strconv.ParseUint: parsing \"300\": value out of range");
  // The client sent them: answered 400.
  EXPECT_TRUE(b.ctx.ParamInt8("id").error().Is(ErrInvalid));
  EXPECT_TRUE(b.ctx.ParamBool("f").error().Is(ErrInvalid));
  EXPECT_TRUE(b.ctx.ParamUint64("missing").error().Is(ErrInvalid));
  EXPECT_TRUE(b.ctx.ParamBool("ok").value());
  // 1.25 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(b.ctx.ParamFloat32("f").value(), 1.25f);
  int8_t small = 1;
  // This way of reading reports the overflow with a text of its own, different from that of
  // ParamInt8, but the error is still of the ErrInvalid kind.
  EXPECT_EQ(b.ctx.TryParseParam("id", &small).message(), "tryParse(reflect.Value.OverflowInt)");
  EXPECT_TRUE(b.ctx.TryParseParam("id", &small).Is(ErrInvalid));
}

TEST(CtxTest, HeadersIdentityAndResponseHeaders) {
  struct Case {
    std::string authorization;
    // The scheme is matched without regard to case and must be followed by a space. A missing
    // space, a missing token or another scheme all give an empty token.
    std::string token;
  } cases[] = {{"bearer abc", "abc"}, {"Bearer", ""},   {"BEARER x.y", "x.y"},
               {"Basic abc", ""},     {"Bearer ", ""},  {"Bearerabc", ""}};
  for (const auto& c : cases) {
    Bound b(test::MakeRequest("GET", "/", {{"Authorization", c.authorization}}));
    EXPECT_EQ(b.ctx.BearerToken(), c.token) << c.authorization;
  }

  Bound b(test::MakeRequest("GET", "/p?q", {{"Origin", "http://a"}, {"User-Agent", "ua"},
                                             {"X-Requested-With", "XMLHttpRequest"},
                                             {"Attrs", "a,b, c,"}, {"Accept", "application/xml"}}));
  EXPECT_EQ(b.ctx.Origin(), "http://a");
  EXPECT_EQ(b.ctx.UserAgent(), "ua");
  EXPECT_TRUE(b.ctx.IsAjax());
  // The value is split at commas and nothing else: the space before "c" stays, and the trailing
  // comma yields an empty last element.
  EXPECT_THAT(b.ctx.HeaderAttrs(), ElementsAre("a", "b", " c", ""));
  EXPECT_EQ(b.ctx.Accept(), "application/xml");
  EXPECT_EQ(b.ctx.Host(), "example.test");
  EXPECT_EQ(b.ctx.Path(), "/p");
  EXPECT_EQ(b.ctx.Method(), "GET");
  EXPECT_EQ(b.ctx.RemoteAddr(), "192.0.2.1:1234");
  b.ctx.Init(7, -1);
  EXPECT_EQ(b.ctx.UserID(), 7u);
  EXPECT_EQ(b.ctx.UserRight(), -1);

  b.ctx.SetOrigin("http://a");
  b.ctx.SetVersion("v1");
  b.ctx.SetContentType("application/xml");
  b.ctx.SetContentType("application/json");  // the first one stays cached
  // The getter returns the cached first type, while the response header below holds the last one
  // set.
  EXPECT_EQ(b.ctx.ContentType(), "application/xml");
  EXPECT_EQ(b.w.GetHeader("Access-Control-Allow-Origin"), "http://a");
  EXPECT_EQ(b.w.GetHeader("Content-Type"), "application/json");
  // Header lookup ignores case, so the spelling that is really sent has to be checked on the found
  // field.
  auto version = b.w.message.find("version");
  ASSERT_NE(version, b.w.message.end());
  EXPECT_EQ(version->name_string(), "Version");

  Bound none(test::MakeRequest("GET", "/"));
  // A missing header gives an empty list, not a list with one empty string.
  EXPECT_TRUE(none.ctx.HeaderAttrs().empty());
}

TEST(CtxTest, BodyDecodedByContentType) {
  // The charset parameter must not disturb the choice of decoder. The key "user" matches User
  // despite its case, and the unknown key "extra" is skipped.
  Bound json(test::MakeRequest("POST", "/", {{"Content-Type", "application/json; charset=utf-8"}},
                               R"({"user":"ann","ID":5,"Tags":["a"],"extra":true})"));
  Login l;
  EXPECT_FALSE(json.ctx.TryParseBody(&l));
  EXPECT_EQ(l.User, "ann");
  EXPECT_EQ(l.ID, 5u);
  EXPECT_THAT(l.Tags, ElementsAre("a"));

  // Blanks around a number are ignored, and repeated Tags elements are appended in order to the
  // one list.
  Bound xml(test::MakeRequest("POST", "/", {{"Content-Type", "application/xml"}},
                              "<Login><User>bob</User><ID> 9 </ID><Tags>x</Tags><Tags>y</Tags></Login>"));
  Login x;
  EXPECT_FALSE(xml.ctx.TryParseBody(&x));
  EXPECT_EQ(x.User, "bob");
  EXPECT_EQ(x.ID, 9u);
  EXPECT_THAT(x.Tags, ElementsAre("x", "y"));

  // A JSON body asked to be answered in XML is still read as JSON.
  Bound answerXml(test::MakeRequest("POST", "/", {{"Content-Type", "application/json"}, {"Accept", "application/xml"}},
                                    R"({"user":"cy"})"));
  answerXml.ctx.SetContentType("application/xml");
  Login j;
  EXPECT_FALSE(answerXml.ctx.TryParseBody(&j));
  EXPECT_EQ(j.User, "cy");

  // An unsigned field cannot take -1. The message names the type and the field, so kTypeName and
  // the Field names are part of what a client sees.
  Bound bad(test::MakeRequest("POST", "/", {{"Content-Type", "application/json"}}, R"({"ID":-1})"));
  EXPECT_EQ(bad.ctx.TryParseBody(&l).message(),
            "json: cannot unmarshal number -1 into Go struct field Login.ID of type uint64");
  EXPECT_TRUE(bad.ctx.TryParseBody(&l).Is(ErrInvalid));

  // There is no fallback decoder: even an empty type is refused.
  for (std::string_view type : {"application/octet-stream", "text/plain", ""}) {
    Bound other(test::MakeRequest("POST", "/", {{"Content-Type", type}}, "x"));
    EXPECT_EQ(other.ctx.TryParseBody(&l), ErrContentTypeNotSupported) << type;
  }
}

TEST(CtxTest, FormValuesAndFiles) {
  // The key "a" is in both the query and the body, and the body wins; "b" is found in the query
  // alone. In the body %41 is "A" and "+" is a space.
  Bound url(test::MakeRequest("POST", "/?a=query&b=2", {{"Content-Type", "application/x-www-form-urlencoded"}},
                              "a=body&c=%41+B"));
  EXPECT_EQ(url.ctx.Form("a"), "body");
  EXPECT_EQ(url.ctx.Form("b"), "2");
  EXPECT_EQ(url.ctx.Form("c"), "A B");
  EXPECT_EQ(url.ctx.FormInt("b").value(), 2);
  EXPECT_EQ(url.ctx.FormFile("a").error().message(), "request Content-Type isn't multipart/form-data");

  // The line break before a boundary belongs to the boundary, not to the content. The upload is
  // therefore "line1", a two-byte break and "line2", 5 + 2 + 5 = 12 bytes.
  std::string body =
      "--XyZ\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\nhello\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"../a b.txt\"\r\n"
      "Content-Type: text/plain\r\n\r\nline1\r\nline2\r\n--XyZ--\r\n";
  // The boundary is quoted in the header, and the quotes must be removed before it is searched for
  // in the body.
  Bound mp(test::MakeRequest("POST", "/", {{"Content-Type", "multipart/form-data; boundary=\"XyZ\""}}, body));
  EXPECT_EQ(mp.ctx.Form("title"), "hello");
  auto file = mp.ctx.FormFile("upload");
  ASSERT_TRUE(file) << file.error().message();
  // Directories are cut from the name the client sent, so "../" cannot reach code that stores the
  // file.
  EXPECT_EQ((*file)->Filename, "a b.txt");
  EXPECT_EQ((*file)->content, "line1\r\nline2");
  EXPECT_EQ((*file)->Size, 12);
  EXPECT_EQ(mp.ctx.FormFile("missing").error().message(), "http: no such file");

  // GET bodies are not forms.
  Bound get(test::MakeRequest("GET", "/?a=1", {{"Content-Type", "application/x-www-form-urlencoded"}}, "a=2"));
  EXPECT_EQ(get.ctx.Form("a"), "1");
}

TEST(RequestTest, TargetsAndHosts) {
  // An empty error means that Prepare must succeed; only then are path and query compared. The
  // version is written as major times ten plus minor, so 10 is HTTP/1.0.
  struct Case {
    std::string target;
    int version;
    bool host;
    std::string path, query, error;
  } cases[] = {
      {"/a%2Fb?x=1", 11, true, "/a/b", "x=1", ""},
      {"http://other.test/p?q", 11, false, "/p", "q", ""},
      {"/", 10, false, "/", "", ""},
      {"/", 11, false, "", "", "missing required Host header"},
      {"/%zz", 11, true, "", "", "invalid URL escape \"%zz\""},
      {"nope", 11, true, "", "", "invalid request URI"},
  };
  for (const auto& c : cases) {
    http::request<http::string_body> m{http::verb::get, c.target, c.version};
    // Left out for the absolute target, which names its own host, and for HTTP/1.0, which does not
    // require one. The same "/" under HTTP/1.1 must be refused.
    if (c.host) m.set(http::field::host, "h");
    Request r(std::move(m));
    base::Error err = r.Prepare();
    EXPECT_EQ(err.message(), c.error) << c.target;
    if (err) continue;
    // The path is unescaped, so "/a%2Fb" becomes "/a/b", while the query is kept as it was sent.
    EXPECT_EQ(r.path, c.path);
    EXPECT_EQ(r.rawQuery, c.query);
  }
}

}  // namespace
}  // namespace web
