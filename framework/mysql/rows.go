package mysql

import (
	"database/sql/driver"
	"encoding/binary"
	"fmt"
	"io"
	"math"
	"reflect"
	"strconv"
)

type resultSet struct {
	columns *columnSet // nil without columns
	done    bool       // the rows have been read to the end
}

func (rs *resultSet) columnCount() int {
	if rs.columns == nil {
		return 0
	}
	return len(rs.columns.fields)
}

// mysqlRows reads the rows of one or more result sets. It holds the
// connection until the last result set is read or the rows are closed.
type mysqlRows struct {
	mc      *mysqlConn
	rs      resultSet
	watched *mysqlConn // the connection that watches a context until Close
}

// textRows are rows in the text protocol, binaryRows those of prepared
// statements.
type textRows struct{ mysqlRows }
type binaryRows struct{ mysqlRows }

func (rows *mysqlRows) Columns() []string {
	if rows.rs.columns == nil {
		return nil
	}
	return rows.rs.columns.names
}

func (rows *mysqlRows) ColumnTypeDatabaseTypeName(i int) string {
	return rows.rs.columns.fields[i].typeDatabaseName()
}

func (rows *mysqlRows) ColumnTypeNullable(i int) (nullable, ok bool) {
	return rows.rs.columns.fields[i].flags&flagNotNULL == 0, true
}

func (rows *mysqlRows) ColumnTypePrecisionScale(i int) (int64, int64, bool) {
	return rows.rs.columns.fields[i].precisionScale()
}

func (rows *mysqlRows) ColumnTypeScanType(i int) reflect.Type {
	return rows.rs.columns.fields[i].scanType()
}

// Close skips the rows not read and any further results, so that the
// connection can run the next command.
func (rows *mysqlRows) Close() (err error) {
	if w := rows.watched; w != nil {
		rows.watched = nil
		w.finish()
	}
	mc := rows.mc
	if mc == nil {
		return nil
	}
	rows.mc = nil
	if err := mc.error(); err != nil {
		return err
	}
	// The values of the last row stay valid (database/sql may still hold
	// them) while the rest is skipped into the other array.
	mc.buf.flip()
	if !rows.rs.done {
		err = mc.readUntilEOF()
	}
	if err == nil {
		mc.clearResult()
		err = mc.discardResults()
	}
	return err
}

func (rows *mysqlRows) HasNextResultSet() bool {
	return rows.mc != nil && rows.mc.status&statusMoreResultsExists != 0
}

func (rows *mysqlRows) nextResultSet() error {
	if rows.mc == nil {
		return io.EOF
	}
	if err := rows.mc.error(); err != nil {
		return err
	}
	if !rows.rs.done {
		if err := rows.mc.readUntilEOF(); err != nil {
			return err
		}
		rows.rs.done = true
	}
	if !rows.HasNextResultSet() {
		rows.mc = nil
		return io.EOF
	}
	rows.rs = resultSet{}
	resLen, err := rows.mc.readResultSetHeaderPacket()
	if err != nil {
		rows.rs.done = true
		rows.mc.status &^= statusMoreResultsExists
		return err
	}
	if resLen == 0 {
		rows.rs.done = true
		return nil
	}
	rows.rs.columns, err = rows.mc.readColumns(resLen, nil)
	return err
}

// NextResultSet moves to the next result set that has columns.
func (rows *mysqlRows) NextResultSet() error {
	for {
		if err := rows.nextResultSet(); err != nil {
			return err
		}
		if rows.rs.columnCount() > 0 {
			return nil
		}
	}
}

// endOfRows handles the EOF packet after the last row.
func (rows *mysqlRows) endOfRows(data []byte) error {
	rows.mc.status = statusFlag(binary.LittleEndian.Uint16(data[3:]))
	rows.rs.done = true
	if !rows.HasNextResultSet() {
		rows.mc = nil
	}
	return io.EOF
}

