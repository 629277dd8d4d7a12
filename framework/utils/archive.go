package utils

import (
	"archive/tar"
	"archive/zip"
	"bufio"
	"compress/gzip"
	"io"
	"io/fs"
	"os"
	"path/filepath"
	"syscall"
	"time"
)

// TarFile packs the file at path into path.tar.gz: a gzip stream holding a
// ustar archive with one entry named by the file's last path element, owner
// and group 0 and modification time 0. It returns the archive's path. The
// archive is written under a temporary name and renamed when complete, so a
// failure leaves no partial archive (and keeps an earlier one).
func TarFile(path string) (string, error) {
	target := path + ".tar.gz"
	err := writeArchive(path, target, func(w io.Writer, in *os.File, fi fs.FileInfo) error {
		gz := gzip.NewWriter(w)
		tw := tar.NewWriter(gz)
		hdr := &tar.Header{
			Typeflag: tar.TypeReg,
			Name:     filepath.Base(path),
			Size:     fi.Size(),
			Mode:     permBits(fi.Mode()),
			ModTime:  time.Unix(0, 0),
			Format:   tar.FormatUSTAR,
		}
		if err := tw.WriteHeader(hdr); err != nil {
			return err
		}
		if _, err := io.Copy(tw, in); err != nil {
			return err
		}
		if err := tw.Close(); err != nil {
			return err
		}
		return gz.Close()
	})
	return target, err
}

// ZipFile packs the file at path into path.zip with one deflated entry
// named by the file's last path element, written like TarFile's archive.
func ZipFile(path string) (string, error) {
	target := path + ".zip"
	err := writeArchive(path, target, func(w io.Writer, in *os.File, fi fs.FileInfo) error {
		bw := bufio.NewWriterSize(w, 4096)
		zw := zip.NewWriter(bw)
		hdr, err := zip.FileInfoHeader(fi)
		if err != nil {
			return err
		}
		hdr.Name = filepath.Base(path)
		hdr.Method = zip.Deflate
		fw, err := zw.CreateHeader(hdr)
		if err != nil {
			return err
		}
		if _, err := io.Copy(fw, in); err != nil {
			return err
		}
		if err := zw.Close(); err != nil {
			return err
		}
		return bw.Flush()
	})
	return target, err
}

// permBits returns the permission, set-id and sticky bits in Unix form.
func permBits(m fs.FileMode) int64 {
	bits := int64(m.Perm())
	if m&fs.ModeSetuid != 0 {
		bits |= 04000
	}
	if m&fs.ModeSetgid != 0 {
		bits |= 02000
	}
	if m&fs.ModeSticky != 0 {
		bits |= 01000
	}
	return bits
}

// writeArchive writes the archive of the file at source to target through
// a temporary file that is renamed on success and removed on failure.
func writeArchive(source, target string, write func(w io.Writer, in *os.File, fi fs.FileInfo) error) (err error) {
	in, err := os.Open(source)
	if err != nil {
		return err
	}
	defer in.Close()
	fi, err := in.Stat()
	if err != nil {
		return err
	}
	if fi.IsDir() {
		return &fs.PathError{Op: "read", Path: source, Err: syscall.EISDIR}
	}

	temp := target + ".tmp"
	out, err := os.OpenFile(temp, os.O_WRONLY|os.O_CREATE|os.O_TRUNC, 0666)
	if err != nil {
		return err
	}
	defer func() {
		if err != nil {
			out.Close()
			os.Remove(temp)
		}
	}()
	if err = write(out, in, fi); err != nil {
		return err
	}
	if err = out.Close(); err != nil {
		return err
	}
	return os.Rename(temp, target)
}
