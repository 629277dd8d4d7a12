package mysql

import (
	"database/sql"
	"database/sql/driver"
	"encoding/binary"
	"encoding/json"
	"errors"
	"fmt"
	"io"
	"reflect"
	"strconv"
	"sync/atomic"
	"time"
	"unsafe"
)

// converter turns statement arguments into the kinds of value the client
// sends: nil, int64, uint64, float64, bool, []byte, string, time.Time,
// json.RawMessage and decimals in database/sql's decomposed form.
type converter struct{}

var (
	valuerReflectType = reflect.TypeOf((*driver.Valuer)(nil)).Elem()
	jsonRawType       = reflect.TypeOf(json.RawMessage(nil))
)

func (c converter) ConvertValue(v any) (driver.Value, error) {
	if driver.IsValue(v) {
		return v, nil
	}
	if raw, ok := v.(json.RawMessage); ok {
		return raw, nil
	}
	if vr, ok := v.(driver.Valuer); ok {
		sv, err := callValuerValue(vr)
		if err != nil {
			return nil, err
		}
		if driver.IsValue(sv) {
			return sv, nil
		}
		switch sv := sv.(type) {
		case uint64, json.RawMessage:
			return sv, nil
		}
		return nil, fmt.Errorf("non-Value type %T returned from Value", sv)
	}
	rv := reflect.ValueOf(v)
	switch rv.Kind() {
	case reflect.Ptr:
		if rv.IsNil() {
			return nil, nil
		}
		return c.ConvertValue(rv.Elem().Interface())
	case reflect.Int, reflect.Int8, reflect.Int16, reflect.Int32, reflect.Int64:
		return rv.Int(), nil
	case reflect.Uint, reflect.Uint8, reflect.Uint16, reflect.Uint32, reflect.Uint64:
		return rv.Uint(), nil
	case reflect.Float32, reflect.Float64:
		return rv.Float(), nil
	case reflect.Bool:
		return rv.Bool(), nil
	case reflect.Slice:
		switch t := rv.Type(); {
		case t == jsonRawType:
			return v, nil
		case t.Elem().Kind() == reflect.Uint8:
			return rv.Bytes(), nil
		default:
			return nil, fmt.Errorf("unsupported type %T, a slice of %s", v, t.Elem().Kind())
		}
	case reflect.String:
		return rv.String(), nil
	}
	return nil, fmt.Errorf("unsupported type %T, a %s", v, rv.Kind())
}

// callValuerValue asks vr for its value; a nil pointer to a type whose
// Value method has a value receiver is NULL (calling it would panic).
func callValuerValue(vr driver.Valuer) (driver.Value, error) {
	if rv := reflect.ValueOf(vr); rv.Kind() == reflect.Ptr && rv.IsNil() &&
		rv.Type().Elem().Implements(valuerReflectType) {
		return nil, nil
	}
	return vr.Value()
}

// Escaping for interpolated statements.

func escapeBytesBackslash(buf, v []byte) []byte {
	for _, c := range v {
		buf = appendEscapedBackslash(buf, c)
	}
	return buf
}

func escapeStringBackslash(buf []byte, v string) []byte {
	for i := 0; i < len(v); i++ {
		buf = appendEscapedBackslash(buf, v[i])
	}
	return buf
}

func appendEscapedBackslash(buf []byte, c byte) []byte {
	switch c {
	case '\x00':
		return append(buf, '\\', '0')
	case '\n':
		return append(buf, '\\', 'n')
	case '\r':
		return append(buf, '\\', 'r')
	case '\x1a':
		return append(buf, '\\', 'Z')
	case '\'':
		return append(buf, '\\', '\'')
	case '"':
		return append(buf, '\\', '"')
	case '\\':
		return append(buf, '\\', '\\')
	}
	return append(buf, c)
}

func escapeBytesQuotes(buf, v []byte) []byte {
	for _, c := range v {
		if c == '\'' {
			buf = append(buf, '\'')
		}
		buf = append(buf, c)
	}
	return buf
}

func escapeStringQuotes(buf []byte, v string) []byte {
	for i := 0; i < len(v); i++ {
		if v[i] == '\'' {
			buf = append(buf, '\'')
		}
		buf = append(buf, v[i])
	}
	return buf
}

// Length-encoded integers and strings.

