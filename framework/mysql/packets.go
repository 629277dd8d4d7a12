package mysql

import (
	"database/sql/driver"
	"encoding/binary"
	"fmt"
	"io"
	"os"
	"strings"
	"time"
)

// Packet framing: a 3-byte little-endian payload length and a sequence
// number, then the payload. A payload of maxPacketSize bytes or more is
// split into parts of maxPacketSize bytes, ended by a shorter part.

// readPacket reads one payload, joining split parts. The bytes are valid
// until the next read.
func (mc *mysqlConn) readPacket() ([]byte, error) {
	var prevData []byte
	for {
		header, err := mc.buf.readNext(4)
		if err != nil {
			return nil, mc.readFailed(err)
		}
		pktLen := int(uint32(header[0]) | uint32(header[1])<<8 | uint32(header[2])<<16)
		if header[3] != mc.sequence {
			mc.cleanup()
			if header[3] > mc.sequence {
				return nil, ErrPktSyncMul
			}
			return nil, ErrPktSync
		}
		mc.sequence++

		if pktLen == 0 {
			// An empty part ends a payload whose parts so far were all
			// of the maximal size; on its own it is not a packet.
			if prevData == nil {
				mc.log(ErrMalformPkt)
				mc.cleanup()
				return nil, ErrInvalidConn
			}
			return prevData, nil
		}

		data, err := mc.buf.readNext(pktLen)
		if err != nil {
			return nil, mc.readFailed(err)
		}
		if pktLen < maxPacketSize {
			if prevData == nil {
				return data, nil
			}
			return append(prevData, data...), nil
		}
		prevData = append(prevData, data...)
	}
}

// readFailed ends the connection after a failed read: the cancellation
// that caused it, or "invalid connection" with the cause logged.
func (mc *mysqlConn) readFailed(err error) error {
	if cerr := mc.canceled.Value(); cerr != nil {
		return cerr
	}
	mc.readErr = err
	if !mc.opening { // the opening reports the cause itself
		mc.log("reading from the server: ", err)
	}
	mc.cleanup()
	return ErrInvalidConn
}

// writePacket sends data, whose first four bytes are free for the header.
func (mc *mysqlConn) writePacket(data []byte) error {
	pktLen := len(data) - 4
	if pktLen > mc.maxAllowedPacket {
		return ErrPktTooLarge
	}
	first := true
	for {
		size := pktLen
		if size > maxPacketSize {
			size = maxPacketSize
		}
		data[0] = byte(size)
		data[1] = byte(size >> 8)
		data[2] = byte(size >> 16)
		data[3] = mc.sequence

		if mc.writeTimeout > 0 {
			if err := mc.netConn.SetWriteDeadline(time.Now().Add(mc.writeTimeout)); err != nil {
				return err
			}
		}
		n, err := mc.netConn.Write(data[:4+size])
		if err == nil && n == 4+size {
			mc.sequence++
			if size != maxPacketSize {
				return nil
			}
			pktLen -= size
			data = data[size:]
			first = false
			continue
		}
		if err == nil { // a short write without an error
			mc.cleanup()
			mc.log(ErrMalformPkt)
			return ErrInvalidConn
		}
		if cerr := mc.canceled.Value(); cerr != nil {
			return cerr
		}
		if n == 0 && first {
			return errBadConnNoWrite
		}
		mc.cleanup()
		mc.log("writing to the server: ", err)
		return ErrInvalidConn
	}
}

// Command packets: each starts a new exchange (sequence 0).

func (mc *mysqlConn) writeCommandPacket(command byte) error {
	mc.sequence = 0
	data, err := mc.buf.takeSmallBuffer(4 + 1)
	if err != nil {
		mc.log(err)
		return errBadConnNoWrite
	}
	data[4] = command
	return mc.writePacket(data)
}

func (mc *mysqlConn) writeCommandPacketStr(command byte, arg string) error {
	mc.sequence = 0
	pktLen := 1 + len(arg)
	data, err := mc.buf.takeBuffer(pktLen + 4)
	if err != nil {
		mc.log(err)
		return errBadConnNoWrite
	}
	data[4] = command
	copy(data[5:], arg)
	return mc.writePacket(data)
}

func (mc *mysqlConn) writeCommandPacketUint32(command byte, arg uint32) error {
	mc.sequence = 0
	data, err := mc.buf.takeSmallBuffer(4 + 1 + 4)
	if err != nil {
		mc.log(err)
		return errBadConnNoWrite
	}
	data[4] = command
	binary.LittleEndian.PutUint32(data[5:], arg)
	return mc.writePacket(data)
}

// OK and ERR packets.

func (mc *mysqlConn) readResultOK() error {
	data, err := mc.readPacket()
	if err != nil {
		return err
	}
	if data[0] == iOK {
		return mc.handleOkPacket(data)
	}
	return mc.handleErrorPacket(data)
}

