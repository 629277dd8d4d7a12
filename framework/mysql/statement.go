package mysql

import (
	"context"
	"database/sql/driver"
	"encoding/binary"
	"encoding/json"
	"fmt"
	"math"
	"time"
)

// mysqlStmt is a statement prepared on one connection, run with the
// binary protocol.
type mysqlStmt struct {
	mc         *mysqlConn
	id         uint32
	paramCount int
	columns    knownColumns // of the last execution
}

// Prepare prepares a statement on the server.
func (mc *mysqlConn) Prepare(query string) (driver.Stmt, error) {
	return mc.prepare(query)
}

// PrepareContext is Prepare with cancellation.
func (mc *mysqlConn) PrepareContext(ctx context.Context, query string) (driver.Stmt, error) {
	if err := mc.watchCancel(ctx); err != nil {
		return nil, err
	}
	stmt, err := mc.prepare(query)
	mc.finish()
	if err != nil {
		return nil, err
	}
	select {
	default:
	case <-ctx.Done():
		stmt.Close()
		return nil, ctx.Err()
	}
	return stmt, nil
}

func (mc *mysqlConn) prepare(query string) (*mysqlStmt, error) {
	if mc.isClosed() {
		mc.log(ErrInvalidConn)
		return nil, driver.ErrBadConn
	}
	if err := mc.writeCommandPacketStr(comStmtPrepare, query); err != nil {
		// Preparing changes nothing on the server, so another connection
		// may always try again.
		mc.log(err)
		return nil, driver.ErrBadConn
	}
	stmt := &mysqlStmt{mc: mc}
	columnCount, err := stmt.readPrepareResultPacket()
	if err != nil {
		return nil, err
	}
	if stmt.paramCount > 0 {
		if err := mc.readUntilEOF(); err != nil {
			return nil, err
		}
	}
	if columnCount > 0 {
		if err := mc.readUntilEOF(); err != nil {
			return nil, err
		}
	}
	return stmt, nil
}

// readPrepareResultPacket reads COM_STMT_PREPARE_OK: the statement ID, the
// number of columns and of parameters.
func (stmt *mysqlStmt) readPrepareResultPacket() (uint16, error) {
	data, err := stmt.mc.readPacket()
	if err != nil {
		return 0, err
	}
	if data[0] != iOK {
		return 0, stmt.mc.handleErrorPacket(data)
	}
	if len(data) < 9 {
		return 0, ErrMalformPkt
	}
	stmt.id = binary.LittleEndian.Uint32(data[1:5])
	columnCount := binary.LittleEndian.Uint16(data[5:7])
	stmt.paramCount = int(binary.LittleEndian.Uint16(data[7:9]))
	return columnCount, nil
}

// Close deallocates the statement on the server (which answers nothing).
func (stmt *mysqlStmt) Close() error {
	if stmt.mc == nil || stmt.mc.isClosed() {
		return driver.ErrBadConn
	}
	err := stmt.mc.writeCommandPacketUint32(comStmtClose, stmt.id)
	stmt.mc = nil
	return err
}

func (stmt *mysqlStmt) NumInput() int { return stmt.paramCount }

// ColumnConverter returns the converter of statement arguments.
func (stmt *mysqlStmt) ColumnConverter(idx int) driver.ValueConverter { return converter{} }

// CheckNamedValue converts arguments to the kinds the client sends.
func (stmt *mysqlStmt) CheckNamedValue(nv *driver.NamedValue) (err error) {
	nv.Value, err = converter{}.ConvertValue(nv.Value)
	return
}

func (stmt *mysqlStmt) ExecContext(ctx context.Context, args []driver.NamedValue) (driver.Result, error) {
	if err := checkNamed(args); err != nil {
		return nil, err
	}
	if stmt.mc == nil {
		return nil, driver.ErrBadConn
	}
	mc := stmt.mc
	if err := mc.watchCancel(ctx); err != nil {
		return nil, err
	}
	defer mc.finish()
	return stmt.exec(args)
}

func (stmt *mysqlStmt) QueryContext(ctx context.Context, args []driver.NamedValue) (driver.Rows, error) {
	if err := checkNamed(args); err != nil {
		return nil, err
	}
	if stmt.mc == nil {
		return nil, driver.ErrBadConn
	}
	mc := stmt.mc
	if err := mc.watchCancel(ctx); err != nil {
		return nil, err
	}
	rows, err := stmt.query(args)
	if err != nil {
		mc.finish()
		return nil, err
	}
	if mc.watching {
		rows.watched = mc
	}
	return rows, nil
}

// Exec runs the statement and skips any rows.
func (stmt *mysqlStmt) Exec(args []driver.Value) (driver.Result, error) {
	return stmt.exec(named(args))
}

func (stmt *mysqlStmt) exec(args []driver.NamedValue) (driver.Result, error) {
	resLen, err := stmt.execute(args)
	if err != nil {
		return nil, err
	}
	mc := stmt.mc
	if err := mc.skipResultSet(resLen); err != nil {
		return nil, err
	}
	if err := mc.discardResults(); err != nil {
		return nil, err
	}
	return mc.result.copy(), nil
}

// Query runs the statement and returns its rows.
func (stmt *mysqlStmt) Query(args []driver.Value) (driver.Rows, error) {
	return stmt.query(named(args))
}

func (stmt *mysqlStmt) query(args []driver.NamedValue) (*binaryRows, error) {
	resLen, err := stmt.execute(args)
	if err != nil {
		return nil, err
	}
	mc := stmt.mc
	rows := &binaryRows{mysqlRows{mc: mc}}
	if resLen > 0 {
		if rows.rs.columns, err = mc.readColumns(resLen, &stmt.columns); err != nil {
			return nil, err
		}
		return rows, nil
	}
	rows.rs.done = true
	rows.mc = nil
	if err := mc.discardResults(); err != nil {
		return nil, err
	}
	return rows, nil
}