// readLengthEncodedInteger returns the value, whether it is NULL, and the
// number of bytes it takes. Input too short for the announced width reads
// as NULL with that width, so callers see a length past the end.
func readLengthEncodedInteger(b []byte) (uint64, bool, int) {
	if len(b) == 0 {
		return 0, true, 1
	}
	switch b[0] {
	case 0xfb:
		return 0, true, 1
	case 0xfc:
		if len(b) < 3 {
			return 0, true, 3
		}
		return uint64(b[1]) | uint64(b[2])<<8, false, 3
	case 0xfd:
		if len(b) < 4 {
			return 0, true, 4
		}
		return uint64(b[1]) | uint64(b[2])<<8 | uint64(b[3])<<16, false, 4
	case 0xfe:
		if len(b) < 9 {
			return 0, true, 9
		}
		return binary.LittleEndian.Uint64(b[1:]), false, 9
	}
	return uint64(b[0]), false, 1
}

// readLengthEncodedString returns the bytes (a view into b), whether they
// are NULL, and the number of bytes taken; io.EOF when b is shorter than
// announced.
func readLengthEncodedString(b []byte) ([]byte, bool, int, error) {
	num, isNull, n := readLengthEncodedInteger(b)
	if n > len(b) {
		return nil, false, n, io.EOF
	}
	if num < 1 {
		return b[n:n], isNull, n, nil
	}
	if num > uint64(len(b)-n) {
		return nil, false, n, io.EOF
	}
	end := n + int(num)
	return b[n:end:end], false, end, nil
}

// skipLengthEncodedString returns the number of bytes the string takes.
func skipLengthEncodedString(b []byte) (int, error) {
	num, _, n := readLengthEncodedInteger(b)
	if n > len(b) {
		return n, io.EOF
	}
	if num < 1 {
		return n, nil
	}
	if num > uint64(len(b)-n) {
		return n, io.EOF
	}
	return n + int(num), nil
}

func appendLengthEncodedInteger(b []byte, n uint64) []byte {
	switch {
	case n <= 250:
		return append(b, byte(n))
	case n <= 0xffff:
		return append(b, 0xfc, byte(n), byte(n>>8))
	case n <= 0xffffff:
		return append(b, 0xfd, byte(n), byte(n>>8), byte(n>>16))
	}
	return append(b, 0xfe, byte(n), byte(n>>8), byte(n>>16), byte(n>>24),
		byte(n>>32), byte(n>>40), byte(n>>48), byte(n>>56))
}

func appendLengthEncodedString(b []byte, s string) []byte {
	b = appendLengthEncodedInteger(b, uint64(len(s)))
	return append(b, s...)
}

func appendLengthEncodedBytes(b []byte, s []byte) []byte {
	b = appendLengthEncodedInteger(b, uint64(len(s)))
	return append(b, s...)
}

// Numbers in text rows, parsed without making a string of the common case.

func parseInt(b []byte) (int64, error) {
	if len(b) > 0 && len(b) < 19 {
		i, neg := 0, false
		if b[0] == '-' || b[0] == '+' {
			neg, i = b[0] == '-', 1
		}
		if i < len(b) {
			var n int64
			for ; i < len(b); i++ {
				c := b[i] - '0'
				if c > 9 {
					break
				}
				n = n*10 + int64(c)
			}
			if i == len(b) {
				if neg {
					n = -n
				}
				return n, nil
			}
		}
	}
	return strconv.ParseInt(string(b), 10, 64)
}

func parseUint(b []byte) (uint64, error) {
	if len(b) > 0 && len(b) < 20 {
		var n uint64
		i := 0
		for ; i < len(b); i++ {
			c := b[i] - '0'
			if c > 9 {
				break
			}
			n = n*10 + uint64(c)
		}
		if i == len(b) {
			return n, nil
		}
	}
	return strconv.ParseUint(string(b), 10, 64)
}

// parseFloat reads a float without copying b into a string; only an error,
// which keeps the text, gets a copy.
func parseFloat(b []byte, bitSize int) (float64, error) {
	if f, err := strconv.ParseFloat(*(*string)(unsafe.Pointer(&b)), bitSize); err == nil {
		return f, nil
	}
	return strconv.ParseFloat(string(b), bitSize)
}

// Dates and times.

var zeroDateTime = []byte("0000-00-00 00:00:00.000000")