// handleOkPacket takes the affected rows, insert ID and status of an OK
// packet.
func (mc *mysqlConn) handleOkPacket(data []byte) error {
	affectedRows, _, n := readLengthEncodedInteger(data[1:])
	insertID, _, m := readLengthEncodedInteger(tail(data, 1+n))
	if 1+n+m+2 > len(data) {
		return ErrMalformPkt
	}
	if k := len(mc.result.affectedRows); k > 0 {
		mc.result.affectedRows[k-1] = int64(affectedRows)
		mc.result.insertIds[k-1] = int64(insertID)
	}
	mc.status = statusFlag(binary.LittleEndian.Uint16(data[1+n+m:]))
	return nil
}

// tail returns b from i on, empty when i is past its end.
func tail(b []byte, i int) []byte {
	if i >= len(b) {
		return b[len(b):]
	}
	return b[i:]
}

// handleErrorPacket turns an ERR packet into a *MySQLError.
func (mc *mysqlConn) handleErrorPacket(data []byte) error {
	if len(data) < 3 || data[0] != iERR {
		return ErrMalformPkt
	}
	errno := binary.LittleEndian.Uint16(data[1:3])
	if (errno == 1792 || errno == 1290) && mc.cfg.RejectReadOnly {
		// A read-only server (a primary that failed over): drop the
		// connection, so that database/sql retries on a new one, which
		// may reach the writable server.
		mc.Close()
		return driver.ErrBadConn
	}
	me := &MySQLError{Number: errno}
	pos := 3
	if len(data) >= 9 && data[3] == '#' {
		copy(me.SQLState[:], data[4:9])
		pos = 9
	}
	me.Message = string(data[pos:])
	return me
}

// readUntilEOF skips packets up to and including the next EOF packet.
func (mc *mysqlConn) readUntilEOF() error {
	for {
		data, err := mc.readPacket()
		if err != nil {
			return err
		}
		switch data[0] {
		case iERR:
			return mc.handleErrorPacket(data)
		case iEOF:
			if len(data) == 5 {
				mc.status = statusFlag(binary.LittleEndian.Uint16(data[3:]))
			}
			return nil
		}
	}
}

// Result sets.

// readResultSetHeaderPacket reads the first packet of a result: the number
// of columns, 0 for an OK packet (or a LOAD DATA LOCAL INFILE request,
// which it serves).
func (mc *mysqlConn) readResultSetHeaderPacket() (int, error) {
	mc.result.affectedRows = append(mc.result.affectedRows, 0)
	mc.result.insertIds = append(mc.result.insertIds, 0)
	data, err := mc.readPacket()
	if err != nil {
		return 0, err
	}
	switch data[0] {
	case iOK:
		return 0, mc.handleOkPacket(data)
	case iERR:
		return 0, mc.handleErrorPacket(data)
	case iLocalInFile:
		return 0, mc.handleInFileRequest(string(data[1:]))
	}
	// The column count alone fills the packet; the protocol allows at most
	// 4096 columns, a count beyond 16 bits is garbage.
	num, isNull, n := readLengthEncodedInteger(data)
	if n != len(data) || isNull || num > 0xffff {
		return 0, ErrMalformPkt
	}
	return int(num), nil
}

// skipResultSet reads past the column definitions and the rows of a result
// with resLen columns; a result without columns has neither.
func (mc *mysqlConn) skipResultSet(resLen int) error {
	if resLen == 0 {
		return nil
	}
	if err := mc.readUntilEOF(); err != nil {
		return err
	}
	return mc.readUntilEOF()
}

// discardResults skips the further results of a multi-statement command.
func (mc *mysqlConn) discardResults() error {
	for mc.status&statusMoreResultsExists != 0 {
		resLen, err := mc.readResultSetHeaderPacket()
		if err != nil {
			return err
		}
		if err := mc.skipResultSet(resLen); err != nil {
			return err
		}
	}
	return nil
}

// readColumns reads count column definitions up to their EOF packet. With
// known (the columns of a statement's previous execution), definitions
// equal to the known ones are not decoded again.
func (mc *mysqlConn) readColumns(count int, known *knownColumns) (*columnSet, error) {
	var fresh *columnSet
	reuse := known != nil && known.cols != nil && len(known.cols.fields) == count
	knownPos := 0
	var kept []byte
	for i := 0; ; i++ {
		data, err := mc.readPacket()
		if err != nil {
			return nil, err
		}
		if data[0] == iEOF && (len(data) == 5 || len(data) == 1) {
			if i != count {
				return nil, fmt.Errorf("column count mismatch n:%d len:%d", count, i)
			}
			if fresh == nil {
				return known.cols, nil
			}
			fresh.setNames(mc.cfg.ColumnsWithAlias)
			if known != nil {
				known.cols, known.raw = fresh, kept
			}
			return fresh, nil
		}
		if i >= count {
			return nil, ErrMalformPkt
		}
		if fresh == nil {
			if reuse && known.same(&knownPos, data) {
				continue
			}
			fresh = &columnSet{fields: make([]mysqlField, i, count)}
			if reuse {
				copy(fresh.fields, known.cols.fields[:i])
				kept = append(kept, known.raw[:knownPos]...)
			}
		}
		fresh.fields = append(fresh.fields, mysqlField{})
		if err := decodeColumn(data, mc.cfg.ColumnsWithAlias, &fresh.fields[i]); err != nil {
			return nil, err
		}
		if known != nil {
			kept = appendKnown(kept, data)
		}
	}
}