// execute sends the statement with its arguments and reads the header of
// the result: the number of columns, 0 for a statement without rows.
func (stmt *mysqlStmt) execute(args []driver.NamedValue) (int, error) {
	mc := stmt.mc
	if mc == nil || mc.isClosed() {
		if mc != nil {
			mc.log(ErrInvalidConn)
		}
		return 0, driver.ErrBadConn
	}
	if err := stmt.writeExecutePacket(args); err != nil {
		return 0, mc.markBadConn(err)
	}
	mc.clearResult()
	return mc.readResultSetHeaderPacket()
}

// writeExecutePacket sends COM_STMT_EXECUTE with the arguments, preceded
// by COM_STMT_SEND_LONG_DATA for long ones.
func (stmt *mysqlStmt) writeExecutePacket(args []driver.NamedValue) error {
	if len(args) != stmt.paramCount {
		return fmt.Errorf("argument count mismatch (got: %d; has: %d)", len(args), stmt.paramCount)
	}
	mc := stmt.mc
	longDataSize := mc.maxAllowedPacket / (stmt.paramCount + 1)
	if longDataSize < 64 {
		longDataSize = 64
	}

	mc.sequence = 0
	data, err := mc.buf.takeCompleteBuffer()
	if err != nil {
		mc.log(err)
		return errBadConnNoWrite
	}
	const minPktLen = 4 + 1 + 4 + 1 + 4
	data = data[:minPktLen]
	data[4] = comStmtExecute
	binary.LittleEndian.PutUint32(data[5:], stmt.id)
	data[9] = 0x00 // no cursor
	binary.LittleEndian.PutUint32(data[10:], 1)

	if len(args) > 0 {
		maskLen := (len(args) + 7) / 8
		nullMask := len(data)
		for i := 0; i < maskLen; i++ {
			data = append(data, 0)
		}
		data = append(data, 0x01) // new parameters bound
		types := len(data)
		for i := 0; i < 2*len(args); i++ {
			data = append(data, 0)
		}
		setType := func(i int, t fieldType, unsigned bool) {
			data[types+2*i] = byte(t)
			if unsigned {
				data[types+2*i+1] = 0x80
			}
		}
		setNull := func(i int) {
			data[nullMask+i/8] |= 1 << uint(i&7)
			setType(i, fieldTypeNULL, false)
		}
		for i := range args {
			switch v := args[i].Value.(type) {
			case nil:
				setNull(i)
			case int64:
				setType(i, fieldTypeLongLong, false)
				data = appendUint64(data, uint64(v))
			case uint64:
				setType(i, fieldTypeLongLong, true)
				data = appendUint64(data, v)
			case float64:
				setType(i, fieldTypeDouble, false)
				data = appendUint64(data, math.Float64bits(v))
			case bool:
				setType(i, fieldTypeTiny, false)
				if v {
					data = append(data, 0x01)
				} else {
					data = append(data, 0x00)
				}
			case []byte, json.RawMessage:
				var b []byte
				if raw, ok := v.(json.RawMessage); ok {
					b = raw
				} else {
					b = v.([]byte)
				}
				if b == nil {
					setNull(i)
					continue
				}
				setType(i, fieldTypeString, false)
				if len(b) < longDataSize {
					data = appendLengthEncodedBytes(data, b)
				} else if err := stmt.writeCommandLongData(i, b); err != nil {
					return err
				}
			case string:
				setType(i, fieldTypeString, false)
				if len(v) < longDataSize {
					data = appendLengthEncodedString(data, v)
				} else if err := stmt.writeCommandLongData(i, []byte(v)); err != nil {
					return err
				}
			case time.Time:
				setType(i, fieldTypeString, false)
				var tmp [32]byte
				text := append(tmp[:0], "0000-00-00"...)
				if !v.IsZero() {
					if text, err = appendDateTime(tmp[:0], v.In(mc.cfg.Loc)); err != nil {
						return err
					}
				}
				data = appendLengthEncodedBytes(data, text)
			default:
				return fmt.Errorf("cannot convert type: %T", v)
			}
		}
	}
	mc.buf.store(data)
	return mc.writePacket(data)
}

// writeCommandLongData sends one argument in COM_STMT_SEND_LONG_DATA
// packets, each a command of its own that the server does not answer.
func (stmt *mysqlStmt) writeCommandLongData(paramID int, arg []byte) error {
	mc := stmt.mc
	const dataOffset = 1 + 4 + 2
	maxLen := mc.maxAllowedPacket - 1
	pktLen := maxLen
	if dataOffset+len(arg) < pktLen {
		pktLen = dataOffset + len(arg)
	}
	data := make([]byte, 4+pktLen)
	for len(arg) > 0 {
		if dataOffset+len(arg) < pktLen {
			pktLen = dataOffset + len(arg)
		}
		chunk := pktLen - dataOffset
		mc.sequence = 0
		data[4] = comStmtSendLongData
		binary.LittleEndian.PutUint32(data[5:], stmt.id)
		binary.LittleEndian.PutUint16(data[9:], uint16(paramID))
		copy(data[4+dataOffset:], arg[:chunk])
		if err := mc.writePacket(data[:4+pktLen]); err != nil {
			return err
		}
		arg = arg[chunk:]
	}
	mc.sequence = 0
	return nil
}

func appendUint64(b []byte, v uint64) []byte {
	return append(b, byte(v), byte(v>>8), byte(v>>16), byte(v>>24),
		byte(v>>32), byte(v>>40), byte(v>>48), byte(v>>56))
}
