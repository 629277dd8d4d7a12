// The built-in functions (and, or, not, comparisons, len, index, slice,
// call, escapers) and functions of a FuncMap: arity and argument errors.
#include "fixture.h"

namespace tmpl_test {
namespace {

// A row gives a name, the template text, its data, the expected output and the expected error,
// which is empty when the run succeeds. The number after the line in an error is a zero-based
// offset: in a{{fail "boom"}}b the call starts at offset 3, hence t:1:3, and the "a" written
// before the failure stays in the output. The part in angle brackets tells where the check sits. A
// wrong argument count quotes the bare name, as in <add>, a wrong argument type quotes that
// argument, as in <"x">, and an error from inside the function quotes the whole call.
TEST(Funcs, MatchesGo) {
  // Argument order and boundaries matter here. In 1 | and 2 the piped value becomes the last
  // argument, so the result is 1, and or .S (fail "x") prints hello because fail is not run once
  // .S is true. eq 1 "a" 1 fails on "a" before reaching the match. With three elements in .L,
  // index 5 and index 3 are both refused but with different texts, since an index equal to the
  // length gets past the first check. len counts bytes, so héllo gives 6. A missing map key yields
  // <no value>, yet indexing further into it is an error.
  RunCases({
    {"and_or", "{{and 1 0 2}} {{and 1 2}} {{or 0 \"\" 3}} {{or 0 \"\"}} {{and .Nil .Missing.X}} {{or .S (fail \"x\")}}", Fixture(), "0 2 3  <no value> hello", ""},
    {"not", "{{not .B}} {{not 0}} {{not .Nil}}", Fixture(), "false true true", ""},
    {"eq", "{{eq 1 1}} {{eq .I 42}} {{eq .S \"hello\" \"x\"}} {{eq .S \"x\" \"hello\"}} {{ne 1 2}} {{eq .Nil .Nil}} {{eq .Nil 1}}", Fixture(), "true true true true true true false", ""},
    {"eq_bad", "{{eq 1 \"a\"}}", Fixture(), "", "template: t:1:2: executing \"t\" at <eq 1 \"a\">: error calling eq: incompatible types for comparison"},
    {"eq_bad2", "{{eq 1.0 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <eq 1.0 1>: error calling eq: incompatible types for comparison"},
    {"eq_one", "{{eq 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <eq 1>: error calling eq: missing argument for comparison"},
    {"eq_list", "{{eq .L .L}}", Fixture(), "", "template: t:1:2: executing \"t\" at <eq .L .L>: error calling eq: non-comparable type [a b c]: []interface {}"},
    {"cmp", "{{lt 1 2}} {{le 2 2}} {{gt 3 2}} {{ge 1 2}} {{lt \"a\" \"b\"}} {{lt 1.5 2.5}}", Fixture(), "true true true false true true", ""},
    {"cmp_bool", "{{lt true false}}", Fixture(), "", "template: t:1:2: executing \"t\" at <lt true false>: error calling lt: invalid type for comparison"},
    {"cmp_nil", "{{lt .Nil 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <lt .Nil 1>: error calling lt: invalid type for comparison"},
    {"len", "{{len .S}} {{len .L}} {{len .M}} {{len .U}}", Fixture(), "5 3 3 13", ""},
    {"len_bad", "{{len 3}}", Fixture(), "", "template: t:1:2: executing \"t\" at <len 3>: error calling len: len of type int"},
    {"len_nil", "{{len .Nil}}", Fixture(), "", "template: t:1:2: executing \"t\" at <len .Nil>: error calling len: len of nil pointer"},
    {"index", "{{index .L 1}} {{index .M \"a\"}} {{index .M \"zz\"}} {{index .S 1}} {{index .M \"b\" 1}}", Fixture(), "b A <no value> 101 2", ""},
    {"index_oor", "{{index .L 5}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index .L 5>: error calling index: index out of range: 5"},
    {"index_oor3", "{{index .L 3}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index .L 3>: error calling index: reflect: slice index out of range"},
    {"index_neg", "{{index .L -1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index .L -1>: error calling index: index out of range: -1"},
    {"index_nil", "{{index .Nil 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index .Nil 1>: error calling index: index of untyped nil"},
    {"index_badkey", "{{index .M 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index .M 1>: error calling index: value has type int; should be string"},
    {"index_int", "{{index 3 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index 3 1>: error calling index: can't index item of type int"},
    {"slice", "{{slice .L 1}} {{slice .L 1 2}} {{slice .S 1 3}} {{slice .L}}", Fixture(), "[b c] [b] el [a b c]", ""},
    {"slice_bad", "{{slice .L 2 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <slice .L 2 1>: error calling slice: invalid slice index: 2 > 1"},
    {"slice_str3", "{{slice .S 1 2 3}}", Fixture(), "", "template: t:1:2: executing \"t\" at <slice .S 1 2 3>: error calling slice: cannot 3-index slice a string"},
    {"html", "{{html .Q}} {{html 1 \"<\"}} {{js .Q}} {{js \"a=b\\n\\u2028\303\251\"}} {{urlquery \"a b&c=d/\303\251\"}}", Fixture(), "a&#34;b&lt;c&gt;&amp;&#39;d 1&lt; a\\\"b\\u003Cc\\u003E\\u0026\\'d a\\u003Db\\u000A\\u2028\303\251 a+b%26c%3Dd%2F%C3%A9", ""},
    {"custom", "{{add 1 2}} {{join \",\" \"a\" \"b\"}} {{join \"-\"}} {{list 1 \"a\" .Nil}} {{err}}", Fixture(), "3 a,b  [1 a <nil>] an error value", ""},
    {"custom_err", "a{{fail \"boom\"}}b", Fixture(), "a", "template: t:1:3: executing \"t\" at <fail \"boom\">: error calling fail: failed: boom"},
    {"custom_arity", "{{add 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <add>: wrong number of args for add: want 2 got 1"},
    {"custom_arity2", "{{join}}", Fixture(), "", "template: t:1:2: executing \"t\" at <join>: wrong number of args for join: want at least 1 got 0"},
    {"custom_type", "{{add 1 \"x\"}}", Fixture(), "", "template: t:1:8: executing \"t\" at <\"x\">: expected integer; found \"x\""},
    {"custom_type2", "{{add 1 .S}}", Fixture(), "", "template: t:1:8: executing \"t\" at <.S>: wrong type for value; expected int; got string"},
    {"custom_type3", "{{upper .Missing}}", Fixture(), "", "template: t:1:8: executing \"t\" at <.Missing>: invalid value; expected string"},
    {"call", "{{call .S}}", Fixture(), "", "template: t:1:2: executing \"t\" at <call .S>: error calling call: non-function of type string"},
    {"nested_else_if", "{{if .Z}}a{{else if .E}}b{{else if .I}}c{{else}}d{{end}}", Fixture(), "c", ""},
    {"variadic_got", "{{printf}}", Fixture(), "", "template: t:1:2: executing \"t\" at <printf>: wrong number of args for printf: want at least 1 got 0"},
    {"index_map_missing_list", "{{index .M \"zz\" 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <index .M \"zz\" 1>: error calling index: index of nil pointer"},
    {"newline_in_action", "{{.S\n|\nupper}}", Fixture(), "HELLO", ""},
    {"js_more", "{{js \"\\u0000\\t<script>\"}}", Fixture(), "\\u0000\\u0009\\u003Cscript\\u003E", ""},
    {"html_nul", "{{html \"a\\u0000b\"}}", Fixture(), "a\357\277\275b", ""},
    {"len_unicode", "{{len \"h\303\251llo\"}}", Fixture(), "6", ""},
    {"slice_oob", "{{slice .L 1 5}}", Fixture(), "", "template: t:1:2: executing \"t\" at <slice .L 1 5>: error calling slice: index out of range: 5"},
    {"slice3", "{{slice .L 0 1 2}}", Fixture(), "[a]", ""},
    {"index_nested_list", "{{index . 1 0}}", FromJson("[[1, 2], [3, 4]]"), "3", ""},
    {"index_no_idx", "{{index .L}}", Fixture(), "[a b c]", ""},
    {"eq_multi_types", "{{eq 1 \"a\" 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <eq 1 \"a\" 1>: error calling eq: incompatible types for comparison"},
    {"eq_int_uint", "{{eq 1 (len .L) 3}}", Fixture(), "false", ""},
    {"lt_int_float", "{{lt 1 1.5}}", Fixture(), "", "template: t:1:2: executing \"t\" at <lt 1 1.5>: error calling lt: incompatible types for comparison"},
    {"and_final", "{{1 | and 2}} {{0 | or 0}}", Fixture(), "1 0", ""},
    {"not_arity", "{{not 1 2}}", Fixture(), "", "template: t:1:2: executing \"t\" at <not>: wrong number of args for not: want 1 got 2"},
    {"call_nonfunc", "{{call 1}}", Fixture(), "", "template: t:1:2: executing \"t\" at <call 1>: error calling call: non-function of type int"},
    {"call_nil", "{{call .Nil}}", Fixture(), "", "template: t:1:2: executing \"t\" at <call .Nil>: error calling call: call of nil"},
    {"html_multi", "{{html .L 1}}", Fixture(), "[a b c] 1", ""},
  });
}

}  // namespace
}  // namespace tmpl_test
