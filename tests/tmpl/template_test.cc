// The Template interface: sets of templates, lookup, execution into
// strings and streams, what an error leaves written, options, delimiters.
#include <sstream>

#include <gtest/gtest.h>

#include "fixture.h"
#include "tmpl/template.h"

namespace tmpl_test {
namespace {

TEST(Template, SetSharesDefinitionsAndFunctions) {
  tmpl::Template root("root");
  root.Funcs({{"twice", [](std::string_view s) { return std::string(s) + std::string(s); }}});
  ASSERT_FALSE(root.Parse(R"({{define "item"}}<{{twice .}}>{{end}}{{range .}}{{template "item" .}}{{end}})"));
  // New joins the set of root, so other can call "item", and through it "twice", without defining
  // or registering either again.
  tmpl::Template other = root.New("other");
  ASSERT_FALSE(other.Parse(R"({{template "item" "z"}})"));

  std::string out;
  ASSERT_FALSE(root.Execute(out, tmpl::List{"a", "b"}));
  EXPECT_EQ(out, "<aa><bb>");
  out.clear();
  // The call inside other passes the constant "z", so the empty Value given here does not reach
  // "item".
  ASSERT_FALSE(other.Execute(out, tmpl::Value()));
  EXPECT_EQ(out, "<zz>");
  out.clear();
  ASSERT_FALSE(root.ExecuteTemplate(out, "item", tmpl::Value("q")));
  EXPECT_EQ(out, "<qq>");

  ASSERT_TRUE(root.Lookup("item").has_value());
  EXPECT_EQ(root.Lookup("item")->Name(), "item");
  EXPECT_FALSE(root.Lookup("nope").has_value());
  // The names come in sorted order, and the templates made by the constructor and by New count
  // along with the defined one.
  EXPECT_EQ(root.DefinedTemplates(), R"(; defined templates are: "item", "other", "root")");
  EXPECT_EQ(root.Templates().size(), 3u);
}

TEST(Template, ExecuteErrorsOfTheSet) {
  tmpl::Template t("t");
  std::string out;
  // Nothing has been parsed yet, so t has a name but no body; running it is an error rather than
  // empty output.
  EXPECT_EQ(t.Execute(out, {}).message(), R"(template: t: "t" is an incomplete or empty template)");
  EXPECT_EQ(t.ExecuteTemplate(out, "x", {}).message(), R"(template: no template "x" associated with template "t")");
}

TEST(Template, RedefinitionReplacesButEmptyBodyDoesNot) {
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse(R"({{define "a"}}one{{end}}{{template "a"}})"));
  // x serves only to parse a new "a" into the shared set. t was parsed while "a" still said "one",
  // yet it prints "two", so the call finds its target by name at execution.
  ASSERT_FALSE(t.New("x").Parse(R"({{define "a"}}two{{end}})"));
  // Blanks and a comment count as an empty body, which must not displace "two".
  ASSERT_FALSE(t.New("y").Parse(R"({{define "a"}} {{/* nothing */}} {{end}})"));
  std::string out;
  ASSERT_FALSE(t.Execute(out, {}));
  EXPECT_EQ(out, "two");
}

TEST(Template, ParseErrorChangesNothing) {
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse("old"));
  // The definition of "a" is complete before the bad if is reached, yet it is dropped as well: a
  // failed Parse adds no names and keeps the previous body.
  EXPECT_EQ(t.Parse(R"({{define "a"}}x{{end}}{{if}})").message(), "template: t:1: missing value for if");
  EXPECT_FALSE(t.Lookup("a").has_value());
  std::string out;
  ASSERT_FALSE(t.Execute(out, {}));
  EXPECT_EQ(out, "old");
}

TEST(Template, ErrorKeepsOutputWrittenBefore) {
  tmpl::Template t("t");
  t.Funcs(TestFuncs());
  ASSERT_FALSE(t.Parse("{{range .}}{{.}},{{end}}{{fail \"x\"}}after"));
  std::string out = "kept:";
  base::Error err = t.Execute(out, tmpl::List{1, 2});
  EXPECT_EQ(out, "kept:1,2,");
  // Column 26 is the zero-based offset of the word fail: 11 characters of range, 5 of the dot
  // action, the comma, 7 of end and two opening braces.
  EXPECT_EQ(err.message(), R"(template: t:1:26: executing "t" at <fail "x">: error calling fail: failed: x)");
  EXPECT_EQ(err.cause().message(), "failed: x");

  std::ostringstream stream;
  err = t.Execute(stream, tmpl::List{3});
  EXPECT_TRUE(err);
  EXPECT_EQ(stream.str(), "3,");
}