// ready says whether another row may be read: io.EOF once the result is
// closed, the connection's error when it failed, else nil.
func (rows *mysqlRows) ready() error {
	if rows.mc == nil {
		return io.EOF
	}
	return rows.mc.error()
}

// rowError handles an ERR packet in place of a row.
func (rows *mysqlRows) rowError(data []byte) error {
	mc := rows.mc
	rows.mc = nil
	return mc.handleErrorPacket(data)
}

func (rows *textRows) Next(dest []driver.Value) error {
	if err := rows.ready(); err != nil {
		return err
	}
	return rows.readRow(dest)
}

func (rows *textRows) readRow(dest []driver.Value) error {
	if rows.rs.done {
		return io.EOF
	}
	mc := rows.mc
	data, err := mc.readPacket()
	if err != nil {
		return err
	}
	if data[0] == iEOF && len(data) == 5 {
		return rows.endOfRows(data)
	}
	if data[0] == iERR {
		return rows.rowError(data)
	}
	fields := rows.rs.columns.fields
	pos := 0
	for i := range dest {
		if pos >= len(data) {
			return ErrMalformPkt
		}
		buf, isNull, n, err := readLengthEncodedString(data[pos:])
		if err != nil {
			// A value running past the packet is a broken row, not the
			// end of the rows.
			return ErrMalformPkt
		}
		pos += n
		if isNull {
			dest[i] = nil
			continue
		}
		if i >= len(fields) {
			dest[i] = buf
			continue
		}
		switch f := &fields[i]; f.fieldType {
		case fieldTypeTiny, fieldTypeShort, fieldTypeLong, fieldTypeInt24, fieldTypeYear:
			// Within 64 bits, so that INT UNSIGNED above 2^31 reads too.
			if dest[i], err = parseInt(buf); err != nil {
				return err
			}
		case fieldTypeLongLong:
			if f.flags&flagUnsigned != 0 {
				dest[i], err = parseUint(buf)
			} else {
				dest[i], err = parseInt(buf)
			}
			if err != nil {
				return err
			}
		case fieldTypeFloat:
			v, err := parseFloat(buf, 32)
			if err != nil {
				return err
			}
			dest[i] = v
		case fieldTypeDouble:
			v, err := parseFloat(buf, 64)
			if err != nil {
				return err
			}
			dest[i] = v
		case fieldTypeTimestamp, fieldTypeDateTime, fieldTypeDate, fieldTypeNewDate:
			if mc.parseTime {
				if dest[i], err = parseDateTime(buf, mc.cfg.Loc); err != nil {
					return err
				}
			} else {
				dest[i] = buf
			}
		default:
			dest[i] = buf
		}
	}
	return nil
}

func (rows *binaryRows) Next(dest []driver.Value) error {
	if err := rows.ready(); err != nil {
		return err
	}
	return rows.readRow(dest)
}