// parseDateTime reads a DATE, DATETIME or TIMESTAMP of the text protocol.
func parseDateTime(b []byte, loc *time.Location) (time.Time, error) {
	switch n := len(b); {
	case n == 10, n == 19, n >= 21 && n <= 26:
	default:
		return time.Time{}, fmt.Errorf("invalid time bytes: %s", b)
	}
	if string(b) == string(zeroDateTime[:len(b)]) {
		return time.Time{}, nil
	}
	digits := func(i int) (int, error) { return parseByte2Digits(b[i], b[i+1]) }
	year, err := parseByteYear(b)
	if err != nil {
		return time.Time{}, err
	}
	if b[4] != '-' {
		return time.Time{}, fmt.Errorf("bad value for field: `%c`", b[4])
	}
	month, err := digits(5)
	if err != nil {
		return time.Time{}, err
	}
	if b[7] != '-' {
		return time.Time{}, fmt.Errorf("bad value for field: `%c`", b[7])
	}
	day, err := digits(8)
	if err != nil {
		return time.Time{}, err
	}
	if len(b) == 10 {
		return time.Date(year, time.Month(month), day, 0, 0, 0, 0, loc), nil
	}
	var hms [3]int
	for k, sep := range []byte{' ', ':', ':'} {
		at := 10 + 3*k
		if b[at] != sep {
			return time.Time{}, fmt.Errorf("bad value for field: `%c`", b[at])
		}
		if hms[k], err = digits(at + 1); err != nil {
			return time.Time{}, err
		}
	}
	if len(b) == 19 {
		return time.Date(year, time.Month(month), day, hms[0], hms[1], hms[2], 0, loc), nil
	}
	if b[19] != '.' {
		return time.Time{}, fmt.Errorf("bad value for field: `%c`", b[19])
	}
	usec := 0
	for i := 20; i < 26; i++ {
		usec *= 10
		if i < len(b) {
			c := b[i] - '0'
			if c > 9 {
				return time.Time{}, errors.New("not [0-9]")
			}
			usec += int(c)
		}
	}
	return time.Date(year, time.Month(month), day, hms[0], hms[1], hms[2], usec*1000, loc), nil
}

func parseByteYear(b []byte) (int, error) {
	hi, err := parseByte2Digits(b[0], b[1])
	if err != nil {
		return 0, err
	}
	lo, err := parseByte2Digits(b[2], b[3])
	if err != nil {
		return 0, err
	}
	return hi*100 + lo, nil
}

func parseByte2Digits(b1, b2 byte) (int, error) {
	d1, d2 := b1-'0', b2-'0'
	if d1 > 9 || d2 > 9 {
		return 0, errors.New("not [0-9]")
	}
	return int(d1)*10 + int(d2), nil
}

// parseBinaryDateTime reads a DATE, DATETIME or TIMESTAMP of the binary
// protocol, num bytes long.
func parseBinaryDateTime(num uint64, data []byte, loc *time.Location) (time.Time, error) {
	if num != 0 && uint64(len(data)) < num {
		return time.Time{}, fmt.Errorf("invalid DATETIME packet length %d", num)
	}
	switch num {
	case 0:
		return time.Time{}, nil
	case 4:
		return time.Date(int(binary.LittleEndian.Uint16(data)), time.Month(data[2]), int(data[3]),
			0, 0, 0, 0, loc), nil
	case 7:
		return time.Date(int(binary.LittleEndian.Uint16(data)), time.Month(data[2]), int(data[3]),
			int(data[4]), int(data[5]), int(data[6]), 0, loc), nil
	case 11:
		return time.Date(int(binary.LittleEndian.Uint16(data)), time.Month(data[2]), int(data[3]),
			int(data[4]), int(data[5]), int(data[6]), int(binary.LittleEndian.Uint32(data[7:11]))*1000, loc), nil
	}
	return time.Time{}, fmt.Errorf("invalid DATETIME packet length %d", num)
}

// appendDateTime writes t as MySQL text: the date, then the time when it
// is not midnight, then the fraction without trailing zeros.
func appendDateTime(buf []byte, t time.Time) ([]byte, error) {
	year, month, day := t.Date()
	hour, min, sec := t.Clock()
	nsec := t.Nanosecond()
	if year < 1 || year > 9999 {
		return buf, errors.New("year is not in the range [1, 9999]: " + strconv.Itoa(year))
	}
	buf = append(buf, digits10[year/1000], digits10[year/100%10], digits10[year/10%10], digits10[year%10],
		'-', digits10[month/10], digits10[month%10], '-', digits10[day/10], digits10[day%10])
	if hour == 0 && min == 0 && sec == 0 && nsec == 0 {
		return buf, nil
	}
	buf = append(buf, ' ', digits10[hour/10], digits10[hour%10], ':', digits10[min/10], digits10[min%10],
		':', digits10[sec/10], digits10[sec%10])
	if nsec == 0 {
		return buf, nil
	}
	var frac [9]byte
	for i := 8; i >= 0; i-- {
		frac[i] = digits10[nsec%10]
		nsec /= 10
	}
	n := 9
	for frac[n-1] == '0' {
		n--
	}
	buf = append(buf, '.')
	return append(buf, frac[:n]...), nil
}

const digits10 = "0123456789"

