// Parse errors: unbalanced and unclosed actions, bad tokens, misplaced
// keywords and declarations. A parse error writes nothing.
#include "fixture.h"

namespace tmpl_test {
namespace {

// These errors carry a line but no offset and no "executing" part, because nothing has run yet.
// The line is where the parser gave up, which can lie past the cause: in "line1\n{{.S\n\n" three
// newlines have been read when the input ends, so the error says t:4 and adds that the action
// started at t:2. When both lines are the same, that addition is left out. Two rows,
// p_action_multiline and p_action_multiline2, expect success and show that a newline inside an
// action counts as a blank.
TEST(Parse, MatchesGo) {
  // Several rows depend on which check comes first. {{$a : 1}} reports the undefined variable, not
  // the lone colon, and range $i, $e without an assignment reports $e as undefined. {{-.S}} has no
  // blank after the minus, so it is read as a number and not as a trim marker. In big_neg the
  // lowest 64-bit integer is accepted and the value one below it overflows. The else branch of a
  // range is outside the loop, so break is refused there. A second definition of "a" fails even
  // though the first one is complete.
  RunCases({
    {"undef_var", "{{$nope}}", Fixture(), "", "template: t:1: undefined variable \"$nope\""},
    {"break_outside", "{{break}}", Fixture(), "", "template: t:1: {{break}} outside {{range}}"},
    {"continue_outside", "{{if true}}{{continue}}{{end}}", Fixture(), "", "template: t:1: {{continue}} outside {{range}}"},
    {"define_dup", "{{define \"a\"}}1{{end}}{{define \"a\"}}2{{end}}", Fixture(), "", "template: t:1: template: multiple definition of template \"a\""},
    {"define_nested", "{{if true}}{{define \"a\"}}1{{end}}{{end}}", Fixture(), "", "template: t:1: unexpected <define> in command"},
    {"pipe_nonexec", "{{.S | 3}}", Fixture(), "", "template: t:1: non executable command in pipeline stage 2"},
    {"chain_lit", "{{\"x\".Foo}}", Fixture(), "", "template: t:1: unexpected . after term \"\\\"x\\\"\""},
    {"not_defined", "{{nofunc 1}}", Fixture(), "", "template: t:1: function \"nofunc\" not defined"},
    {"p_unclosed", "{{.S", Fixture(), "", "template: t:1: unclosed action"},
    {"p_unclosed_nl", "line1\n{{.S\n\n", Fixture(), "", "template: t:4: unclosed action started at t:2"},
    {"p_unclosed_paren", "{{(.S}}", Fixture(), "", "template: t:1: unclosed left paren"},
    {"p_extra_paren", "{{.S)}}", Fixture(), "", "template: t:1: unexpected \")\" in command"},
    {"p_end", "{{end}}", Fixture(), "", "template: t:1: unexpected {{end}}"},
    {"p_else", "{{else}}", Fixture(), "", "template: t:1: unexpected {{else}}"},
    {"p_if_noend", "{{if .B}}x", Fixture(), "", "template: t:1: unexpected EOF"},
    {"p_if_empty", "{{if}}x{{end}}", Fixture(), "", "template: t:1: missing value for if"},
    {"p_empty_action", "{{}}", Fixture(), "", "template: t:1: missing value for command"},
    {"p_unterminated_str", "{{\"abc}}", Fixture(), "", "template: t:1: unterminated quoted string"},
    {"p_unterminated_raw", "{{`abc}}", Fixture(), "", "template: t:1: unterminated raw quoted string"},
    {"p_bad_char", "{{.S#}}", Fixture(), "", "template: t:1: bad character U+0023 '#'"},
    {"p_bad_number", "{{3x}}", Fixture(), "", "template: t:1: bad number syntax: \"3x\""},
    {"p_unclosed_comment", "{{/* abc", Fixture(), "", "template: t:1: unclosed comment"},
    {"p_comment_end", "{{/* abc */ x}}", Fixture(), "", "template: t:1: comment ends before closing delimiter"},
    {"p_range_decl", "{{range $a, $b, $c := .L}}{{end}}", Fixture(), "", "template: t:1: too many declarations in range"},
    {"p_range_only_vars", "{{range $a, 3}}{{end}}", Fixture(), "", "template: t:1: range can only initialize variables"},
    {"p_too_many_decl", "{{$a, $b := 1}}", Fixture(), "", "template: t:1: too many declarations in command"},
    {"p_declare_colon", "{{$a : 1}}", Fixture(), "", "template: t:1: undefined variable \"$a\""},
    {"p_template_name", "{{template .S}}", Fixture(), "", "template: t:1: unexpected \".S\" in template clause"},
    {"p_else_twice", "{{if 1}}a{{else}}b{{else}}c{{end}}", Fixture(), "", "template: t:1: expected end; found {{else}}"},
    {"p_multi_line", "a\nb\n{{if .B}}\n{{end}}\n{{end}}", Fixture(), "", "template: t:5: unexpected {{end}}"},
    {"p_unexpected_in_operand", "{{.S \"x\"\"y\"}}", Fixture(), "", "template: t:1: unexpected \"\\\"y\\\"\" in operand"},
    {"p_bad_pipe", "{{| .S}}", Fixture(), "", "template: t:1: unexpected \"|\" in command"},
    {"p_char_bad", "{{'ab'}}", Fixture(), "", "template: t:1: malformed character constant: 'ab'"},
    {"p_overflow", "{{99999999999999999999}}", Fixture(), "", "template: t:1: integer overflow: \"99999999999999999999\""},
    {"p_define_bad", "{{define x}}{{end}}", Fixture(), "", "template: t:1: unexpected \"x\" in define clause"},
    {"p_keyword_in_cmd", "{{define \"a\"}}{{end}}{{if 1}}{{define \"b\"}}x{{end}}{{end}}", Fixture(), "", "template: t:1: unexpected <define> in command"},
    {"p_action_multiline", "{{.S\n}}", Fixture(), "hello", ""},
    {"p_action_multiline2", "{{if\n.B}}y{{end}}", Fixture(), "y", ""},
    {"p_unicode_bad", "{{.S\342\206\222}}", Fixture(), "", "template: t:1: bad character U+2192 '\342\206\222'"},
    {"p_dot_after_lit", "{{3.Foo}}", Fixture(), "", "template: t:1: bad number syntax: \"3.F\""},
    {"else_if_with", "{{with .Z}}a{{else if .B}}b{{end}}", Fixture(), "", "template: t:1: unexpected <if> in input"},
    {"rparen_extra", "{{(1))}}", Fixture(), "", "template: t:1: unexpected \")\" in command"},
    {"unterminated_quote_nl", "{{\"ab\ncd\"}}", Fixture(), "", "template: t:1: unterminated quoted string"},
    {"multi_line_unclosed", "{{if .B}}\nx\n{{.S\n", Fixture(), "", "template: t:4: unclosed action started at t:3"},
    {"else_in_range", "{{range .L}}{{else}}{{break}}{{end}}", Fixture(), "", "template: t:1: {{break}} outside {{range}}"},
    {"range_decl_only_one_with_comma", "{{range $i, $e}}{{end}}", Fixture(), "", "template: t:1: undefined variable \"$e\""},
    {"comment_bad_spacing", "{{/*x*/ }}", Fixture(), "", "template: t:1: comment ends before closing delimiter"},
    {"trim_marker_no_space", "{{-.S}}", Fixture(), "", "template: t:1: bad number syntax: \"-.S\""},
    {"dollar_in_define", "{{define \"a\"}}{{$x}}{{end}}", Fixture(), "", "template: t:1: undefined variable \"$x\""},
    {"big_neg", "{{-9223372036854775808}} {{-9223372036854775809}}", Fixture(), "", "template: t:1: integer overflow: \"-9223372036854775809\""},
    {"octal_leading", "{{017}} {{08}}", Fixture(), "", "template: t:1: integer overflow: \"08\""},
    {"bad_escape", "{{\"\\q\"}}", Fixture(), "", "template: t:1: invalid syntax"},
  });
}

}  // namespace
}  // namespace tmpl_test
