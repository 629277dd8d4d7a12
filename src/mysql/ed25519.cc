// client_ed25519: an Ed25519 signature (RFC 8032) of the scramble with the
// expanded key SHA-512(password). Field arithmetic over GF(2^255-19) in
// sixteen 16-bit limbs; scalars reduced modulo the group order with BIGNUM.
#include <cstring>

#include <openssl/bn.h>
#include <openssl/sha.h>

#include "mysql/connection.h"

namespace mysql {
namespace {

using gf = int64_t[16];

const gf gf0 = {0};
const gf gf1 = {1};
const gf D2 = {0xf159, 0x26b2, 0x9b94, 0xebd6, 0xb156, 0x8283, 0x149a, 0x00e0,
               0xd130, 0xeef3, 0x80f2, 0x198e, 0xfce7, 0x56df, 0xd9dc, 0x2406};
const gf X = {0xd51a, 0x8f25, 0x2d60, 0xc956, 0xa7b2, 0x9525, 0xc760, 0x692c,
              0xdc5c, 0xfdd6, 0xe231, 0xc0a4, 0x53fe, 0xcd6e, 0x36d3, 0x2169};
const gf Y = {0x6658, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666,
              0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666, 0x6666};

void set25519(gf r, const gf a) { for (int i = 0; i < 16; ++i) r[i] = a[i]; }

// Carries each limb's excess over 16 bits into the next limb. A carry out of limb 15 has weight
// 2^256, which is 38 modulo 2^255-19, so it returns to limb 0 times 38: with o[15] = 0x10002, c is
// 2, o[0] gains 1 + 37 and o[15] becomes 2. Limb 0 may then exceed 16 bits again, which is why
// callers run several passes.
void car25519(gf o) {
  for (int i = 0; i < 16; ++i) {
    o[i] += (int64_t{1} << 16);
    int64_t c = o[i] >> 16;
    o[(i + 1) * (i < 15)] += c - 1 + 37 * (c - 1) * (i == 15);
    o[i] -= c << 16;
  }
}

// Swaps p and q when b is 1 and leaves them when b is 0, without branching on b. The mask c is all
// ones for 1 and zero for 0; another b would swap just some of the bits.
void sel25519(gf p, gf q, int b) {
  int64_t c = ~(b - 1);
  for (int i = 0; i < 16; ++i) {
    int64_t t = c & (p[i] ^ q[i]);
    p[i] ^= t;
    q[i] ^= t;
  }
}

// Writes the one representative below p = 2^255-19. After the carries the value is below 2^256 =
// 2p + 38, so two conditional subtractions of p are enough.
void pack25519(uint8_t* o, const gf n) {
  gf m, t;
  set25519(t, n);
  car25519(t);
  car25519(t);
  car25519(t);
  for (int j = 0; j < 2; ++j) {
    m[0] = t[0] - 0xffed;
    for (int i = 1; i < 15; ++i) {
      // A negative limb has bit 16 set, which is the borrow for the next one: t[0] = 0 gives
      // -0xffed and borrows 1.
      m[i] = t[i] - 0xffff - ((m[i - 1] >> 16) & 1);
      m[i - 1] &= 0xffff;
    }
    m[15] = t[15] - 0x7fff - ((m[14] >> 16) & 1);
    // b is 1 when subtracting p went below zero; t is then kept, otherwise the difference in m
    // replaces it.
    int b = static_cast<int>((m[15] >> 16) & 1);
    m[14] &= 0xffff;
    sel25519(t, m, 1 - b);
  }
  for (int i = 0; i < 16; ++i) {
    o[2 * i] = static_cast<uint8_t>(t[i] & 0xff);
    o[2 * i + 1] = static_cast<uint8_t>(t[i] >> 8);
  }
}

// Parity is taken after full reduction, because a and a + p are the same element but differ in
// their lowest bit.
uint8_t par25519(const gf a) {
  uint8_t d[32];
  pack25519(d, a);
  return d[0] & 1;
}

// Sums and differences are not carried, so limbs may pass 16 bits or turn negative until M or
// pack25519 carries them.
void A(gf o, const gf a, const gf b) { for (int i = 0; i < 16; ++i) o[i] = a[i] + b[i]; }
void Z(gf o, const gf a, const gf b) { for (int i = 0; i < 16; ++i) o[i] = a[i] - b[i]; }

void M(gf o, const gf a, const gf b) {
  int64_t t[31] = {0};
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) t[i + j] += a[i] * b[j];
  // Column i + 16 weighs 2^256 times column i, hence the factor 38. The product is built in t, so
  // o may be the same array as a or b.
  for (int i = 0; i < 15; ++i) t[i] += 38 * t[i + 16];
  for (int i = 0; i < 16; ++i) o[i] = t[i];
  car25519(o);
  car25519(o);
}

void S(gf o, const gf a) { M(o, a, a); }

// Inverts by raising to p - 2 = 2^255 - 21, whose bits are all ones except bits 2 and 4, the two
// rounds that skip the multiplication. Zero yields zero.
void inv25519(gf o, const gf i) {
  gf c;
  set25519(c, i);
  for (int a = 253; a >= 0; --a) {
    S(c, c);
    if (a != 2 && a != 4) M(c, c, i);
  }
  set25519(o, c);
}

// Extended coordinates (X, Y, Z, T).
void add(gf p[4], gf q[4]) {
  gf a, b, c, d, t, e, f, g, h;
  Z(a, p[1], p[0]);
  Z(t, q[1], q[0]);
  M(a, a, t);
  A(b, p[0], p[1]);
  A(t, q[0], q[1]);
  M(b, b, t);
  M(c, p[3], q[3]);
  M(c, c, D2);
  M(d, p[2], q[2]);
  A(d, d, d);
  Z(e, b, a);
  Z(f, d, c);
  A(g, d, c);
  A(h, b, a);
  // Results are stored after the last read of p and q, which lets scalarmult double a point with
  // add(p, p).
  M(p[0], e, f);
  M(p[1], h, g);
  M(p[2], g, f);
  M(p[3], e, h);
}

void cswap(gf p[4], gf q[4], uint8_t b) {
  for (int i = 0; i < 4; ++i) sel25519(p[i], q[i], b);
}

void pack(uint8_t* r, gf p[4]) {
  gf tx, ty, zi;
  inv25519(zi, p[2]);
  M(tx, p[0], zi);
  M(ty, p[1], zi);
  pack25519(r, ty);
  // The y coordinate is below 2^255, so the top bit is free to carry the parity of x.
  r[31] ^= par25519(tx) << 7;
}

// Starts from the neutral point and keeps q - p equal to the input point throughout. A 0 bit gives
// q = p + q, p = 2p; a 1 bit does the same with the roles swapped. The sum must come first because
// it needs the old p. The caller's q is overwritten.
void scalarmult(gf p[4], gf q[4], const uint8_t* s) {
  set25519(p[0], gf0);
  set25519(p[1], gf1);
  set25519(p[2], gf1);
  set25519(p[3], gf0);
  for (int i = 255; i >= 0; --i) {
    uint8_t b = (s[i / 8] >> (i & 7)) & 1;
    cswap(p, q, b);
    add(q, p);
    add(p, p);
    cswap(p, q, b);
  }
}

void scalarbase(gf p[4], const uint8_t* s) {
  gf q[4];
  set25519(q[0], X);
  set25519(q[1], Y);
  set25519(q[2], gf1);
  M(q[3], X, Y);
  scalarmult(p, q, s);
}

// Little-endian bytes <-> BIGNUM.
BIGNUM* FromLE(const uint8_t* b, int n) { return BN_lebin2bn(b, n, nullptr); }

void ToLE32(const BIGNUM* v, uint8_t* out) { BN_bn2lebinpad(v, out, 32); }

}  // namespace

