// The lexer's items, and the parse tree as the parser prints it back.
#include <gtest/gtest.h>

#include "tmpl/funcs.h"
#include "tmpl/lexer.h"
#include "tmpl/parser.h"

namespace tmpl_test {
namespace {

// Items as "type:value" words; errors as "error:message".
std::string Items(std::string_view text) {
  // Lex hands back the item list plus one error text. The error item marks where lexing stopped,
  // and its message is read from the result, not from the item.
  tmpl::LexResult lexed = tmpl::Lex(text);
  // Indexed by the numeric value of ItemType, so the order here must match the enum. A type
  // inserted in the middle shifts the labels after it, and a type past the end would read outside
  // the array.
  static const char* names[] = {"error", "bool", "char", "charconst", "comment", "complex", "=", ":=", "EOF",
                                "field", "ident", "{{", "(", "number", "|", "raw", "}}", ")", "space",
                                "string", "text", "var", "block", "break", "continue", "dot", "define",
                                "else", "end", "if", "nil", "range", "template", "with"};
  std::string out;
  for (const tmpl::Item& item : lexed.items) {
    // The separator goes before an item, not after it, so the result has no trailing blank. A
    // space item therefore shows as "space:" and two blanks, one being its value and one the
    // separator.
    if (!out.empty()) out += ' ';
    out += names[static_cast<int>(item.type)];
    if (item.type == tmpl::ItemType::kError) {
      // Delimiters and EOF print their label alone, while an error prints its message. An
      // assignment item shows as :=::=, which is the label, a colon and the value.
      out += ':' + lexed.error;
    } else if (item.type != tmpl::ItemType::kEOF && item.type != tmpl::ItemType::kLeftDelim &&
               item.type != tmpl::ItemType::kRightDelim) {
      out += ':' + std::string(item.val);
    }
  }
  return out;
}

// The rows pin down what leaves no item behind: a comment vanishes, and a trim marker removes the
// blanks on both sides of itself, so "a {{- .B -}} c" gives the texts "a" and "c" with no space
// items. In the failing rows the error is the last item and no EOF follows it, but items found
// earlier stay, such as the right paren in {{.A)}} that is listed before its error.
TEST(Lexer, Items) {
  struct {
    const char* text;
    const char* items;
  } cases[] = {
      {"", "EOF"},
      {"now is the time", "text:now is the time EOF"},
      {"a {{- .B -}} c", "text:a {{ field:.B }} text:c EOF"},
      {"{{-3}}", "{{ number:-3 }} EOF"},
      {"{{3 -}}\n x", "{{ number:3 }} text:x EOF"},
      {"a{{/* c */}}b", "text:a text:b EOF"},
      {"{{$x := .A.B | f 1.5 'c' `r` \"s\"}}",
       "{{ var:$x space:  :=::= space:  field:.A field:.B space:  |:| space:  ident:f space:  number:1.5 space:  "
       "charconst:'c' space:  raw:`r` space:  string:\"s\" }} EOF"},
      {"{{range $i, $e = .}}{{break}}{{continue}}{{end}}",
       "{{ range:range space:  var:$i char:, space:  var:$e space:  =:= space:  dot:. }} {{ break:break }} {{ "
       "continue:continue }} {{ end:end }} EOF"},
      {"{{(.X).Y true nil $}}", "{{ (:( field:.X ):) field:.Y space:  bool:true space:  nil:nil space:  var:$ }} EOF"},
      {"{{1+2i 0x1F 1e3}}", "{{ complex:1+2i space:  number:0x1F space:  number:1e3 }} EOF"},
      {"{{.A", "{{ field:.A error:unclosed action"},
      {"{{.A)}}", "{{ field:.A ):) error:unexpected right paren U+0029 ')'"},
      {"{{(.A}}", "{{ (:( field:.A error:unclosed left paren"},
      {"{{\"abc}}", "{{ error:unterminated quoted string"},
      {"{{`abc}}", "{{ error:unterminated raw quoted string"},
      {"{{'a}}", "{{ error:unterminated character constant"},
      {"{{3x}}", "{{ error:bad number syntax: \"3x\""},
      {"{{.A#}}", "{{ error:bad character U+0023 '#'"},
      {"{{/* x", "error:unclosed comment"},
      {"{{/* x */ y}}", "error:comment ends before closing delimiter"},
      {"{{a:b}}", "{{ ident:a error:expected :="},
      {"{{\x01}}", "{{ error:unrecognized character in action: U+0001"},
  };
  // EXPECT keeps the loop going after a mismatch, and the streamed text tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(Items(c.text), c.items) << c.text;
}

TEST(Lexer, LinesAndPositions) {
  tmpl::LexResult lexed = tmpl::Lex("a\n{{.B}}\n\n{{ .C }}");
  // This must stop the test on a mismatch, because the checks below index up to item 7.
  ASSERT_EQ(lexed.items.size(), 11u);  // text {{ .B }} text {{ space .C space }} EOF
  EXPECT_EQ(lexed.items[2].val, ".B");
  EXPECT_EQ(lexed.items[2].pos, 4u);
  EXPECT_EQ(lexed.items[2].line, 2);
  EXPECT_EQ(lexed.items[7].val, ".C");
  EXPECT_EQ(lexed.items[7].pos, 13u);
  EXPECT_EQ(lexed.items[7].line, 4);
}

// Parsing and printing back gives the canonical form of each construct.
TEST(Parser, TreesPrintBack) {
  // The printed tree differs from the source where the parser rewrites it. An else if becomes an
  // if nested in the else branch, with an end of its own. A block leaves a template call in its
  // place, a raw quoted template name comes back in double quotes, and a comment leaves nothing.
  struct {
    const char* text;
    const char* tree;
  } cases[] = {
      {"{{.X}}", "{{.X}}"},
      {"{{$x := .A.B}}{{$x.C}}", "{{$x := .A.B}}{{$x.C}}"},
      {"{{ (printf \"%d\" 1).Len | len }}", "{{(printf \"%d\" 1).Len | len}}"},
      {"{{if .A}}a{{else if .B}}b{{else}}c{{end}}", "{{if .A}}a{{else}}{{if .B}}b{{else}}c{{end}}{{end}}"},
      {"{{range $i, $e := .}}{{break}}{{else}}e{{end}}", "{{range $i, $e := .}}{{break}}{{else}}e{{end}}"},
      {"{{with $x = 1}}{{$x}}{{end}}", "{{with $x = 1}}{{$x}}{{end}}"},
      {"{{template \"a\" .}}{{template `b`}}", "{{template \"a\" .}}{{template \"b\"}}"},
      {"{{block \"b\" .}}x{{end}}", "{{template \"b\" .}}"},
      {"{{- /* gone */ -}}{{nil | print}}", "{{nil | print}}"},
  };
  for (const auto& c : cases) {
    // Source, options and trees are made anew for each row, so a template defined by one row, such
    // as "b", cannot clash with a later one.
    tmpl::Source source;
    source.name = "t";
    source.text = c.text;
    tmpl::ParseOptions options;
    // Function names are resolved while parsing, so printf, len and print must be found here. The
    // pointer refers to the entry in the built-in table, not to a copy, and nullptr tells the
    // parser that the name is unknown.
    options.find_func = [](std::string_view name) -> const tmpl::Func* {
      auto it = tmpl::Builtins().find(name);
      return it == tmpl::Builtins().end() ? nullptr : &it->second;
    };
    std::vector<tmpl::ParsedTree> trees;
    // A returned error converts to true. The test has to end here on failure, since trees[0] below
    // needs a parsed tree.
    ASSERT_FALSE(tmpl::Parse(source, options, trees)) << c.text;
    // The first tree is the template itself. For the block row it holds the call, not the body
    // "x".
    EXPECT_EQ(trees[0].root->String(), c.tree) << c.text;
  }
}

}  // namespace
}  // namespace tmpl_test