// decodeColumn reads a Protocol::ColumnDefinition41 packet.
func decodeColumn(data []byte, withTable bool, f *mysqlField) error {
	pos := 0
	skip := func() bool {
		n, err := skipLengthEncodedString(data[pos:])
		if err != nil || pos >= len(data) {
			return false
		}
		pos += n
		return pos <= len(data)
	}
	if !skip() || !skip() { // catalog, schema
		return ErrMalformPkt
	}
	if withTable {
		if pos >= len(data) {
			return ErrMalformPkt
		}
		s, _, n, err := readLengthEncodedString(data[pos:])
		if err != nil {
			return ErrMalformPkt
		}
		f.tableName = string(s)
		pos += n
	} else if !skip() {
		return ErrMalformPkt
	}
	if !skip() { // org_table
		return ErrMalformPkt
	}
	if pos >= len(data) {
		return ErrMalformPkt
	}
	name, _, n, err := readLengthEncodedString(data[pos:])
	if err != nil {
		return ErrMalformPkt
	}
	f.name = string(name)
	pos += n
	if !skip() { // org_name
		return ErrMalformPkt
	}
	pos++ // length of the fixed fields
	if pos+12 > len(data) {
		return ErrMalformPkt
	}
	f.charSet = data[pos]
	pos += 2
	f.length = binary.LittleEndian.Uint32(data[pos:])
	pos += 4
	f.fieldType = fieldType(data[pos])
	pos++
	f.flags = fieldFlag(binary.LittleEndian.Uint16(data[pos:]))
	pos += 2
	f.decimals = data[pos]
	return nil
}

// knownColumns are the columns of a statement's last execution and the
// definition packets they came from, each kept with a 3-byte length.
type knownColumns struct {
	cols *columnSet
	raw  []byte
}

// same reports whether data is the kept definition at *pos, and moves past
// it if so.
func (k *knownColumns) same(pos *int, data []byte) bool {
	p := *pos
	if p+3 > len(k.raw) {
		return false
	}
	n := int(k.raw[p]) | int(k.raw[p+1])<<8 | int(k.raw[p+2])<<16
	if n != len(data) || p+3+n > len(k.raw) || string(k.raw[p+3:p+3+n]) != string(data) {
		return false
	}
	*pos = p + 3 + n
	return true
}

func appendKnown(kept, data []byte) []byte {
	n := len(data)
	kept = append(kept, byte(n), byte(n>>8), byte(n>>16))
	return append(kept, data...)
}

// LOAD DATA LOCAL INFILE.

// handleInFileRequest sends the file or registered reader the server asked
// for, then reads the statement's result.
func (mc *mysqlConn) handleInFileRequest(name string) (err error) {
	packetSize := mc.maxWriteSize
	if packetSize > 16*1024 {
		packetSize = 16 * 1024
	}

	var rdr io.Reader
	if idx := strings.Index(name, "Reader::"); idx == 0 || (idx > 0 && name[idx-1] == '/') {
		rname := name[idx+8:]
		if handler, ok := getReaderHandler(rname); ok {
			if rdr = handler(); rdr == nil {
				err = fmt.Errorf("reader '%s' is <nil>", rname)
			}
		} else {
			err = fmt.Errorf("reader '%s' is not registered", rname)
		}
	} else {
		if len(name) >= 2 && name[0] == '"' && name[len(name)-1] == '"' {
			name = name[1 : len(name)-1]
		}
		if mc.cfg.AllowAllFiles || isLocalFileRegistered(name) {
			var file *os.File
			if file, err = os.Open(name); err == nil {
				rdr = file
				if fi, serr := file.Stat(); serr == nil && fi.Size() > 0 && fi.Size() < int64(packetSize) {
					packetSize = int(fi.Size())
				}
			}
		} else {
			err = fmt.Errorf("local file '%s' is not registered", name)
		}
	}
	if cl, ok := rdr.(io.Closer); ok {
		defer func() {
			if cerr := cl.Close(); cerr != nil && err == nil {
				err = cerr
			}
		}()
	}

	data := make([]byte, 4+packetSize)
	if err == nil && rdr != nil {
		for {
			n, rerr := rdr.Read(data[4:])
			if n > 0 {
				if werr := mc.writePacket(data[:4+n]); werr != nil {
					return werr
				}
			}
			if rerr == io.EOF {
				break
			}
			if rerr != nil {
				err = rerr
				break
			}
		}
	}

	// An empty packet ends the data.
	if werr := mc.writePacket(data[:4]); werr != nil {
		return werr
	}
	if err == nil {
		return mc.readResultOK()
	}
	mc.readPacket()
	return err
}
