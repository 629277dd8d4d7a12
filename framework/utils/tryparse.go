package utils

import (
	"fmt"
	"math"
	"strconv"
	"strings"
	"time"
	"unicode/utf8"
)

// timeLayouts are the texts TryParse reads as a time.Time; a time without
// a zone is UTC.
var timeLayouts = []string{
	time.RFC3339Nano,
	"2006-01-02T15:04:05.999999999",
	"2006-01-02 15:04:05.999999999Z07:00",
	"2006-01-02 15:04:05.999999999",
	"2006-01-02",
}

// TryParse converts the text val of a filter to the Go type named by
// attributeType, the type of an attribute as a generated repository prints
// it: "string", "bool", "int", "int8" to "int64", "uint", "uint8" to
// "uint64", "byte", "rune", "float32", "float64" or "time.Time", each also
// with a leading "*" (the value is then of the type pointed to). Integers
// are decimal; booleans are 1, t, T, TRUE, true, True and their false
// counterparts; times are RFC 3339 ("2024-05-01T10:00:00Z"), the same with
// a space or without a zone, or a date ("2024-05-01").
//
// Text that is not a value of the type is an error that wraps ErrInvalid
// and names the type; a type outside the list is an error of its own.
func TryParse(val string, attributeType string) (any, error) {
	typ := strings.TrimPrefix(attributeType, "*")
	var v any
	var err error
	switch typ {
	case "string":
		return val, nil
	case "bool":
		v, err = strconv.ParseBool(val)
	case "int":
		v, err = parseInt(val, strconv.IntSize, func(i int64) any { return int(i) })
	case "int8":
		v, err = parseInt(val, 8, func(i int64) any { return int8(i) })
	case "int16":
		v, err = parseInt(val, 16, func(i int64) any { return int16(i) })
	case "int32", "rune":
		v, err = parseInt(val, 32, func(i int64) any { return int32(i) })
	case "int64":
		v, err = parseInt(val, 64, func(i int64) any { return i })
	case "uint":
		v, err = parseUint(val, strconv.IntSize, func(u uint64) any { return uint(u) })
	case "uint8", "byte":
		v, err = parseUint(val, 8, func(u uint64) any { return uint8(u) })
	case "uint16":
		v, err = parseUint(val, 16, func(u uint64) any { return uint16(u) })
	case "uint32":
		v, err = parseUint(val, 32, func(u uint64) any { return uint32(u) })
	case "uint64":
		v, err = parseUint(val, 64, func(u uint64) any { return u })
	case "float32":
		var f float64
		f, err = parseFloat(val, 32)
		v = float32(f)
	case "float64":
		v, err = parseFloat(val, 64)
	case "time.Time":
		v, err = parseTime(val)
	default:
		return nil, fmt.Errorf("utils.TryParse: unsupported type %q", attributeType)
	}
	if err != nil {
		return nil, invalidf("%s is not a valid %s", quoteToken(val), typ)
	}
	return v, nil
}

func parseInt(val string, bits int, conv func(int64) any) (any, error) {
	i, err := strconv.ParseInt(val, 10, bits)
	if err != nil {
		return nil, err
	}
	return conv(i), nil
}

func parseUint(val string, bits int, conv func(uint64) any) (any, error) {
	u, err := strconv.ParseUint(val, 10, bits)
	if err != nil {
		return nil, err
	}
	return conv(u), nil
}

// parseFloat reads a finite number; a database column holds no NaN or
// infinity.
func parseFloat(val string, bits int) (float64, error) {
	f, err := strconv.ParseFloat(val, bits)
	if err == nil && (math.IsNaN(f) || math.IsInf(f, 0)) {
		err = strconv.ErrSyntax
	}
	return f, err
}

func parseTime(val string) (t time.Time, err error) {
	for _, layout := range timeLayouts {
		if t, err = time.Parse(layout, val); err == nil {
			return t, nil
		}
	}
	return t, err
}

// quoteToken returns s in double quotes, cut to a length fit for a short
// message.
func quoteToken(s string) string {
	const max = 32
	if len(s) <= max {
		return strconv.Quote(s)
	}
	cut := max
	for cut > 0 && !utf8.RuneStart(s[cut]) {
		cut--
	}
	return strconv.Quote(s[:cut]) + "..."
}
