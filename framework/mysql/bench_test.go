package mysql

import (
	"bytes"
	"context"
	"database/sql/driver"
	"strconv"
	"testing"
)

// rowStream is a result set of n rows (id INT, name VARCHAR, val DOUBLE)
// as the server sends it, in the text or the binary protocol.
func rowStream(n int, binary bool) []byte {
	var b bytes.Buffer
	seq := byte(1)
	put := func(payload string) {
		b.WriteString(packet(seq, payload))
		seq++
	}
	put("\x03")
	put(column("id", fieldTypeLong, flagNotNULL, 63))
	put(column("name", fieldTypeVarString, 0, 33))
	put(column("val", fieldTypeDouble, 0, 63))
	put(eofPacket(2))
	for i := 1; i <= n; i++ {
		if binary {
			put("\x00\x00" + le(uint64(i), 4) + lenStr("row-name-"+strconv.Itoa(i)) + le(0x3ff8000000000000, 8))
		} else {
			put(lenStr(strconv.Itoa(i)) + lenStr("row-name-"+strconv.Itoa(i)) + lenStr(strconv.FormatFloat(float64(i)*0.25, 'g', -1, 64)))
		}
	}
	put(eofPacket(2))
	return b.Bytes()
}

func benchmarkRows(b *testing.B, binary bool) {
	stream := rowStream(b.N, binary)
	nc := &byteConn{r: bytes.NewReader(stream)}
	mc := &mysqlConn{cfg: fuzzConfig, netConn: nc, buf: newBuffer(nc), closech: make(chan struct{}),
		maxAllowedPacket: defaultMaxAllowedPacket, sequence: 1}
	mc.cfg = &Config{Loc: fuzzConfig.Loc, Logger: fuzzConfig.Logger}
	count, err := mc.readResultSetHeaderPacket()
	if err != nil {
		b.Fatal(err)
	}
	cols, err := mc.readColumns(count, nil)
	if err != nil {
		b.Fatal(err)
	}
	var rows driver.Rows = &textRows{mysqlRows{mc: mc, rs: resultSet{columns: cols}}}
	if binary {
		rows = &binaryRows{mysqlRows{mc: mc, rs: resultSet{columns: cols}}}
	}
	dest := make([]driver.Value, 3)
	b.ReportAllocs()
	b.ResetTimer()
	for i := 0; i < b.N; i++ {
		if err := rows.Next(dest); err != nil {
			b.Fatal(err)
		}
	}
}

// The driver's share of reading a row, without the network and database/sql.
func BenchmarkTextRows(b *testing.B)   { benchmarkRows(b, false) }
func BenchmarkBinaryRows(b *testing.B) { benchmarkRows(b, true) }

// replyConn answers every write of an execute packet with the same reply.
type replyConn struct {
	byteConn
	reply []byte
}

func (c *replyConn) Write(b []byte) (int, error) {
	if len(b) > 4 && b[4] == comStmtExecute {
		c.r.Reset(c.reply)
	}
	return len(b), nil
}

func (c *replyConn) Read(b []byte) (int, error) { return c.r.Read(b) }

// BenchmarkPointSelect is the driver's share of one execution of a prepared
// statement that returns one row, with the statement's columns known.
func BenchmarkPointSelect(b *testing.B) {
	reply := packet(1, "\x03") + packet(2, column("id", fieldTypeLong, flagNotNULL, 63)) +
		packet(3, column("name", fieldTypeVarString, 0, 33)) + packet(4, column("val", fieldTypeDouble, 0, 63)) +
		packet(5, eofPacket(2)) + packet(6, "\x00\x00"+le(777, 4)+lenStr("name-777")+le(0x3ff8000000000000, 8)) +
		packet(7, eofPacket(2))
	nc := &replyConn{byteConn{r: bytes.NewReader(nil)}, []byte(reply)}
	mc := &mysqlConn{cfg: &Config{Loc: fuzzConfig.Loc, Logger: fuzzConfig.Logger}, netConn: nc, buf: newBuffer(nc),
		closech: make(chan struct{}), maxAllowedPacket: defaultMaxAllowedPacket}
	stmt := &mysqlStmt{mc: mc, id: 1, paramCount: 1}
	args := []driver.NamedValue{{Ordinal: 1}}
	dest := make([]driver.Value, 3)
	ctx := context.Background()
	b.ReportAllocs()
	b.ResetTimer()
	for i := 0; i < b.N; i++ {
		args[0].Value = int64(i%1000 + 1)
		rows, err := stmt.QueryContext(ctx, args)
		if err != nil {
			b.Fatal(err)
		}
		if err := rows.Next(dest); err != nil {
			b.Fatal(err)
		}
		if err := rows.Close(); err != nil {
			b.Fatal(err)
		}
	}
}
