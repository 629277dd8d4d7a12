package mysql

import (
	"database/sql"
	"database/sql/driver"
	"encoding/json"
	"errors"
	"reflect"
	"testing"
	"time"
)

type valuer struct{ v driver.Value }

func (v valuer) Value() (driver.Value, error) { return v.v, nil }

type failingValuer struct{}

func (failingValuer) Value() (driver.Value, error) { return nil, errors.New("no value") }

type myString string

func TestConvertValue(t *testing.T) {
	n := 5
	var nilValuer *valuer
	var nilInt *int
	cases := []struct {
		in   any
		want driver.Value
		err  string
	}{
		{uint16(65535), uint64(65535), ""},
		{int8(-1), int64(-1), ""},
		{uint(7), uint64(7), ""},
		{float32(1.5), 1.5, ""},
		{&n, int64(5), ""},
		{nilInt, nil, ""},
		{nilValuer, nil, ""},
		{valuer{uint64(9)}, uint64(9), ""},
		{valuer{json.RawMessage("{}")}, json.RawMessage("{}"), ""},
		{valuer{int32(1)}, nil, "non-Value type int32 returned from Value"},
		{failingValuer{}, nil, "no value"},
		{sql.NullInt64{Int64: 3, Valid: true}, int64(3), ""},
		{sql.NullString{}, nil, ""},
		{myString("s"), "s", ""},
		{json.RawMessage("[1]"), json.RawMessage("[1]"), ""},
		{[]byte("b"), []byte("b"), ""},
		{true, true, ""},
		{time.Time{}, time.Time{}, ""},
		{[]int32{1}, nil, "unsupported type []int32, a slice of int32"},
		{struct{}{}, nil, "unsupported type struct {}, a struct"},
		{map[string]int{}, nil, "unsupported type map[string]int, a map"},
	}
	for _, c := range cases {
		got, err := converter{}.ConvertValue(c.in)
		if c.err != "" {
			if err == nil || err.Error() != c.err {
				t.Errorf("%#v: error %v, want %q", c.in, err, c.err)
			}
			continue
		}
		if err != nil || !reflect.DeepEqual(got, c.want) {
			t.Errorf("%#v: %#v, %v; want %#v", c.in, got, err, c.want)
		}
	}
}