base::Result<std::string> authEd25519(std::string_view scramble, std::string_view password) {
  uint8_t az[64];
  SHA512(reinterpret_cast<const uint8_t*>(password.data()), password.size(), az);
  // Clears the low three bits and bit 255, and sets bit 254: a last byte of 0xff becomes 0x3f,
  // then 0x7f. Bytes 32 to 63 stay as hashed and serve as the prefix below.
  az[0] &= 248;
  az[31] &= 63;
  az[31] |= 64;

  // Public key A = a·B.
  uint8_t pub[32];
  gf p[4];
  scalarbase(p, az);
  pack(pub, p);

  // r = SHA-512(prefix || M) mod L; R = r·B.
  std::string buf(reinterpret_cast<const char*>(az + 32), 32);
  buf.append(scramble);
  uint8_t rh[64];
  SHA512(reinterpret_cast<const uint8_t*>(buf.data()), buf.size(), rh);

  static const uint8_t kL[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58,
                                 0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
                                 0,    0,    0,    0,    0,    0,    0,    0,
                                 0,    0,    0,    0,    0,    0,    0,    0x10};
  BN_CTX* ctx = BN_CTX_new();
  BIGNUM* L = FromLE(kL, 32);
  BIGNUM* r = FromLE(rh, 64);
  BN_mod(r, r, L, ctx);
  uint8_t rb[32];
  ToLE32(r, rb);
  uint8_t sig[64];
  scalarbase(p, rb);
  pack(sig, p);

  // h = SHA-512(R || A || M) mod L; S = r + h·a mod L.
  std::string hin(reinterpret_cast<const char*>(sig), 32);
  hin.append(reinterpret_cast<const char*>(pub), 32);
  hin.append(scramble);
  uint8_t hh[64];
  SHA512(reinterpret_cast<const uint8_t*>(hin.data()), hin.size(), hh);
  BIGNUM* h = FromLE(hh, 64);
  // The clamped scalar is not reduced beforehand; BN_mod_mul reduces the product.
  BIGNUM* a = FromLE(az, 32);
  BIGNUM* s = BN_new();
  BN_mod_mul(s, h, a, L, ctx);
  BN_mod_add(s, s, r, L, ctx);
  ToLE32(s, sig + 32);
  BN_free(L);
  BN_free(r);
  BN_free(h);
  BN_free(a);
  BN_free(s);
  BN_CTX_free(ctx);
  return std::string(reinterpret_cast<const char*>(sig), 64);
}

}  // namespace mysql
