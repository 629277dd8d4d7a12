package utils

import (
	"bytes"
	"encoding/json"
	"errors"
	"os"
	"path/filepath"
)

func FileExist(path string) bool {
	fi, err := os.Stat(path)
	return err == nil && !fi.IsDir()
}

func DirExist(path string) bool {
	fi, err := os.Stat(path)
	return err == nil && fi.IsDir()
}

func ReadJSON(path string, v any) error {
	f, err := os.Open(path)
	if err != nil {
		return err
	}
	defer f.Close()
	return json.NewDecoder(f).Decode(v)
}

func WriteJSON(path string, v any, force bool) error {
	if !force && FileExist(path) {
		return errors.New("file already exists")
	}
	if err := os.MkdirAll(filepath.Dir(path), 0700); err != nil {
		return err
	}
	var buf bytes.Buffer
	enc := json.NewEncoder(&buf)
	enc.SetIndent("", "  ")
	if err := enc.Encode(v); err != nil {
		return err
	}
	return os.WriteFile(path, buf.Bytes(), 0644)
}