// appendMicrosecs writes the first decimals digits of the microseconds in
// src (truncated, not rounded).
func appendMicrosecs(dst, src []byte, decimals int) []byte {
	if decimals <= 0 {
		return dst
	}
	if len(src) == 0 {
		dst = append(dst, '.')
		for i := 0; i < decimals; i++ {
			dst = append(dst, '0')
		}
		return dst
	}
	var micro uint32
	if len(src) >= 4 {
		micro = binary.LittleEndian.Uint32(src)
	}
	micro %= 1000000
	var digits [6]byte
	for i := 5; i >= 0; i-- {
		digits[i] = digits10[micro%10]
		micro /= 10
	}
	if decimals > 6 {
		decimals = 6
	}
	dst = append(dst, '.')
	return append(dst, digits[:decimals]...)
}

// formatBinaryDateTime writes a binary DATE or DATETIME as text of length
// characters.
func formatBinaryDateTime(src []byte, length uint8) ([]byte, error) {
	if length != 10 && length != 19 && !(length >= 21 && length <= 26) {
		if length < 10 {
			return nil, fmt.Errorf("illegal DATE length %d", length)
		}
		return nil, fmt.Errorf("illegal DATETIME length %d", length)
	}
	if len(src) == 0 {
		return append([]byte(nil), zeroDateTime[:length]...), nil
	}
	if len(src) != 4 && len(src) != 7 && len(src) != 11 {
		if length == 10 {
			return nil, fmt.Errorf("illegal DATE packet length %d", len(src))
		}
		return nil, fmt.Errorf("illegal DATETIME packet length %d", len(src))
	}
	dst := make([]byte, 0, length)
	year := int(binary.LittleEndian.Uint16(src))
	dst = appendPadded(dst, year, 4)
	dst = append(dst, '-')
	dst = appendPadded(dst, int(src[2]), 2)
	dst = append(dst, '-')
	dst = appendPadded(dst, int(src[3]), 2)
	if length == 10 {
		return dst, nil
	}
	if len(src) == 4 {
		return append(dst, zeroDateTime[10:length]...), nil
	}
	dst = append(dst, ' ')
	dst = appendPadded(dst, int(src[4]), 2)
	dst = append(dst, ':')
	dst = appendPadded(dst, int(src[5]), 2)
	dst = append(dst, ':')
	dst = appendPadded(dst, int(src[6]), 2)
	return appendMicrosecs(dst, src[7:], int(length)-20), nil
}

// formatBinaryTime writes a binary TIME as text of length characters
// (hours beyond 99 take more).
func formatBinaryTime(src []byte, length uint8) ([]byte, error) {
	if length != 8 && !(length >= 10 && length <= 15) {
		return nil, fmt.Errorf("illegal TIME length %d", length)
	}
	if len(src) == 0 {
		return append([]byte(nil), "00:00:00.000000"[:length]...), nil
	}
	if len(src) != 8 && len(src) != 12 {
		return nil, fmt.Errorf("invalid TIME packet length %d", len(src))
	}
	dst := make([]byte, 0, length+2)
	if src[0] == 1 {
		dst = append(dst, '-')
	}
	hours := uint64(binary.LittleEndian.Uint32(src[1:5]))*24 + uint64(src[5])
	if hours < 100 {
		dst = appendPadded(dst, int(hours), 2)
	} else {
		dst = strconv.AppendUint(dst, hours, 10)
	}
	dst = append(dst, ':')
	dst = appendPadded(dst, int(src[6]), 2)
	dst = append(dst, ':')
	dst = appendPadded(dst, int(src[7]), 2)
	return appendMicrosecs(dst, src[8:], int(length)-9), nil
}

// appendPadded writes v with at least width digits.
func appendPadded(dst []byte, v, width int) []byte {
	var tmp [20]byte
	s := strconv.AppendInt(tmp[:0], int64(v), 10)
	for i := len(s); i < width; i++ {
		dst = append(dst, '0')
	}
	return append(dst, s...)
}

// atomicError is an error that the watcher goroutine sets while the
// connection's user reads it.
type atomicError struct {
	value atomic.Value
}

type errorBox struct{ err error }

func (ae *atomicError) Set(err error) { ae.value.Store(errorBox{err}) }

func (ae *atomicError) Value() error {
	if v := ae.value.Load(); v != nil {
		return v.(errorBox).err
	}
	return nil
}

// mapIsolationLevel names an isolation level in MySQL's words.
func mapIsolationLevel(level driver.IsolationLevel) (string, error) {
	switch sql.IsolationLevel(level) {
	case sql.LevelReadUncommitted:
		return "READ UNCOMMITTED", nil
	case sql.LevelReadCommitted:
		return "READ COMMITTED", nil
	case sql.LevelRepeatableRead:
		return "REPEATABLE READ", nil
	case sql.LevelSerializable:
		return "SERIALIZABLE", nil
	}
	return "", fmt.Errorf("mysql: unsupported isolation level: %v", level)
}
