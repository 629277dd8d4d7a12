package utils

import (
	"archive/tar"
	"archive/zip"
	"compress/gzip"
	"io"
	"os"
	"path/filepath"
	"strings"
	"testing"
	"time"
)

func TestWriteJSON(t *testing.T) {
	dir := t.TempDir()
	path := filepath.Join(dir, "deep/er/config.json")
	value := struct {
		Zeta  string         `json:"zeta"`
		Alpha int            `json:"alpha"`
		List  []any          `json:"list"`
		Empty map[string]int `json:"empty"`
	}{`<a href="x">&</a>`, 1, []any{true, nil, "\b\f\n\\b\u2028"}, map[string]int{}}
	if err := WriteJSON(path, value, false); err != nil {
		t.Fatal(err)
	}
	want := `{
  "zeta": "\u003ca href=\"x\"\u003e\u0026\u003c/a\u003e",
  "alpha": 1,
  "list": [
    true,
    null,
    "\u0008\u000c\n\\b\u2028"
  ],
  "empty": {}
}
`
	if got := readFile(t, path); got != want {
		t.Errorf("got\n%s\nwant\n%s", got, want)
	}
	// The umask may only take bits away.
	for p, mode := range map[string]os.FileMode{filepath.Join(dir, "deep"): 0700, path: 0644} {
		if fi, err := os.Stat(p); err != nil || fi.Mode().Perm()&^mode != 0 || fi.Mode().Perm()&0600 != 0600 {
			t.Errorf("%s: mode %v (%v), want %v", p, fi.Mode().Perm(), err, mode)
		}
	}

	var back struct{ Alpha int }
	if err := ReadJSON(path, &back); err != nil || back.Alpha != 1 {
		t.Errorf("ReadJSON: %+v, %v", back, err)
	}
}

func TestWriteJSONKeepsWhatItCannotReplace(t *testing.T) {
	path := filepath.Join(t.TempDir(), "a.json")
	writeFile(t, path, "old")
	if err := WriteJSON(path, map[string]int{"a": 1}, false); errText(err) != "file already exists" {
		t.Errorf("without force: %v", err)
	}
	if err := WriteJSON(path, func() {}, true); err == nil {
		t.Error("a function was encoded")
	}
	if got := readFile(t, path); got != "old" {
		t.Errorf("content %q, want the old one", got)
	}
	if err := WriteJSON(path, map[string]int{"a": 1}, true); err != nil {
		t.Fatal(err)
	}
	if got := readFile(t, path); got != "{\n  \"a\": 1\n}\n" {
		t.Errorf("with force: %q", got)
	}
}

func TestWriteSecretJSON(t *testing.T) {
	dir := t.TempDir()
	tests := []struct {
		name     string
		existing os.FileMode // 0: no file yet
	}{
		{"new file", 0},
		{"world-readable file replaced", 0644},
		{"group-writable file replaced", 0664},
	}
	for _, tt := range tests {
		path := filepath.Join(dir, strings.ReplaceAll(tt.name, " ", "-"), "config.json")
		if tt.existing != 0 {
			writeFile(t, path, `{"password": "old and much longer than the new text"}`)
			if err := os.Chmod(path, tt.existing); err != nil {
				t.Fatal(err)
			}
		}
		if err := WriteSecretJSON(path, map[string]string{"password": "s3cret"}, true); err != nil {
			t.Fatalf("%s: %v", tt.name, err)
		}
		if got := readFile(t, path); got != "{\n  \"password\": \"s3cret\"\n}\n" {
			t.Errorf("%s: content %q", tt.name, got)
		}
		if fi, err := os.Stat(path); err != nil || fi.Mode().Perm() != 0600 {
			t.Errorf("%s: mode %v (%v), want 0600", tt.name, fi.Mode().Perm(), err)
		}
	}
	path := filepath.Join(dir, "kept.json")
	writeFile(t, path, "old")
	if err := WriteSecretJSON(path, map[string]int{"a": 1}, false); errText(err) != "file already exists" {
		t.Errorf("without force: %v", err)
	}
	if got := readFile(t, path); got != "old" {
		t.Errorf("without force the content became %q", got)
	}
}

func TestReadJSON(t *testing.T) {
	dir := t.TempDir()
	writeFile(t, filepath.Join(dir, "two.json"), `{"b": 2, "a": [1]} {"b": 3}`)
	var v struct{ B int }
	if err := ReadJSON(filepath.Join(dir, "two.json"), &v); err != nil || v.B != 2 {
		t.Errorf("first value: %+v, %v", v, err)
	}
	if err := ReadJSON(filepath.Join(dir, "missing.json"), &v); err == nil || !strings.Contains(err.Error(), "missing.json") {
		t.Errorf("missing file: %v", err)
	}
	writeFile(t, filepath.Join(dir, "bad.json"), `{"a": `)
	if err := ReadJSON(filepath.Join(dir, "bad.json"), &v); err == nil {
		t.Error("a truncated document was read")
	}
}

