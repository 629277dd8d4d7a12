package utils

import (
	crand "crypto/rand"
	"encoding/binary"
	"errors"
	"math/rand"
	"sync"
)

// randomAlphabet is the alphabet of RandString.
const randomAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"

// RandomStringWithCharset returns n characters of charset chosen with the
// system's cryptographic random source.
func RandomStringWithCharset(n int, charset string) (string, error) {
	if n <= 0 || charset == "" {
		return "", errors.New("invalid length")
	}
	b := make([]byte, n)
	if _, err := crand.Read(b); err != nil {
		return "", err
	}
	for i, c := range b {
		b[i] = charset[int(c)%len(charset)]
	}
	return string(b), nil
}

// RandString returns n random ASCII letters and digits, or "" when n is not
// positive or the random source fails.
func RandString(n int) string {
	s, _ := RandomStringWithCharset(n, randomAlphabet)
	return s
}

var (
	randMu     sync.Mutex
	randSource *rand.Rand
)

// RandInt returns a pseudo-random integer in [min, max) when 0 < min < max,
// max when 0 < max <= min, and 0 when min or max is not positive.
func RandInt(min, max int) int {
	if min <= 0 || max <= 0 {
		return 0
	}
	if min >= max {
		return max
	}
	randMu.Lock()
	defer randMu.Unlock()
	if randSource == nil {
		var seed [8]byte
		crand.Read(seed[:])
		randSource = rand.New(rand.NewSource(int64(binary.LittleEndian.Uint64(seed[:]))))
	}
	return min + randSource.Intn(max-min)
}
