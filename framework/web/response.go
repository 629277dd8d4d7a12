package web

import (
	"bytes"
	"io"
	"net/http"
	"strconv"
)

const (
	// maxHeldBytes is how much of a response is held back until its
	// callback returns; beyond it the response streams, and a later failure
	// can only abort the connection.
	maxHeldBytes = 1 << 20
	// keptBufferBytes is the largest buffer a pooled context keeps.
	keptBufferBytes = 64 << 10
	// netHTTPChunking is the body size up to which net/http works out the
	// Content-Length itself.
	netHTTPChunking = 2048
)

// response holds a callback's response back from the client until the
// callback has returned, so that a panic or an encoding failure midway is
// answered cleanly instead of with half a success. The first WriteHeader
// fixes the status, as with any http.ResponseWriter.
type response struct {
	w           http.ResponseWriter
	buf         bytes.Buffer
	status      int
	wroteHeader bool
	committed   bool // the header has gone out; writes go straight through
}

func (w *response) Header() http.Header { return w.w.Header() }

func (w *response) WriteHeader(status int) {
	if w.wroteHeader {
		return
	}
	w.wroteHeader = true
	w.status = status
}

func (w *response) Write(p []byte) (int, error) {
	if !w.wroteHeader {
		w.WriteHeader(http.StatusOK)
	}
	if !w.committed && w.buf.Len()+len(p) > maxHeldBytes {
		w.commit()
	}
	if w.committed {
		return w.w.Write(p)
	}
	return w.buf.Write(p)
}

// Flush sends what is held and everything after it straight away.
func (w *response) Flush() {
	if !w.wroteHeader {
		w.WriteHeader(http.StatusOK)
	}
	if !w.committed {
		w.commit()
	}
	if f, ok := w.w.(http.Flusher); ok {
		f.Flush()
	}
}

// Unwrap returns the writer underneath, for http.ResponseController.
func (w *response) Unwrap() http.ResponseWriter { return w.w }

func (w *response) commit() {
	w.committed = true
	w.w.WriteHeader(w.status)
	if w.buf.Len() > 0 {
		w.w.Write(w.buf.Bytes())
		w.buf.Reset()
	}
}

// finish sends the held response.
func (w *response) finish() {
	if w.committed {
		return
	}
	if !w.wroteHeader {
		w.status = http.StatusOK
	}
	n := w.buf.Len()
	if n > netHTTPChunking && bodyAllowed(w.status) {
		h := w.w.Header()
		if _, ok := h["Content-Length"]; !ok {
			h["Content-Length"] = []string{strconv.Itoa(n)}
		}
	}
	w.committed = true
	w.w.WriteHeader(w.status)
	if n > 0 {
		w.w.Write(w.buf.Bytes())
	}
}

// discardBody drops the held status and body.
func (w *response) discardBody() {
	w.buf.Reset()
	w.wroteHeader = false
	w.status = 0
}

// discard drops the held status, headers and body.
func (w *response) discard() {
	w.discardBody()
	h := w.w.Header()
	for k := range h {
		delete(h, k)
	}
}

func (w *response) reset(to http.ResponseWriter) {
	w.w = to
	w.status = 0
	w.wroteHeader = false
	w.committed = false
	if w.buf.Cap() > keptBufferBytes {
		w.buf = bytes.Buffer{}
	}
	w.buf.Reset()
}

func bodyAllowed(status int) bool {
	return status >= 200 && status != http.StatusNoContent && status != http.StatusNotModified
}

// limitedBody is a request body that fails with ErrRequestEntityTooLarge
// once more than its limit has been read.
type limitedBody struct {
	rc       io.ReadCloser
	left     int64
	exceeded bool
}

func (b *limitedBody) Read(p []byte) (int, error) {
	if b.exceeded {
		return 0, ErrRequestEntityTooLarge
	}
	if int64(len(p)) > b.left+1 {
		p = p[:b.left+1]
	}
	n, err := b.rc.Read(p)
	if int64(n) <= b.left {
		b.left -= int64(n)
		return n, err
	}
	n = int(b.left)
	b.left = 0
	b.exceeded = true
	return n, ErrRequestEntityTooLarge
}

func (b *limitedBody) Close() error { return b.rc.Close() }

// readBody reads a request body to its end into a buffer that never grows
// beyond limit bytes (when limit is above zero): a body that goes on past
// it fails, bounded, with the error of a limitedBody. The announced size
// only helps a small body to its buffer at once: a large one has to
// arrive before it is given room.
func readBody(r io.Reader, size, limit int64) ([]byte, error) {
	const trustedSize = 64 << 10
	capacity := int64(bytes.MinRead)
	if size > 0 {
		capacity = size
		if capacity > trustedSize {
			capacity = trustedSize
		}
	}
	if limit > 0 && capacity > limit {
		capacity = limit
	}
	b := make([]byte, 0, capacity)
	var probe [1]byte
	for {
		if len(b) == cap(b) {
			grown := 2 * int64(cap(b))
			if limit > 0 && grown > limit {
				grown = limit
			}
			if grown == int64(cap(b)) {
				// Full at the limit: the body has to end here.
				switch _, err := io.ReadFull(r, probe[:]); err {
				case io.EOF:
					return b, nil
				case nil:
					return nil, ErrRequestEntityTooLarge
				default:
					return nil, err
				}
			}
			b = append(make([]byte, 0, grown), b...)
		}
		n, err := r.Read(b[len(b):cap(b)])
		b = b[:len(b)+n]
		if err == io.EOF {
			return b, nil
		}
		if err != nil {
			return nil, err
		}
	}
}
