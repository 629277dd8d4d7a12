package helper

import (
	"crypto/sha256"
	"encoding/hex"
)

// CreateToken32 return 32 random letters and digits
func CreateToken32() (string, error) {
	return RandomStringWithCharset(32, _alphabet)
}

// CreateToken64 return 64 random letters and digits
func CreateToken64() (string, error) {
	return RandomStringWithCharset(64, _alphabet)
}

// Hash return the SHA-256 digest of text in lower-case hex
func Hash(text string) string {
	sum := sha256.Sum256([]byte(text))
	return hex.EncodeToString(sum[:])
}
