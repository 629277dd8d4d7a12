package mysql

import (
	"crypto/sha512"
	"math/big"
)

// Ed25519 signing from an already expanded secret key, on the twisted
// Edwards curve -x² + y² = 1 + d·x²·y² over GF(2^255 - 19). The key comes
// from a password, not from a secret kept in memory over time, so plain
// math/big arithmetic (not constant-time) is enough here.

var (
	edP = new(big.Int).Sub(new(big.Int).Lsh(big.NewInt(1), 255), big.NewInt(19))
	// edL is the order of the base point: 2^252 + 27742317777372353535851937790883648493.
	edL, _ = new(big.Int).SetString("7237005577332262213973186563042994240857116359379907606001950938285454250989", 10)
	edD    = edMul(big.NewInt(-121665), edInv(big.NewInt(121666)))
	edD2   = edMul(edD, big.NewInt(2))
	edBase = edBasePoint()
)

func edMul(a, b *big.Int) *big.Int {
	r := new(big.Int).Mul(a, b)
	return r.Mod(r, edP)
}

func edAdd(a, b *big.Int) *big.Int {
	r := new(big.Int).Add(a, b)
	return r.Mod(r, edP)
}

func edSub(a, b *big.Int) *big.Int {
	r := new(big.Int).Sub(a, b)
	return r.Mod(r, edP)
}

func edInv(a *big.Int) *big.Int {
	return new(big.Int).Exp(a, new(big.Int).Sub(edP, big.NewInt(2)), edP)
}

// edPoint is a point in extended coordinates: x = X/Z, y = Y/Z, x·y = T/Z.
type edPoint struct{ x, y, z, t *big.Int }

// edBasePoint is the point with y = 4/5 and even x.
func edBasePoint() edPoint {
	y := edMul(big.NewInt(4), edInv(big.NewInt(5)))
	y2 := edMul(y, y)
	// x² = (y² - 1) / (d·y² + 1); p ≡ 5 (mod 8) gives the square root.
	xx := edMul(edSub(y2, big.NewInt(1)), edInv(edAdd(edMul(edD, y2), big.NewInt(1))))
	exp := new(big.Int).Add(edP, big.NewInt(3))
	exp.Rsh(exp, 3)
	x := new(big.Int).Exp(xx, exp, edP)
	if edMul(x, x).Cmp(xx) != 0 {
		e := new(big.Int).Sub(edP, big.NewInt(1))
		e.Rsh(e, 2)
		x = edMul(x, new(big.Int).Exp(big.NewInt(2), e, edP))
	}
	if x.Bit(0) == 1 {
		x = edSub(big.NewInt(0), x)
	}
	return edPoint{x, y, big.NewInt(1), edMul(x, y)}
}

// add is the unified addition of extended coordinates for a = -1 (it also
// doubles).
func (p edPoint) add(q edPoint) edPoint {
	a := edMul(edSub(p.y, p.x), edSub(q.y, q.x))
	b := edMul(edAdd(p.y, p.x), edAdd(q.y, q.x))
	c := edMul(edMul(p.t, edD2), q.t)
	d := edMul(edMul(p.z, big.NewInt(2)), q.z)
	e, f, g, h := edSub(b, a), edSub(d, c), edAdd(d, c), edAdd(b, a)
	return edPoint{edMul(e, f), edMul(g, h), edMul(f, g), edMul(e, h)}
}

// scalarMult returns k·p.
func (p edPoint) scalarMult(k *big.Int) edPoint {
	r := edPoint{big.NewInt(0), big.NewInt(1), big.NewInt(1), big.NewInt(0)}
	for i := k.BitLen() - 1; i >= 0; i-- {
		r = r.add(r)
		if k.Bit(i) == 1 {
			r = r.add(p)
		}
	}
	return r
}

// encode writes y in 32 little-endian bytes with the sign of x in the top
// bit.
func (p edPoint) encode() []byte {
	zi := edInv(p.z)
	x, y := edMul(p.x, zi), edMul(p.y, zi)
	out := leBytes32(y)
	out[31] |= byte(x.Bit(0)) << 7
	return out
}

func leBytes32(v *big.Int) []byte {
	be := v.FillBytes(make([]byte, 32))
	for i, j := 0, 31; i < j; i, j = i+1, j-1 {
		be[i], be[j] = be[j], be[i]
	}
	return be
}

func leInt(b []byte) *big.Int {
	be := make([]byte, len(b))
	for i := range b {
		be[len(b)-1-i] = b[i]
	}
	return new(big.Int).SetBytes(be)
}

// ed25519SignExpanded signs msg with the secret scalar half and the nonce
// prefix of an expanded Ed25519 key (RFC 8032, section 5.1.6).
func ed25519SignExpanded(scalarHalf, prefix, msg []byte) []byte {
	s := append([]byte(nil), scalarHalf...)
	s[0] &= 248
	s[31] &= 63
	s[31] |= 64
	a := leInt(s)
	pub := edBase.scalarMult(a).encode()

	h := sha512.New()
	h.Write(prefix)
	h.Write(msg)
	r := leInt(h.Sum(nil))
	r.Mod(r, edL)
	sig := edBase.scalarMult(r).encode()

	h.Reset()
	h.Write(sig)
	h.Write(pub)
	h.Write(msg)
	k := leInt(h.Sum(nil))
	k.Mul(k, a)
	k.Add(k, r)
	k.Mod(k, edL)
	return append(sig, leBytes32(k)...)
}
