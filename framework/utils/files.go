package utils

import (
	"bytes"
	"encoding/json"
	"errors"
	"os"
	"path/filepath"
)

// FileExist reports whether path names something that is not a directory.
// A status query that fails for any reason answers false.
func FileExist(path string) bool {
	fi, err := os.Stat(path)
	return err == nil && !fi.IsDir()
}

// DirExist reports whether path names a directory. A status query that
// fails for any reason answers false.
func DirExist(path string) bool {
	fi, err := os.Stat(path)
	return err == nil && fi.IsDir()
}

// ReadJSON decodes the first JSON value of the file at path into v.
func ReadJSON(path string, v any) error {
	f, err := os.Open(path)
	if err != nil {
		return err
	}
	defer f.Close()
	return json.NewDecoder(f).Decode(v)
}

// WriteJSON writes v to the file at path as JSON indented by two spaces,
// with "<", ">" and "&" escaped and a final line feed; the file gets mode
// 0644 and missing directories mode 0700. Without force an existing file is
// the error "file already exists". A value that cannot be encoded leaves
// the file untouched.
func WriteJSON(path string, v any, force bool) error {
	if !force && FileExist(path) {
		return errors.New("file already exists")
	}
	var buf bytes.Buffer
	enc := json.NewEncoder(&buf)
	enc.SetIndent("", "  ")
	if err := enc.Encode(v); err != nil {
		return err
	}
	if dir := filepath.Dir(path); !DirExist(dir) {
		if err := os.MkdirAll(dir, 0700); err != nil {
			return err
		}
	}
	return os.WriteFile(path, buf.Bytes(), 0644)
}
