// Shortest round-trip formatting of floating-point numbers in Go's three
// forms: 'e' (-1.5e+06), 'f' (-1500000) and 'g' ('e' for decimal exponents
// below -4 or from 6 on, else 'f'), at 32 or 64 bits.
#pragma once

#include <string>

namespace web {

// Appends the shortest text that reads back as `v` at `bits` precision, in
// Go's `fmt` ('e', 'f' or 'g'), as strconv.AppendFloat(dst, v, fmt, -1, bits).
void AppendFloat(std::string& out, double v, char fmt, int bits);

// The form encoding/json writes: 'f' between 1e-6 and 1e21, else 'e' with a
// one-digit negative exponent kept short. NaN and infinities are not JSON.
void AppendJSONFloat(std::string& out, double v, int bits);

}  // namespace web
