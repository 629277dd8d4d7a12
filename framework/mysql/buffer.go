package mysql

import (
	"io"
	"net"
	"time"
)

const (
	defaultBufSize   = 4096
	maxCachedBufSize = 256 * 1024
)

// buffer is the connection's read buffer. Two arrays are used in turn, so
// that the bytes handed out last stay valid across one refill (rows being
// closed keep their last values); while no unread bytes are held, the
// buffer is also lent out for building outgoing packets.
type buffer struct {
	buf     []byte // the array in use
	nc      net.Conn
	idx     int // start of the unread bytes
	length  int // number of unread bytes
	timeout time.Duration
	dbuf    [2][]byte
	flipcnt uint
}

func newBuffer(nc net.Conn) buffer {
	fg := make([]byte, defaultBufSize)
	return buffer{buf: fg, nc: nc, dbuf: [2][]byte{fg, nil}}
}

// busy reports unread bytes, which writing would destroy.
func (b *buffer) busy() bool { return b.length > 0 }

// flip makes the next fill use the other array.
func (b *buffer) flip() { b.flipcnt++ }

// fill reads until at least need bytes are held.
func (b *buffer) fill(need int) error {
	n := b.length
	dest := b.dbuf[b.flipcnt&1]
	if len(dest) < need {
		dest = make([]byte, (need/defaultBufSize+1)*defaultBufSize)
		if len(dest) <= maxCachedBufSize {
			b.dbuf[b.flipcnt&1] = dest
		}
	}
	if n > 0 {
		copy(dest[:n], b.buf[b.idx:])
	}
	b.buf = dest
	b.idx = 0
	for {
		if b.timeout > 0 {
			if err := b.nc.SetReadDeadline(time.Now().Add(b.timeout)); err != nil {
				return err
			}
		}
		nn, err := b.nc.Read(b.buf[n:])
		n += nn
		switch err {
		case nil:
			if n < need {
				continue
			}
			b.length = n
			return nil
		case io.EOF:
			if n >= need {
				b.length = n
				return nil
			}
			return io.ErrUnexpectedEOF
		default:
			return err
		}
	}
}

// readNext hands out the next need bytes, valid until the buffer is
// refilled twice or written into.
func (b *buffer) readNext(need int) ([]byte, error) {
	if b.length < need {
		if err := b.fill(need); err != nil {
			return nil, err
		}
	}
	offset := b.idx
	b.idx += need
	b.length -= need
	return b.buf[offset:b.idx], nil
}

// takeBuffer lends an array of length bytes for an outgoing packet.
func (b *buffer) takeBuffer(length int) ([]byte, error) {
	if b.length > 0 {
		return nil, ErrBusyBuffer
	}
	if length <= cap(b.buf) {
		return b.buf[:length], nil
	}
	if length < maxPacketSize {
		b.buf = make([]byte, length)
		return b.buf, nil
	}
	// A packet this large is used once.
	return make([]byte, length), nil
}

// takeSmallBuffer lends an array of length bytes, at most defaultBufSize.
func (b *buffer) takeSmallBuffer(length int) ([]byte, error) {
	if b.length > 0 {
		return nil, ErrBusyBuffer
	}
	return b.buf[:length], nil
}

// takeCompleteBuffer lends the whole array, for packets whose size is
// not known in advance.
func (b *buffer) takeCompleteBuffer() ([]byte, error) {
	if b.length > 0 {
		return nil, ErrBusyBuffer
	}
	return b.buf, nil
}

// store keeps an array that a packet built in the lent array grew into.
func (b *buffer) store(buf []byte) {
	if cap(buf) <= maxPacketSize && cap(buf) > cap(b.buf) {
		b.buf = buf[:cap(buf)]
	}
}
