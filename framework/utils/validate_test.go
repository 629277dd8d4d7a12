package utils

import (
	"strings"
	"testing"
)

func TestValidateName(t *testing.T) {
	if err := ValidateName(); err != nil {
		t.Error(err)
	}
	if err := ValidateName("Cat", "userRole"); err != nil {
		t.Error(err)
	}
	for _, bad := range []string{"user_role", "cat2", "", "café", "a b", "a\n"} {
		want := "'" + bad + "' invalid, must match regex /^([a-zA-Z]+)$/"
		if err := ValidateName("ok", bad, "alsoBad1"); err == nil || err.Error() != want {
			t.Errorf("ValidateName(%q) = %v, want %s", bad, err, want)
		}
	}
}

func TestValidateDomain(t *testing.T) {
	if err := ValidateDomain("example.com.", "a-b.example.org", "EXAMPLE.COM", "1.2"); err != nil {
		t.Error(err)
	}
	for _, bad := range []string{"localhost", "a..b", "example.com..", ".example.com", "ex ample.com", "example_x.com", ""} {
		want := "'" + bad + `' invalid, must match regex /^(?i)[a-z0-9-]+(\.[a-z0-9-]+)+\.?$/`
		if err := ValidateDomain(bad); err == nil || err.Error() != want {
			t.Errorf("ValidateDomain(%q) = %v, want %s", bad, err, want)
		}
	}
}

func TestRandom(t *testing.T) {
	s := RandString(64)
	if len(s) != 64 || strings.Trim(s, randomAlphabet) != "" {
		t.Errorf("RandString(64) = %q", s)
	}
	if RandString(0) != "" || RandString(-1) != "" {
		t.Error("RandString of a length below 1 is not empty")
	}
	if _, err := RandomStringWithCharset(3, ""); err == nil || err.Error() != "invalid length" {
		t.Errorf("empty charset: %v", err)
	}
	if s, _ := RandomStringWithCharset(5, "x"); s != "xxxxx" {
		t.Errorf("one-character charset: %q", s)
	}
	for _, c := range []struct{ min, max, want int }{{16, 16, 16}, {0, 5, 0}, {5, 0, 0}, {-1, 5, 0}, {9, 3, 3}} {
		if got := RandInt(c.min, c.max); got != c.want {
			t.Errorf("RandInt(%d, %d) = %d, want %d", c.min, c.max, got, c.want)
		}
	}
	for i := 0; i < 200; i++ {
		if n := RandInt(16, 32); n < 16 || n > 31 {
			t.Fatalf("RandInt(16, 32) = %d", n)
		}
	}
}

func errText(err error) string {
	if err == nil {
		return ""
	}
	return err.Error()
}