func TestExist(t *testing.T) {
	dir := t.TempDir()
	file := filepath.Join(dir, "f")
	writeFile(t, file, "x")
	tests := []struct {
		path      string
		file, dir bool
	}{
		{file, true, false},
		{dir, false, true},
		{filepath.Join(dir, "none"), false, false},
		{filepath.Join(file, "under-a-file"), false, false},
	}
	for _, tt := range tests {
		if FileExist(tt.path) != tt.file || DirExist(tt.path) != tt.dir {
			t.Errorf("%s: FileExist %v DirExist %v", tt.path, FileExist(tt.path), DirExist(tt.path))
		}
	}
}

func TestTarFile(t *testing.T) {
	bin := filepath.Join(t.TempDir(), "bin/app-linux-amd64")
	content := strings.Repeat("x", 100000) + "end"
	writeFile(t, bin, content)
	if err := os.Chmod(bin, 0751); err != nil {
		t.Fatal(err)
	}
	archive, err := TarFile(bin)
	if err != nil || archive != bin+".tar.gz" {
		t.Fatalf("TarFile = %q, %v", archive, err)
	}
	f, err := os.Open(archive)
	if err != nil {
		t.Fatal(err)
	}
	defer f.Close()
	gz, err := gzip.NewReader(f)
	if err != nil {
		t.Fatal(err)
	}
	tr := tar.NewReader(gz)
	hdr, err := tr.Next()
	if err != nil {
		t.Fatal(err)
	}
	if hdr.Name != "app-linux-amd64" || hdr.Mode != 0751 || hdr.Uid != 0 || hdr.Gid != 0 ||
		hdr.Uname != "" || !hdr.ModTime.Equal(time.Unix(0, 0)) || hdr.Format != tar.FormatUSTAR {
		t.Errorf("header %+v", hdr)
	}
	if b, _ := io.ReadAll(tr); string(b) != content {
		t.Errorf("content of %d bytes, want %d", len(b), len(content))
	}
	if _, err := tr.Next(); err != io.EOF {
		t.Errorf("a second entry: %v", err)
	}
}

func TestZipFile(t *testing.T) {
	file := filepath.Join(t.TempDir(), "app.exe")
	content := strings.Repeat("a", 50000)
	writeFile(t, file, content)
	archive, err := ZipFile(file)
	if err != nil || archive != file+".zip" {
		t.Fatalf("ZipFile = %q, %v", archive, err)
	}
	zr, err := zip.OpenReader(archive)
	if err != nil {
		t.Fatal(err)
	}
	defer zr.Close()
	if len(zr.File) != 1 || zr.File[0].Name != "app.exe" || zr.File[0].Method != zip.Deflate {
		t.Fatalf("entries %+v", zr.File)
	}
	rc, err := zr.File[0].Open()
	if err != nil {
		t.Fatal(err)
	}
	defer rc.Close()
	if b, _ := io.ReadAll(rc); string(b) != content {
		t.Errorf("content of %d bytes, want %d", len(b), len(content))
	}
}

func TestArchiveFailuresLeaveNothingBehind(t *testing.T) {
	dir := t.TempDir()
	if _, err := TarFile(filepath.Join(dir, "missing")); err == nil {
		t.Error("archived a missing file")
	}
	if _, err := ZipFile(dir); err == nil || !strings.Contains(err.Error(), "is a directory") {
		t.Errorf("archived a directory: %v", err)
	}
	// An earlier archive survives a failed attempt to replace it.
	writeFile(t, filepath.Join(dir, "gone.tar.gz"), "previous")
	if _, err := TarFile(filepath.Join(dir, "gone")); err == nil {
		t.Error("archived a missing file")
	}
	if got := readFile(t, filepath.Join(dir, "gone.tar.gz")); got != "previous" {
		t.Errorf("earlier archive now %q", got)
	}
	// An unwritable directory: no archive, no temporary file.
	ro := filepath.Join(dir, "ro")
	writeFile(t, filepath.Join(ro, "app"), "x")
	if err := os.Chmod(ro, 0555); err != nil {
		t.Fatal(err)
	}
	defer os.Chmod(ro, 0755)
	if os.Geteuid() != 0 {
		if _, err := ZipFile(filepath.Join(ro, "app")); err == nil {
			t.Error("wrote into a read-only directory")
		}
	}
	entries, _ := os.ReadDir(ro)
	if len(entries) != 1 {
		t.Errorf("left %d entries in the read-only directory", len(entries))
	}
}

func readFile(t *testing.T, path string) string {
	t.Helper()
	b, err := os.ReadFile(path)
	if err != nil {
		t.Fatal(err)
	}
	return string(b)
}

func writeFile(t *testing.T, path, content string) {
	t.Helper()
	if err := os.MkdirAll(filepath.Dir(path), 0755); err != nil {
		t.Fatal(err)
	}
	if err := os.WriteFile(path, []byte(content), 0644); err != nil {
		t.Fatal(err)
	}
}
