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
	data, err := encodeFile(path, v, force)
	if err != nil {
		return err
	}
	return os.WriteFile(path, data, 0644)
}

// WriteSecretJSON is WriteJSON for a file that holds secrets (passwords,
// keys): the file gets mode 0600, and an existing file that others may read
// is narrowed to it before the new text goes in.
func WriteSecretJSON(path string, v any, force bool) error {
	data, err := encodeFile(path, v, force)
	if err != nil {
		return err
	}
	f, err := os.OpenFile(path, os.O_WRONLY|os.O_CREATE, 0600)
	if err != nil {
		return err
	}
	// Narrowed before truncating: the old text was readable already, the
	// new one never is.
	err = f.Chmod(0600)
	if err == nil {
		err = f.Truncate(0)
	}
	if err == nil {
		_, err = f.Write(data)
	}
	if cerr := f.Close(); err == nil {
		err = cerr
	}
	return err
}

// encodeFile is the text WriteJSON writes, once the file may be written:
// not there yet or force given, its directory made.
func encodeFile(path string, v any, force bool) ([]byte, error) {
	if !force && FileExist(path) {
		return nil, errors.New("file already exists")
	}
	var buf bytes.Buffer
	enc := json.NewEncoder(&buf)
	enc.SetIndent("", "  ")
	if err := enc.Encode(v); err != nil {
		return nil, err
	}
	if dir := filepath.Dir(path); !DirExist(dir) {
		if err := os.MkdirAll(dir, 0700); err != nil {
			return nil, err
		}
	}
	return buf.Bytes(), nil
}