func TestEscaping(t *testing.T) {
	if got := string(escapeBytesBackslash(nil, []byte("a\x00'\\\n\r\x1a\""))); got != `a\0\'\\\n\r\Z\"` {
		t.Errorf("backslash: %s", got)
	}
	if got := string(escapeStringBackslash([]byte("x"), "a\x00'\\")); got != `xa\0\'\\` {
		t.Errorf("backslash string: %s", got)
	}
	if got := string(escapeStringQuotes([]byte("x"), "it's")); got != "xit''s" {
		t.Errorf("quotes: %s", got)
	}
	if got := string(escapeBytesQuotes(nil, []byte(`'\`))); got != `''\` {
		t.Errorf("quotes bytes: %s", got)
	}
}

func TestLengthEncoded(t *testing.T) {
	ints := []struct {
		in     string
		num    uint64
		isNull bool
		n      int
	}{
		{"\xfc\x01\x02", 513, false, 3},
		{"\xfb", 0, true, 1},
		{"", 0, true, 1},
		{"\xfd\x01\x00\x01", 65537, false, 4},
		{"\xfe\x00\x00\x00\x00\x01\x00\x00\x00", 1 << 32, false, 9},
		{"\xfc\x01", 0, true, 3}, // truncated: a width past the end
		{"\x07", 7, false, 1},
	}
	for _, c := range ints {
		num, isNull, n := readLengthEncodedInteger([]byte(c.in))
		if num != c.num || isNull != c.isNull || n != c.n {
			t.Errorf("%q: %d %v %d", c.in, num, isNull, n)
		}
	}
	for _, n := range []uint64{0, 250, 251, 65535, 65536, 16777215, 16777216} {
		b := appendLengthEncodedInteger(nil, n)
		if num, _, m := readLengthEncodedInteger(b); num != n || m != len(b) {
			t.Errorf("%d round-trips as %d in %d bytes of %d", n, num, m, len(b))
		}
	}
	if b := appendLengthEncodedString(nil, string(make([]byte, 251))); string(b[:3]) != "\xfc\xfb\x00" || len(b) != 254 {
		t.Errorf("a 251-byte string: %q...", b[:3])
	}
	strs := []struct {
		in, want string
		n        int
		err      bool
	}{
		{"\x03abcd", "abc", 4, false},
		{"\x05ab", "", 1, true},
		{"\xfc\x01", "", 3, true},
		{"\x00", "", 1, false},
	}
	for _, c := range strs {
		s, _, n, err := readLengthEncodedString([]byte(c.in))
		if string(s) != c.want || n != c.n || (err != nil) != c.err {
			t.Errorf("%q: %q %d %v", c.in, s, n, err)
		}
		m, err := skipLengthEncodedString([]byte(c.in))
		if (err != nil) != c.err || !c.err && m != c.n {
			t.Errorf("skip %q: %d %v", c.in, m, err)
		}
	}
}

func TestParseDateTime(t *testing.T) {
	tokyo, err := time.LoadLocation("Asia/Tokyo")
	if err != nil {
		t.Fatal(err)
	}
	cases := []struct {
		in   string
		loc  *time.Location
		want time.Time
		err  string
	}{
		{"2024-02-30", time.UTC, time.Date(2024, 3, 1, 0, 0, 0, 0, time.UTC), ""},
		{"2024-01-01 10:20:30.5", time.UTC, time.Date(2024, 1, 1, 10, 20, 30, 500000000, time.UTC), ""},
		{"2024-01-01 10:20:30.123456", time.UTC, time.Date(2024, 1, 1, 10, 20, 30, 123456000, time.UTC), ""},
		{"2024-01-01 09:00:00", tokyo, time.Date(2024, 1, 1, 0, 0, 0, 0, time.UTC), ""},
		{"0000-00-00", time.UTC, time.Time{}, ""},
		{"0000-00-00 00:00:00", tokyo, time.Time{}, ""},
		{"2024/01/01", time.UTC, time.Time{}, "bad value for field: `/`"},
		{"2024-01-01T10:20:30", time.UTC, time.Time{}, "bad value for field: `T`"},
		{"2024-0a-01", time.UTC, time.Time{}, "not [0-9]"},
		{"2024-01-01 10:20:30.1x", time.UTC, time.Time{}, "not [0-9]"},
		{"2024-01", time.UTC, time.Time{}, "invalid time bytes: 2024-01"},
	}
	for _, c := range cases {
		got, err := parseDateTime([]byte(c.in), c.loc)
		if c.err != "" {
			if err == nil || err.Error() != c.err {
				t.Errorf("%s: %v, want %q", c.in, err, c.err)
			}
			continue
		}
		if err != nil || !got.Equal(c.want) || (!got.IsZero() && got.Location() != c.loc) {
			t.Errorf("%s: %v, %v; want %v", c.in, got, err, c.want)
		}
	}
}

func TestBinaryDateTimes(t *testing.T) {
	full := []byte("\xe8\x07\x01\x02\x03\x04\x05\x40\xe2\x01\x00")
	if got, err := parseBinaryDateTime(11, full, time.UTC); err != nil || !got.Equal(time.Date(2024, 1, 2, 3, 4, 5, 123456000, time.UTC)) {
		t.Errorf("parse 11 bytes: %v %v", got, err)
	}
	if got, _ := parseBinaryDateTime(0, nil, time.UTC); !got.IsZero() {
		t.Errorf("no bytes: %v", got)
	}
	for _, c := range []struct {
		num  uint64
		data string
	}{{5, "12345"}, {7, "\xe8\x07"}} {
		if _, err := parseBinaryDateTime(c.num, []byte(c.data), time.UTC); err == nil ||
			err.Error() != "invalid DATETIME packet length "+map[uint64]string{5: "5", 7: "7"}[c.num] {
			t.Errorf("%d bytes: %v", c.num, err)
		}
	}

	format := []struct {
		time   bool
		src    string
		length uint8
		want   string
	}{
		{true, "\x01\x02\x00\x00\x00\x03\x04\x05", 8, "-51:04:05"},
		{true, "\x00\x05\x00\x00\x00\x03\x04\x05\x40\xe2\x01\x00", 12, "123:04:05.123"},
		{true, "", 10, "00:00:00.0"},
		{true, "", 9, "illegal TIME length 9"},
		{true, "123", 8, "invalid TIME packet length 3"},
		{false, "\xe8\x07\x01\x02", 19, "2024-01-02 00:00:00"},
		{false, string(full), 23, "2024-01-02 03:04:05.123"},
		{false, string(full), 10, "2024-01-02"},
		{false, "", 10, "0000-00-00"},
		{false, "", 20, "illegal DATETIME length 20"},
		{false, "", 9, "illegal DATE length 9"},
		{false, "12345", 10, "illegal DATE packet length 5"},
		{false, "12345", 19, "illegal DATETIME packet length 5"},
	}
	for _, c := range format {
		var got []byte
		var err error
		if c.time {
			got, err = formatBinaryTime([]byte(c.src), c.length)
		} else {
			got, err = formatBinaryDateTime([]byte(c.src), c.length)
		}
		if err != nil {
			got = []byte(err.Error())
		}
		if string(got) != c.want {
			t.Errorf("%q/%d: %q, want %q", c.src, c.length, got, c.want)
		}
	}
}

func TestAppendDateTime(t *testing.T) {
	cases := []struct {
		in   time.Time
		want string
	}{
		{time.Date(2024, 1, 2, 0, 0, 0, 0, time.UTC), "2024-01-02"},
		{time.Date(2024, 1, 2, 3, 4, 5, 120000000, time.UTC), "2024-01-02 03:04:05.12"},
		{time.Date(999, 12, 31, 23, 59, 59, 1, time.UTC), "0999-12-31 23:59:59.000000001"},
		{time.Date(10000, 1, 1, 0, 0, 0, 0, time.UTC), "year is not in the range [1, 9999]: 10000"},
		{time.Time{}.Add(-time.Hour), "year is not in the range [1, 9999]: 0"},
	}
	for _, c := range cases {
		b, err := appendDateTime(nil, c.in)
		if err != nil {
			b = []byte(err.Error())
		}
		if string(b) != c.want {
			t.Errorf("%v: %q, want %q", c.in, b, c.want)
		}
	}
}

func TestMapIsolationLevel(t *testing.T) {
	for level, want := range map[sql.IsolationLevel]string{
		sql.LevelReadUncommitted: "READ UNCOMMITTED", sql.LevelReadCommitted: "READ COMMITTED",
		sql.LevelRepeatableRead: "REPEATABLE READ", sql.LevelSerializable: "SERIALIZABLE",
		sql.LevelWriteCommitted: "mysql: unsupported isolation level: 3", sql.LevelSnapshot: "mysql: unsupported isolation level: 5",
		sql.LevelLinearizable: "mysql: unsupported isolation level: 7",
	} {
		got, err := mapIsolationLevel(driver.IsolationLevel(level))
		if err != nil {
			got = err.Error()
		}
		if got != want {
			t.Errorf("%v: %q, want %q", level, got, want)
		}
	}
}

func TestParseIntegers(t *testing.T) {
	for _, c := range []struct {
		in   string
		want int64
		err  bool
	}{{"0", 0, false}, {"-12", -12, false}, {"+7", 7, false}, {"4000000000", 4000000000, false},
		{"-9223372036854775808", -9223372036854775808, false}, {"9223372036854775808", 0, true},
		{"", 0, true}, {"-", 0, true}, {"1x", 0, true}} {
		got, err := parseInt([]byte(c.in))
		if (err != nil) != c.err || err == nil && got != c.want {
			t.Errorf("parseInt(%q) = %d, %v", c.in, got, err)
		}
	}
	if got, err := parseUint([]byte("18446744073709551615")); got != 18446744073709551615 || err != nil {
		t.Errorf("parseUint: %d, %v", got, err)
	}
	if _, err := parseUint([]byte("18446744073709551616")); err == nil {
		t.Error("parseUint accepted an overflow")
	}
}
