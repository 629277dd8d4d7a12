package helper

import (
	"crypto/rand"
	"errors"
	mrand "math/rand"
	"sync"
	"time"
)

const _alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"

var (
	_prngMu sync.Mutex
	_prng   = mrand.New(mrand.NewSource(time.Now().UnixNano()))
)

// RandomStringWithCharset return n characters of charset drawn from the
// system's cryptographic source
func RandomStringWithCharset(n int, charset string) (string, error) {
	if n <= 0 || len(charset) == 0 {
		return "", errors.New("invalid length")
	}
	b := make([]byte, n)
	if _, err := rand.Read(b); err != nil {
		return "", err
	}
	for i := range b {
		b[i] = charset[int(b[i])%len(charset)]
	}
	return string(b), nil
}

// RandString return n random letters and digits, empty on failure
func RandString(n int) string {
	s, err := RandomStringWithCharset(n, _alphabet)
	if err != nil {
		return ""
	}
	return s
}

// RandInt return 0 when min or max is not positive, min + [0, max-min) when
// min < max, max otherwise
func RandInt(min int, max int) int {
	if min <= 0 || max <= 0 {
		return 0
	}
	if min >= max {
		return max
	}
	return min + intn(max-min)
}

// RandMax return 0 when max <= 1, else a pseudo-random integer in [0, max)
func RandMax(max int) int {
	if max <= 1 {
		return 0
	}
	return intn(max)
}

func intn(n int) int {
	_prngMu.Lock()
	defer _prngMu.Unlock()
	return _prng.Intn(n)
}
