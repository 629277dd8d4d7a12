package utils

import (
	"bufio"
	"os"
	"strconv"
	"strings"
	"testing"
)

// TestPrintable reads the table that the tests of the C++ service's log
// lines share.
func TestPrintable(t *testing.T) {
	f, err := os.Open("testdata/printable.tsv")
	if err != nil {
		t.Fatal(err)
	}
	defer f.Close()
	rows := 0
	sc := bufio.NewScanner(f)
	for sc.Scan() {
		line := sc.Text()
		if line == "" || strings.HasPrefix(line, "#") {
			continue
		}
		in, want, ok := strings.Cut(line, "\t")
		if !ok {
			t.Fatalf("%q: no tab", line)
		}
		rows++
		text := unhexBytes(t, in)
		if got := Printable(text); got != want {
			t.Errorf("Printable(%q) = %q, want %q", text, got, want)
		}
		if got := Printable(want); got != want {
			t.Errorf("Printable(%q) changes what it wrote: %q", want, got)
		}
	}
	if err := sc.Err(); err != nil || rows == 0 {
		t.Fatalf("read %d rows: %v", rows, err)
	}
}

// unhexBytes turns each \xNN of a table cell into its byte.
func unhexBytes(t *testing.T, cell string) string {
	var b strings.Builder
	for i := 0; i < len(cell); i++ {
		if strings.HasPrefix(cell[i:], `\x`) && i+4 <= len(cell) {
			v, err := strconv.ParseUint(cell[i+2:i+4], 16, 8)
			if err != nil {
				t.Fatalf("%q: %v", cell, err)
			}
			b.WriteByte(byte(v))
			i += 3
			continue
		}
		b.WriteByte(cell[i])
	}
	return b.String()
}
