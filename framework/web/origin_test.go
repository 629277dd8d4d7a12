package web

import (
	"bufio"
	"os"
	"strings"
	"testing"
)

// TestCheckOrigin reads the cases that the C++ service's tests share.
func TestCheckOrigin(t *testing.T) {
	f, err := os.Open("testdata/origins.tsv")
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
		c := strings.Split(line, "\t")
		if len(c) != 3 {
			t.Fatalf("%q: %d columns, want 3", line, len(c))
		}
		rows++
		for _, domain := range []struct{ name, admitted string }{{"example.com", c[1]}, {"", c[2]}} {
			if got := CheckOrigin(c[0], domain.name); got != (domain.admitted == "yes") {
				t.Errorf("CheckOrigin(%q, %q) = %v", c[0], domain.name, got)
			}
		}
	}
	if err := sc.Err(); err != nil || rows == 0 {
		t.Fatalf("read %d rows: %v", rows, err)
	}
}
