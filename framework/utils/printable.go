package utils

import (
	"strings"
	"unicode/utf8"
)

// Printable returns text with every control character written as an
// escape, so that text from a request cannot start a line of its own, hide
// part of one or reorder it in a log: \n, \r, \t and the other C escapes by
// name, the rest of C0 and DEL as \xNN, C1 controls, the line and paragraph
// separators and the bidirectional marks as \uNNNN, and each byte that is
// not part of valid UTF-8 as \xNN. Everything else, the backslash
// included, is kept.
func Printable(text string) string {
	i := 0
	for i < len(text) {
		r, size := utf8.DecodeRuneInString(text[i:])
		if (r == utf8.RuneError && size == 1) || isLogControl(r) {
			break
		}
		i += size
	}
	if i == len(text) {
		return text
	}
	var b strings.Builder
	b.Grow(len(text) + 16)
	b.WriteString(text[:i])
	for i < len(text) {
		r, size := utf8.DecodeRuneInString(text[i:])
		switch {
		case r == utf8.RuneError && size == 1:
			writeEscape(&b, `\x`, uint32(text[i]), 2)
		case !isLogControl(r):
			b.WriteString(text[i : i+size])
		case r < utf8.RuneSelf:
			if r < 0x20 && cEscapes[r] != 0 {
				b.WriteByte('\\')
				b.WriteByte(cEscapes[r])
			} else {
				writeEscape(&b, `\x`, uint32(r), 2)
			}
		default:
			writeEscape(&b, `\u`, uint32(r), 4)
		}
		i += size
	}
	return b.String()
}

// isLogControl tells the runes Printable writes as escapes.
func isLogControl(r rune) bool {
	return r < 0x20 || r == 0x7f || (0x80 <= r && r < 0xa0) ||
		r == 0x200e || r == 0x200f || (0x2028 <= r && r <= 0x202e) || (0x2066 <= r && r <= 0x2069)
}

var cEscapes = [0x20]byte{'\a': 'a', '\b': 'b', '\f': 'f', '\n': 'n', '\r': 'r', '\t': 't', '\v': 'v'}

func writeEscape(b *strings.Builder, prefix string, v uint32, digits int) {
	const hex = "0123456789abcdef"
	b.WriteString(prefix)
	for shift := 4 * (digits - 1); shift >= 0; shift -= 4 {
		b.WriteByte(hex[v>>uint(shift)&0xf])
	}
}
