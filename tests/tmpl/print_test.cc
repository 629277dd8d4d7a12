// Printing values (Go's %v) and print, printf and println with Go's verbs,
// flags, widths, precisions and in-band errors.
#include "fixture.h"

namespace tmpl_test {
namespace {

// Faults in a printf format do not stop the template. They appear in the output, so these rows
// expect an empty error: %d given "x" prints %!d(string=x), an operand too few prints MISSING and
// one too many EXTRA. The exception is printf 1, whose format is not a string and which fails as a
// wrong argument at offset 9. A nil value printed by an action gives <no value>, but passed to
// print it gives <nil>. print puts a blank between two operands when neither is a string, so 1 2
// "a" "b" 3 becomes 1 2ab3.
TEST(Print, MatchesGo) {
  // Widths and precisions count characters, not bytes: héé is five bytes but gets three blanks
  // under %6s. The letter é is spelled in octal because such an escape ends after three digits,
  // while a hex escape would take in following hex letters. A verb and its width apply to list
  // elements one by one, so %5v pads 1, 2 and 3 separately. Floats switch to an exponent from
  // 1e+06 upwards and below 0.0001. Minus cancels zero padding, as in %-08d. The %.330f row needs
  // 301 digits, a point and 330 decimals, 632 characters for a single number.
  RunCases({
    {"print_S", "{{.S}}", Fixture(), "hello", ""},
    {"print_I", "{{.I}}", Fixture(), "42", ""},
    {"print_N", "{{.N}}", Fixture(), "-7", ""},
    {"print_F", "{{.F}}", Fixture(), "1.5", ""},
    {"print_B", "{{.B}}", Fixture(), "true", ""},
    {"print_Z", "{{.Z}}", Fixture(), "0", ""},
    {"print_E", "{{.E}}", Fixture(), "", ""},
    {"print_L", "{{.L}}", Fixture(), "[a b c]", ""},
    {"print_IL", "{{.IL}}", Fixture(), "[1 2 3]", ""},
    {"print_M", "{{.M}}", Fixture(), "map[a:A b:[1 2] x:1]", ""},
    {"print_Nil", "{{.Nil}}", Fixture(), "<no value>", ""},
    {"print_Empty", "{{.Empty}}", Fixture(), "[]", ""},
    {"print_EM", "{{.EM}}", Fixture(), "map[]", ""},
    {"print_Big", "{{.Big}}", Fixture(), "1.234567e+06", ""},
    {"print_Small", "{{.Small}}", Fixture(), "0.0001", ""},
    {"print_Missing", "{{.Missing}}", Fixture(), "<no value>", ""},
    {"print_Nested", "{{.Nested}}", Fixture(), "map[Inner:map[Deep:deep]]", ""},
    {"print_dot_nil", "{{.}}", FromJson("null"), "<no value>", ""},
    {"print_nested", "{{.Nested.Inner.Deep}} {{.Nested.Missing.X}}", Fixture(), "deep <no value>", ""},
    {"print_lit", "{{1}} {{1.0}} {{1e3}} {{0x1F}} {{'a'}} {{\"s\"}} {{`raw`}} {{true}} {{1.5e-7}} {{-0.0}} {{0o17}} {{1_000}}", Fixture(), "1 1 1000 31 97 s raw true 1.5e-07 -0 15 1000", ""},
    {"print_funcs", "{{print 1 2 \"a\" \"b\" 3}}|{{println 1 \"a\"}}|{{print}}|{{print .Nil}}|{{print .Missing}}", Fixture(), "1 2ab3|1 a\n||<nil>|<nil>", ""},
    {"printf", "{{printf \"%d %s %v %q %x %t\" 42 \"s\" .L \"q\" 255 true}}", Fixture(), "42 s [a b c] \"q\" ff true", ""},
    {"printf_w", "{{printf \"[%5d|%-5d|%05d|%-11s|%11s|%.2s|%5.1f|%x|%X|%#x|%o|%#o|%b|%c|%U|%e|%E|%g|%G]\" 42 42 -42 \"ab\" \"ab\" \"abc\" 3.14159 \"hi\" 255 255 8 8 5 65 65 1234.5678 1234.5678 1234.5678 0.00001234}}", Fixture(), "[   42|42   |-0042|ab         |         ab|ab|  3.1|6869|FF|0xff|10|010|101|A|U+0041|1.234568e+03|1.234568E+03|1234.5678|1.234E-05]", ""},
    {"printf_err", "{{printf \"%d %s\" \"x\"}}|{{printf \"%d\" 1 2}}|{{printf \"%z\" 1}}|{{printf \"%\"}}|{{printf \"%!\"}}|{{printf \"%d\" .Nil}}", Fixture(), "%!d(string=x) %!s(MISSING)|1%!(EXTRA int=2)|%!z(int=1)|%!(NOVERB)|%!!(MISSING)|%!d(<nil>)", ""},
    {"printf_T", "{{printf \"%T %T %T %T %T %T %T\" 1 1.5 \"s\" true .L .M .Nil}}", Fixture(), "int float64 string bool []interface {} map[string]interface {} <nil>", ""},
    {"printf_idx", "{{printf \"%[2]d %[1]d\" 1 2}} {{printf \"%*d|%-*d|%.*f\" 5 1 4 2 2 3.14159}} {{printf \"%[3]d\" 1}}", Fixture(), "2 1     1|2   |3.14 %!d(BADINDEX)", ""},
    {"printf_q", "{{printf \"%q %+q %#q %q\" \"h\303\251llo\\n\" \"h\303\251llo\" \"ab`c\" 'x'}}", Fixture(), "\"h\303\251llo\\n\" \"h\\u00e9llo\" \"ab`c\" 'x'", ""},
    {"printf_flags", "{{printf \"%+d % d %+.2f % x %#v %+v\" 5 5 1.5 \"ab\" \"s\" .M}}", Fixture(), "+5  5 +1.50 61 62 \"s\" map[a:A b:[1 2] x:1]", ""},
    {"printf_floats", "{{printf \"%v %v %v %v %v %v %v\" 100000.0 1000000.0 1e21 1e20 0.0001 0.00001 123456789.0}}", Fixture(), "100000 1e+06 1e+21 1e+20 0.0001 1e-05 1.23456789e+08", ""},
    {"printf_nonstring_fmt", "{{printf 1}}", Fixture(), "", "template: t:1:9: executing \"t\" at <1>: expected string; found 1"},
    {"print_list_nil", "{{list .Nil .Missing 1}}", Fixture(), "[<nil> <nil> 1]", ""},
    {"printf_list_verb", "{{printf \"%d|%s|%q|%5v|%x\" .IL .L .L .IL .L}}", Fixture(), "[1 2 3]|[a b c]|[\"a\" \"b\" \"c\"]|[    1     2     3]|[61 62 63]", ""},
    {"printf_map_verb", "{{printf \"%v|%d\" .M .M}}", Fixture(), "map[a:A b:[1 2] x:1]|map[%!d(string=a):%!d(string=A) %!d(string=b):[1 2] %!d(string=x):1]", ""},
    {"print_float_forms", "{{print 1e6 1.5e-5 100.0 3.0 0.1 2.5e20 -1e-7}}", Fixture(), "1e+06 1.5e-05 100 3 0.1 2.5e+20 -1e-07", ""},
    {"sprint_spacing", "{{print 1 \"a\" 2 3 \"b\" \"c\" true false}}", Fixture(), "1a2 3bctrue false", ""},
    {"printf_bool_verbs", "{{printf \"%v %t %5t %d\" true false true true}}", Fixture(), "true false  true %!d(bool=true)", ""},
    {"printf_widths_unicode", "{{printf \"[%6s][%-6s][%.2s][%6.2s]\" \"h\303\251\303\251\" \"h\303\251\303\251\" \"h\303\251\303\251\" \"h\303\251\303\251\"}}", Fixture(), "[   h\303\251\303\251][h\303\251\303\251   ][h\303\251][    h\303\251]", ""},
    {"printf_zero_pad", "{{printf \"%08.3f|%-08d|%+08d|%08s|%x|% X\" 3.14159 5 5 \"ab\" -255 \"hi\"}}", Fixture(), "0003.142|5       |+0000005|000000ab|-ff|68 69", ""},
    {"printf_prec_int", "{{printf \"%.3d|%.0d|%5.0d|%#b|%O\" 7 0 0 5 8}}", Fixture(), "007||     |0b101|0o10", ""},
    {"printf_g", "{{printf \"%.3g|%.10g|%g|%.0f|%.1e|%g|%g\" 1234.5678 1234.5678 0.000012345 2.5 123456.0 1e-5 100000.0}}", Fixture(), "1.23e+03|1234.5678|1.2345e-05|2|1.2e+05|1e-05|100000", ""},
    {"printf_c_q_U", "{{printf \"%c|%q|%U|%#U|%+q\" 233 233 233 233 233}}", Fixture(), "\303\251|'\303\251'|U+00E9|U+00E9 '\303\251'|'\\u00e9'", ""},
    {"printf_badwidth", "{{printf \"%*d\" \"x\" 1}}", Fixture(), "%!(BADWIDTH)1", ""},
    {"printf_noverb_flags", "{{printf \"%-\"}}", Fixture(), "%!(NOVERB)", ""},
    {"printf_percent_w", "{{printf \"%5%|%d%%\" 3}}", Fixture(), "%|3%", ""},
    {"printf_extra_nil", "{{printf \"x\" .Nil 1}}", Fixture(), "x%!(EXTRA <nil>, int=1)", ""},
    {"printf_badindex", "{{printf \"%[5]d %d\" 1 2}}", Fixture(), "%!d(BADINDEX) 1", ""},
    {"printf_huge_precision", "{{printf \"%.150g|%.40e|%.330f|%.0e|%.3g\" 1235.5 2.5 1e300 12345.0 0.0}}", Fixture(), "1235.5|2.5000000000000000000000000000000000000000e+00|1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000|1e+04|0", ""},
  });
}

}  // namespace
}  // namespace tmpl_test