TEST(Template, StreamReceivesLargeOutputWhole) {
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse("{{range .}}{{.}}-0123456789abcdef0123456789abcdef\n{{end}}"));
  tmpl::List items;
  for (int i = 0; i < 5000; ++i) items.push_back(i);
  std::ostringstream stream;
  std::string expected;
  tmpl::Value data(std::move(items));
  ASSERT_FALSE(t.Execute(stream, data));
  ASSERT_FALSE(t.Execute(expected, data));
  EXPECT_EQ(stream.str(), expected);
  // Each line is 34 fixed characters plus the digits of its number, 170000 + 18890 = 188890 bytes
  // in all, so the comparison above really covers a large output.
  EXPECT_GT(expected.size(), 64u * 1024);
}

TEST(Template, OptionsAndDelimiters) {
  tmpl::Template t("t");
  EXPECT_EQ(t.Option("missingkey=maybe").message(), "unrecognized option: missingkey=maybe");
  EXPECT_EQ(t.Option("nope").message(), "unrecognized option: nope");
  t.Delims("<<", ">>");
  // With the new delimiters the braces are plain text. The dashes trim the blank on either side of
  // the first action, which leaves 1 and 2 adjoining.
  ASSERT_FALSE(t.Parse("{{.}} <<- .A ->> <<.B>>"));
  std::string out;
  ASSERT_FALSE(t.Execute(out, tmpl::Map{{"A", 1}, {"B", 2}}));
  EXPECT_EQ(out, "{{.}}12");
}

TEST(Template, FunctionsMustBeKnownWhenParsed) {
  tmpl::Template t("t");
  EXPECT_EQ(t.Parse("{{later 1}}").message(), R"(template: t:1: function "later" not defined)");
  t.Funcs({{"later", [](int i) { return i + 1; }}, {"len", [](tmpl::Value) { return 7; }}});
  ASSERT_FALSE(t.Parse("{{later 1}} {{len .}}"));
  std::string out;
  ASSERT_FALSE(t.Execute(out, tmpl::Value("abc")));
  EXPECT_EQ(out, "2 7");  // a function of the set hides the built-in
}

TEST(Template, RecursionIsBounded) {
  tmpl::Template t("t");
  // "r" calls itself unconditionally, so the depth limit is the one thing that ends this
  // execution.
  ASSERT_FALSE(t.Parse(R"({{define "r"}}{{template "r" .}}{{end}}{{template "r" .}})"));
  std::string out;
  base::Error err = t.Execute(out, {});
  EXPECT_NE(err.message().find("exceeded maximum template depth (1000)"), std::string::npos) << err.message();
}

TEST(Template, DeepNestingIsAnErrorNotACrash) {
  // The 5000 parentheses exceed the limit of 1000 while parsing, so the error comes from Parse and
  // nothing is executed.
  std::string parens = "{{" + std::string(5000, '(') + "1" + std::string(5000, ')') + "}}";
  tmpl::Template t("t");
  EXPECT_EQ(t.Parse(parens).message(), "template: t:1: exceeded maximum nesting depth (1000)");

  // One hundred nested ifs pass the parser, but every recursive call of "r" adds another hundred
  // levels of execution. The depth limit has to stop this heavier recursion too.
  std::string ifs;
  for (int i = 0; i < 100; ++i) ifs += "{{if 1}}";
  for (int i = 0; i < 100; ++i) ifs += "{{end}}";
  tmpl::Template r("main");
  ASSERT_FALSE(r.Parse(R"({{define "r"}})" + ifs + R"({{template "r"}}{{end}}{{template "r"}})"));
  std::string out;
  EXPECT_NE(r.Execute(out, {}).message().find("exceeded maximum template depth"), std::string::npos);
}

}  // namespace
}  // namespace tmpl_test
