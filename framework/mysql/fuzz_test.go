package mysql

import (
	"bytes"
	"database/sql/driver"
	"net"
	"testing"
	"time"
)

// byteConn is a connection whose server side is a fixed stream of bytes;
// what the client writes is dropped.
type byteConn struct {
	r      *bytes.Reader
	closed bool
}

func (c *byteConn) Read(b []byte) (int, error) {
	if c.closed {
		return 0, net.ErrClosed
	}
	return c.r.Read(b)
}

func (c *byteConn) Write(b []byte) (int, error) {
	if c.closed {
		return 0, net.ErrClosed
	}
	return len(b), nil
}

func (c *byteConn) Close() error                     { c.closed = true; return nil }
func (c *byteConn) LocalAddr() net.Addr              { return &net.TCPAddr{} }
func (c *byteConn) RemoteAddr() net.Addr             { return &net.TCPAddr{} }
func (c *byteConn) SetDeadline(time.Time) error      { return nil }
func (c *byteConn) SetReadDeadline(time.Time) error  { return nil }
func (c *byteConn) SetWriteDeadline(time.Time) error { return nil }

var fuzzConfig = func() *Config {
	cfg, err := ParseDSN("u:pw@tcp(127.0.0.1:1)/db?parseTime=true&columnsWithAlias=true")
	if err != nil {
		panic(err)
	}
	cfg.Logger = &capturedLog{}
	return cfg
}()

// FuzzServerBytes feeds arbitrary server bytes to the handshake and
// authentication reader (mode 0), the result-set decoders of the text and
// binary protocols (1, 2), the prepare response (3) and the OK and ERR
// handling (4); the first byte picks the mode, and its top bit parseTime.
// None may panic or hang. The seeds are shared with the C++ client's
// packet fuzzer.
func FuzzServerBytes(f *testing.F) {
	for _, seed := range []string{
		"\x00" + packet(0, handshake(testScramble, "caching_sha2_password", defaultCaps)) + packet(2, "\x01\x04"),
		"\x01" + packet(1, "\x01") + packet(2, column("a", fieldTypeLong, 0, 33)) + packet(3, eofPacket(2)) +
			packet(4, lenStr("12")) + packet(5, eofPacket(2)),
		"\x82" + packet(1, "\x01") + packet(2, column("d", fieldTypeDateTime, 0, 63)) + packet(3, eofPacket(2)) +
			packet(4, "\x00\x00\x07\xe8\x07\x01\x02\x03\x04\x05") + packet(5, eofPacket(2)),
		"\x03" + packet(1, "\x00"+le(1, 4)+le(1, 2)+le(1, 2)+"\x00"+le(0, 2)),
		"\x04" + packet(1, okPacket(1, 2, 2)) + packet(2, errPacket(1062, "23000", "dup")),
	} {
		f.Add([]byte(seed))
	}
	f.Fuzz(func(t *testing.T, data []byte) {
		if len(data) < 1 || len(data) > 256*1024 {
			return
		}
		nc := &byteConn{r: bytes.NewReader(data[1:])}
		mc := &mysqlConn{
			cfg:              fuzzConfig,
			connector:        &connector{cfg: fuzzConfig},
			netConn:          nc,
			buf:              newBuffer(nc),
			closech:          make(chan struct{}),
			maxAllowedPacket: defaultMaxAllowedPacket,
			maxWriteSize:     maxPacketSize - 1,
			parseTime:        data[0]&0x80 != 0,
		}
		defer mc.cleanup()
		switch data[0] % 5 {
		case 0:
			authData, plugin, err := mc.readHandshakePacket()
			if err == nil {
				if plugin == "" {
					plugin = "caching_sha2_password"
				}
				mc.handleAuthResult(authData, plugin)
			}
		case 1, 2:
			binary := data[0]%5 == 2
			var known knownColumns
			for execution := 0; execution < 2 && !mc.isClosed(); execution++ {
				mc.sequence = 1
				mc.clearResult()
				count, err := mc.readResultSetHeaderPacket()
				if err != nil || count == 0 {
					return
				}
				var rows driver.Rows
				var cols *columnSet
				if binary {
					cols, err = mc.readColumns(count, &known)
					rows = &binaryRows{mysqlRows{mc: mc, rs: resultSet{columns: cols}}}
				} else {
					cols, err = mc.readColumns(count, nil)
					rows = &textRows{mysqlRows{mc: mc, rs: resultSet{columns: cols}}}
				}
				if err != nil {
					return
				}
				dest := make([]driver.Value, len(rows.Columns()))
				for i := 0; i < 10000 && rows.Next(dest) == nil; i++ {
				}
				rows.(driver.RowsNextResultSet).NextResultSet()
				rows.Close()
				if !binary {
					return
				}
			}
		case 3:
			mc.sequence = 1
			stmt := &mysqlStmt{mc: mc}
			if columns, err := stmt.readPrepareResultPacket(); err == nil {
				if stmt.paramCount > 0 {
					mc.readUntilEOF()
				}
				if columns > 0 {
					mc.readUntilEOF()
				}
			}
		default:
			mc.result.affectedRows = append(mc.result.affectedRows, 0)
			mc.result.insertIds = append(mc.result.insertIds, 0)
			for i := 0; i < 100; i++ {
				p, err := mc.readPacket()
				if err != nil {
					break
				}
				if p[0] == iOK {
					mc.handleOkPacket(p)
				} else {
					mc.handleErrorPacket(p)
				}
			}
		}
	})
}

// packet frames payload with sequence number seq.
func packet(seq byte, payload string) string {
	n := len(payload)
	return string([]byte{byte(n), byte(n >> 8), byte(n >> 16), seq}) + payload
}

// FuzzParseDSN parses arbitrary DSNs and formats and parses again what
// parses.
func FuzzParseDSN(f *testing.F) {
	for _, seed := range []string{
		"",
		"u:p@tcp(h:1)/d?parseTime=true&sql_mode=ANSI",
		"us:er:p@ss@unix(/tmp/s)/db%20x?loc=Europe%2FBerlin&timeout=1m30s&tls=skip-verify&a=x+y",
		"user@tcp(::1)/app?maxAllowedPacket=0&charset=utf8mb4,latin1&collation=utf8mb4_bin",
		"user@tcp(db/app?x=)",
	} {
		f.Add(seed)
	}
	f.Fuzz(func(t *testing.T, dsn string) {
		cfg, err := ParseDSN(dsn)
		if err != nil {
			return
		}
		once := cfg.FormatDSN()
		if again, err := ParseDSN(once); err == nil {
			again.FormatDSN()
		}
	})
}
