package mysql

import (
	"bytes"
	"crypto/ed25519"
	"testing"
)

// With a 32-byte password, SHA-512(password) is exactly the expansion that
// standard Ed25519 makes of a 32-byte seed, so the signatures must agree.
func TestAuthEd25519MatchesStandardSignatures(t *testing.T) {
	for round := 0; round < 8; round++ {
		seed := make([]byte, 32)
		msg := make([]byte, 32)
		for i := range seed {
			seed[i] = byte(i*7 + round*13 + 1)
			msg[i] = byte(255 - i*3 - round)
		}
		want := ed25519.Sign(ed25519.NewKeyFromSeed(seed), msg)
		got := authEd25519(msg, string(seed))
		if !bytes.Equal(got, want) {
			t.Errorf("round %d: signature differs\n got %x\nwant %x", round, got, want)
		}
		if !ed25519.Verify(ed25519.NewKeyFromSeed(seed).Public().(ed25519.PublicKey), msg, got) {
			t.Errorf("round %d: signature does not verify", round)
		}
	}
}
