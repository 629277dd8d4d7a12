// Text from a request made safe for one line of a log: the mirror of the Go
// framework's utils.Printable, and tested with the same table
// (framework/utils/testdata/printable.tsv).
#pragma once

#include <string>
#include <string_view>

namespace base {

// The text with every control character written as an escape, so that it
// cannot start a line of its own, hide part of one or reorder it: \n, \r,
// \t and the other C escapes by name, the rest of C0 and DEL as \xNN, C1
// controls, the line and paragraph separators and the bidirectional marks
// as \uNNNN, and each byte that is not part of valid UTF-8 as \xNN.
// Everything else, the backslash included, is kept.
std::string Printable(std::string_view text);

}  // namespace base
