// Printing values the way Go's fmt package does, for the template's own
// output and for the print, printf and println functions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tmpl/value.h"

namespace tmpl {

// Appends `v` in its plain form (fmt's %v): numbers in decimal, floats in
// %g's shortest form, lists as [a b], maps as map[k:v] in key order, nil as
// <nil>, errors as their message, records through their String method or
// as {field field}.
void AppendValue(std::string& out, const Value& v);

// fmt.Sprint: the operands' plain forms, with a space between two operands
// when neither is a string.
void AppendSprint(std::string& out, std::span<const Value> args);
// fmt.Sprintln: spaces between all operands and a final newline.
void AppendSprintln(std::string& out, std::span<const Value> args);
// fmt.Sprintf with Go's verbs, flags, width and precision (including *
// and explicit argument indexes), and its in-band errors: %!d(string=x),
// %!d(MISSING), %!(EXTRA int=1), %!(NOVERB).
void AppendSprintf(std::string& out, std::string_view format, std::span<const Value> args);

// strconv.FormatFloat for the formats 'e', 'E', 'f', 'g', 'G' (prec -1 is
// the shortest form that reads back the same number).
std::string FormatFloat(double v, char format, int prec);

}  // namespace tmpl
