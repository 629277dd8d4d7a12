/*
 * Turns a number into its shortest decimal digits plus a point position, then lays those out with
 * or without an exponent. AppendFloat writes the sign, NaN and infinities itself and passes other
 * values through shortest to appendE or appendF. AppendJSONFloat picks the form by magnitude,
 * calls AppendFloat and then shortens the exponent in place.
 */
#include "web/gofloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace web {
namespace {

// Shortest decimal digits of |v| and the decimal point position: v = 0.d1d2... * 10^dp.
struct Digits {
  std::string d;
  int dp = 0;
};

// Takes apart the scientific text: 1500000 prints as 1.5e+06, so d is 15 and dp is 7. At 32 bits
// the value is narrowed first, or the digits would be those a double needs. Zero leaves d empty.
Digits shortest(double v, int bits) {
  char buf[64];
  std::to_chars_result r = bits == 32
      ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(v)), std::chars_format::scientific)
      : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  std::string_view s(buf, r.ptr - buf);
  size_t e = s.find('e');
  Digits out;
  for (char c : s.substr(0, e)) {
    if (c != '.') out.d += c;
  }
  int exp = std::atoi(std::string(s.substr(e + 1)).c_str());
  out.dp = exp + 1;
  if (out.d == "0") out.dp = 0, out.d.clear();
  return out;
}

void appendE(std::string& out, const Digits& g) {
  out += g.d.empty() ? '0' : g.d[0];
  if (g.d.size() > 1) {
    out += '.';
    out.append(g.d, 1);
  }
  out += 'e';
  int exp = g.d.empty() ? 0 : g.dp - 1;
  out += exp < 0 ? '-' : '+';
  if (exp < 0) exp = -exp;
  if (exp < 10) out += '0';
  out += std::to_string(exp);
}

// With digits 15, a dp of -2 gives 0.0015, 1 gives 1.5 and 7 gives 1500000.
void appendF(std::string& out, const Digits& g) {
  int nd = static_cast<int>(g.d.size());
  if (g.dp <= 0) {
    out += '0';
    if (nd > 0) {
      out += '.';
      out.append(-g.dp, '0');
      out += g.d;
    }
    return;
  }
  if (g.dp >= nd) {
    out += g.d;
    out.append(g.dp - nd, '0');
    return;
  }
  out.append(g.d, 0, g.dp);
  out += '.';
  out.append(g.d, g.dp);
}

}  // namespace

void AppendFloat(std::string& out, double v, char fmt, int bits) {
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  // Tested by sign bit, so negative zero comes out as -0.
  if (std::signbit(v)) out += '-';
  if (std::isinf(v)) {
    if (!std::signbit(v)) out += '+';
    out += "Inf";
    return;
  }
  Digits g = shortest(v, bits);
  if (fmt == 'g') {
    // Shortest %g uses %e below an exponent of -4 and from 6 on.
    int exp = g.dp - 1;
    fmt = exp < -4 || exp >= 6 ? 'e' : 'f';
  }
  if (fmt == 'e') appendE(out, g);
  else appendF(out, g);
}

void AppendJSONFloat(std::string& out, double v, int bits) {
  double abs = std::fabs(v);
  char fmt = 'f';
  // Zero lies below 1e-6 but keeps the plain form.
  if (abs != 0) {
    double a = bits == 32 ? static_cast<float>(abs) : abs;
    if (a < 1e-6 || a >= 1e21) fmt = 'e';
  }
  size_t start = out.size();
  AppendFloat(out, v, fmt, bits);
  if (fmt == 'e') {
    // 1e-07 becomes 1e-7.
    size_t n = out.size() - start;
    if (n >= 4 && out[out.size() - 4] == 'e' && out[out.size() - 3] == '-' && out[out.size() - 2] == '0') {
      out.erase(out.size() - 2, 1);
    }
  }
}

}  // namespace web