func (rows *binaryRows) readRow(dest []driver.Value) error {
	if rows.rs.done {
		return io.EOF
	}
	mc := rows.mc
	data, err := mc.readPacket()
	if err != nil {
		return err
	}
	if data[0] != iOK {
		if data[0] == iEOF && len(data) == 5 {
			return rows.endOfRows(data)
		}
		return rows.rowError(data)
	}

	fields := rows.rs.columns.fields
	// The NULL bitmap leaves two bits free in front.
	pos := 1 + (len(fields)+7+2)>>3
	if pos > len(data) || len(dest) > len(fields) {
		return ErrMalformPkt
	}
	nullMask := data[1:pos]
	for i := range dest {
		if (nullMask[(i+2)>>3]>>uint((i+2)&7))&1 == 1 {
			dest[i] = nil
			continue
		}
		f := &fields[i]
		uns := f.flags&flagUnsigned != 0
		need := func(n int) bool { return pos+n <= len(data) }
		switch f.fieldType {
		case fieldTypeNULL:
			dest[i] = nil
		case fieldTypeTiny:
			if !need(1) {
				return ErrMalformPkt
			}
			if uns {
				dest[i] = int64(data[pos])
			} else {
				dest[i] = int64(int8(data[pos]))
			}
			pos++
		case fieldTypeShort, fieldTypeYear:
			if !need(2) {
				return ErrMalformPkt
			}
			v := binary.LittleEndian.Uint16(data[pos:])
			if uns {
				dest[i] = int64(v)
			} else {
				dest[i] = int64(int16(v))
			}
			pos += 2
		case fieldTypeInt24, fieldTypeLong:
			if !need(4) {
				return ErrMalformPkt
			}
			v := binary.LittleEndian.Uint32(data[pos:])
			if uns {
				dest[i] = int64(v)
			} else {
				dest[i] = int64(int32(v))
			}
			pos += 4
		case fieldTypeLongLong:
			if !need(8) {
				return ErrMalformPkt
			}
			v := binary.LittleEndian.Uint64(data[pos:])
			if uns && v > math.MaxInt64 {
				dest[i] = strconv.AppendUint(nil, v, 10)
			} else {
				dest[i] = int64(v)
			}
			pos += 8
		case fieldTypeFloat:
			if !need(4) {
				return ErrMalformPkt
			}
			dest[i] = float64(math.Float32frombits(binary.LittleEndian.Uint32(data[pos:])))
			pos += 4
		case fieldTypeDouble:
			if !need(8) {
				return ErrMalformPkt
			}
			dest[i] = math.Float64frombits(binary.LittleEndian.Uint64(data[pos:]))
			pos += 8
		case fieldTypeDecimal, fieldTypeNewDecimal, fieldTypeVarChar, fieldTypeBit, fieldTypeEnum,
			fieldTypeSet, fieldTypeTinyBLOB, fieldTypeMediumBLOB, fieldTypeLongBLOB, fieldTypeBLOB,
			fieldTypeVarString, fieldTypeString, fieldTypeGeometry, fieldTypeJSON:
			buf, isNull, n, err := readLengthEncodedString(data[pos:])
			if err != nil {
				return ErrMalformPkt
			}
			pos += n
			if isNull {
				dest[i] = nil
			} else {
				dest[i] = buf
			}
		case fieldTypeDate, fieldTypeNewDate, fieldTypeTime, fieldTypeTimestamp, fieldTypeDateTime:
			num, isNull, n := readLengthEncodedInteger(data[pos:])
			pos += n
			if pos > len(data) || num > uint64(len(data)-pos) {
				return ErrMalformPkt
			}
			if isNull {
				dest[i] = nil
				continue
			}
			v := data[pos : pos+int(num)]
			pos += int(num)
			if dest[i], err = rows.dateTimeValue(f, num, v); err != nil {
				return err
			}
		default:
			return fmt.Errorf("unknown field type %d", f.fieldType)
		}
	}
	return nil
}

// dateTimeValue turns a binary date or time into a time.Time (with
// parseTime) or into text.
func (rows *binaryRows) dateTimeValue(f *mysqlField, num uint64, v []byte) (driver.Value, error) {
	var dstlen uint8
	switch {
	case f.fieldType == fieldTypeTime:
		switch {
		case f.decimals == 0x00 || f.decimals == 0x1f:
			dstlen = 8
		case f.decimals >= 1 && f.decimals <= 6:
			dstlen = 9 + f.decimals
		default:
			return nil, fmt.Errorf("protocol error, illegal decimals value %d", f.decimals)
		}
		return formatBinaryTime(v, dstlen)
	case rows.mc.parseTime:
		return parseBinaryDateTime(num, v, rows.mc.cfg.Loc)
	case f.fieldType == fieldTypeDate:
		dstlen = 10
	case f.decimals == 0x00 || f.decimals == 0x1f:
		dstlen = 19
	case f.decimals >= 1 && f.decimals <= 6:
		dstlen = 20 + f.decimals
	default:
		return nil, fmt.Errorf("protocol error, illegal decimals value %d", f.decimals)
	}
	return formatBinaryDateTime(v, dstlen)
}
