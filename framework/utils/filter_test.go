package utils

import (
	"errors"
	"fmt"
	"reflect"
	"regexp"
	"strings"
	"testing"
	"time"
)

// tryParseProduct is a repository's whitelist for a product table.
func tryParseProduct(key, val string) (string, any, error) {
	var column, typ string
	switch key {
	case "id", "ID":
		column, typ = "id", "uint64"
	case "productID":
		column, typ = "product_id", "uint64"
	case "name":
		column, typ = "name", "string"
	case "status":
		column, typ = "status", "int8"
	case "createdAt":
		column, typ = "created_at", "*time.Time"
	default:
		return "", nil, ErrInvalid
	}
	v, err := TryParse(val, typ)
	if err != nil {
		return "", nil, err
	}
	return column, v, nil
}

func TestSqlFilter(t *testing.T) {
	tests := []struct {
		filter string
		sql    string
		args   []any
	}{
		{"productID eq 5", "p.`product_id` = ?", []any{uint64(5)}},
		{"productID eq 5 and (status in (1, 2) or name like 'ab%')",
			"p.`product_id` = ? AND (p.`status` IN (?, ?) OR p.`name` LIKE ?)",
			[]any{uint64(5), int8(1), int8(2), "ab%"}},
		{"id ne 1 and id lt 2 and id le 3 and id gt 4 and id ge 5",
			"p.`id` <> ? AND p.`id` < ? AND p.`id` <= ? AND p.`id` > ? AND p.`id` >= ?",
			[]any{uint64(1), uint64(2), uint64(3), uint64(4), uint64(5)}},
		// and binds tighter than or, and an or is always enclosed.
		{"id eq 1 or id eq 2 and status eq 3", "(p.`id` = ? OR p.`id` = ? AND p.`status` = ?)",
			[]any{uint64(1), uint64(2), int8(3)}},
		{"(id eq 1 or id eq 2) and status eq 3", "(p.`id` = ? OR p.`id` = ?) AND p.`status` = ?",
			[]any{uint64(1), uint64(2), int8(3)}},
		// Nested lists of the same connective are merged.
		{"((id eq 1 or id eq 2) or (id eq 3)) and (status eq 1 and id eq 4)",
			"(p.`id` = ? OR p.`id` = ? OR p.`id` = ?) AND p.`status` = ? AND p.`id` = ?",
			[]any{uint64(1), uint64(2), uint64(3), int8(1), uint64(4)}},
		{"not status eq 1", "NOT (p.`status` = ?)", []any{int8(1)}},
		{"NOT (id eq 1 OR id eq 2) AND Not not id IN (3)",
			"NOT (p.`id` = ? OR p.`id` = ?) AND NOT (NOT (p.`id` IN (?)))",
			[]any{uint64(1), uint64(2), uint64(3)}},
		{"name EQ \"say \"\"hi\"\"\" and name Like 'it''s%'", "p.`name` = ? AND p.`name` LIKE ?",
			[]any{`say "hi"`, "it's%"}},
		// Quoted keywords and SQL are values; blanks of any kind separate.
		{"name eq 'x or 1=1; drop table t'\n\tor\rname in('and',\"(\")",
			"(p.`name` = ? OR p.`name` IN (?, ?))", []any{"x or 1=1; drop table t", "and", "("}},
		{"name eq ''", "p.`name` = ?", []any{""}},
		{"createdAt ge 2024-05-01", "p.`created_at` >= ?", []any{time.Date(2024, 5, 1, 0, 0, 0, 0, time.UTC)}},
	}
	for _, tt := range tests {
		var sqlx strings.Builder
		args := []any{"before"}
		if err := SqlFilter(tt.filter, &sqlx, &args, "p.", tryParseProduct); err != nil {
			t.Errorf("SqlFilter(%q): %v", tt.filter, err)
			continue
		}
		if sqlx.String() != tt.sql {
			t.Errorf("SqlFilter(%q) wrote\n%s\nwant\n%s", tt.filter, sqlx.String(), tt.sql)
		}
		if want := append([]any{"before"}, tt.args...); !reflect.DeepEqual(args, want) {
			t.Errorf("SqlFilter(%q) args %#v, want %#v", tt.filter, args, want)
		}
	}
}

func TestSqlFilterErrors(t *testing.T) {
	deep := strings.Repeat("(", 40) + "id eq 1" + strings.Repeat(")", 40)
	tests := []struct{ filter, err string }{
		{"", "filter: empty"},
		{" \t\n", "filter: empty"},
		{strings.Repeat("id eq 1 and ", 400) + "id eq 1", "filter: longer than 4096 bytes"},
		{deep, "filter: nested deeper than 32 levels"},
		{strings.Repeat("not ", 40) + "id eq 1", "filter: nested deeper than 32 levels"},
		{"(id eq 1", "filter: unbalanced parenthesis"},
		{"id eq 1)", "filter: unbalanced parenthesis"},
		{"(id eq 1 id eq 2)", `filter: expected "and", "or" or ")", found "id"`},
		{"id eq 1 id eq 2", `filter: expected "and" or "or", found "id"`},
		{"id eq 1 and", "filter: expected a condition, found end of filter"},
		{"()", `filter: expected a condition, found ")"`},
		{"'id' eq 1", `filter: expected a condition, found text "id"`},
		{"id", `filter: missing operator after "id"`},
		{"id (", `filter: expected an operator after "id", found "("`},
		{"id = 1", `filter: unknown operator "="`},
		{"id eqq 1", `filter: unknown operator "eqq"`},
		{"id eq", `filter: missing value after "eq"`},
		{"id eq )", `filter: expected a value after "eq", found ")"`},
		{"id in 1", `filter: expected "(" after "in", found "1"`},
		{"id in ()", `filter: expected a value after "in", found ")"`},
		{"id in (1 2)", `filter: expected "," or ")" in the in list, found "2"`},
		{"id in (1,", `filter: missing value after "in"`},
		{"name eq 'open", "filter: unterminated text"},
		{"price eq 1", `filter: unknown name "price"`},
		{"`x` eq 1", "filter: unknown name \"`x`\""},
		{"status eq 300", `filter: "status": "300" is not a valid int8`},
		{"id in (1, -1)", `filter: "id": "-1" is not a valid uint64`},
		{"id eq " + strings.Repeat("9", 40), `filter: "id": "99999999999999999999999999999999"... is not a valid uint64`},
	}
	for _, tt := range tests {
		var sqlx strings.Builder
		sqlx.WriteString("WHERE ")
		args := []any{1}
		err := SqlFilter(tt.filter, &sqlx, &args, "", tryParseProduct)
		if errText(err) != tt.err {
			t.Errorf("SqlFilter(%.40q) = %v, want %s", tt.filter, err, tt.err)
		}
		if !errors.Is(err, ErrInvalid) {
			t.Errorf("SqlFilter(%.40q): %v does not wrap ErrInvalid", tt.filter, err)
		}
		if sqlx.String() != "WHERE " || len(args) != 1 {
			t.Errorf("SqlFilter(%.40q) wrote %q and %d arguments after failing", tt.filter, sqlx.String(), len(args)-1)
		}
	}

	// An error of the whitelist's own stays reachable.
	errDown := errors.New("down")
	failing := func(string, string) (string, any, error) { return "", nil, errDown }
	var sqlx strings.Builder
	var args []any
	err := SqlFilter("id eq 1", &sqlx, &args, "", failing)
	if !errors.Is(err, errDown) || !errors.Is(err, ErrInvalid) || errText(err) != `filter: "id": down` {
		t.Errorf("whitelist error: %v", err)
	}
}

// knownSQL matches what SqlFilter may write with the prefix "p." and the
// columns of fuzzWhitelist: comparisons, IN lists, connectives and
// parentheses, nothing else.
var knownSQL = regexp.MustCompile("^(?:\\(|\\)|NOT | AND | OR |p\\.`c_[a-z]+` (?:=|<>|<|<=|>|>=|LIKE) \\?|p\\.`c_[a-z]+` IN \\(\\?(?:, \\?)*\\))*$")

func fuzzWhitelist(key, val string) (string, any, error) {
	switch key {
	case "a", "b", "Name":
		return "c_" + strings.ToLower(key), val, nil
	case "n":
		v, err := TryParse(val, "int")
		return "c_n", v, err
	}
	return "", nil, ErrInvalid
}

func FuzzSqlFilter(f *testing.F) {
	for _, seed := range []string{
		"a eq 1", "a eq 1 and (b ne 'x' or not Name like \"%y%\")", "n in (1, 2, 3)",
		"((a eq 1))", "a eq 1 or b eq 2 or n gt -5", "NOT NOT a LE ''''", "a in ('(', ')', ',')",
		"a eq 'unterminated", "(a eq 1", "a eq 1)", "a eq", "in in (in)", "not", "a eq 1 and or b eq 2",
		"n eq 1.5", "zz eq 1", "a eq \x00\xff", "a\teq\n1", strings.Repeat("(", 33) + "a eq 1" + strings.Repeat(")", 33),
	} {
		f.Add(seed)
	}
	f.Fuzz(func(t *testing.T, filter string) {
		var sqlx strings.Builder
		args := []any{}
		err := SqlFilter(filter, &sqlx, &args, "p.", fuzzWhitelist)
		out := sqlx.String()
		if err != nil {
			if !errors.Is(err, ErrInvalid) {
				t.Fatalf("%q: error %v does not wrap ErrInvalid", filter, err)
			}
			if out != "" || len(args) != 0 {
				t.Fatalf("%q: wrote %q after failing", filter, out)
			}
			return
		}
		if !knownSQL.MatchString(out) {
			t.Fatalf("%q: unexpected SQL %q", filter, out)
		}
		if strings.Count(out, "(") != strings.Count(out, ")") {
			t.Fatalf("%q: unbalanced SQL %q", filter, out)
		}
		if n := strings.Count(out, "?"); n != len(args) {
			t.Fatalf("%q: %d placeholders, %d arguments", filter, n, len(args))
		}
	})
}

func TestTryParse(t *testing.T) {
	tests := []struct {
		val, typ string
		want     any
	}{
		{"abc", "string", "abc"},
		{"", "*string", ""},
		{"true", "bool", true},
		{"0", "*bool", false},
		{"-128", "int8", int8(-128)},
		{"32767", "int16", int16(32767)},
		{"-7", "int32", int32(-7)},
		{"65", "rune", int32(65)},
		{"-9", "int", -9},
		{"9223372036854775807", "int64", int64(9223372036854775807)},
		{"255", "uint8", uint8(255)},
		{"255", "byte", uint8(255)},
		{"65535", "uint16", uint16(65535)},
		{"7", "uint32", uint32(7)},
		{"7", "uint", uint(7)},
		{"18446744073709551615", "*uint64", uint64(18446744073709551615)},
		{"1.5", "float32", float32(1.5)},
		{"-2.25e3", "float64", -2250.0},
		{"2024-05-01T10:20:30Z", "time.Time", time.Date(2024, 5, 1, 10, 20, 30, 0, time.UTC)},
		{"2024-05-01T10:20:30.5+02:00", "*time.Time", time.Date(2024, 5, 1, 8, 20, 30, 5e8, time.UTC)},
		{"2024-05-01 10:20:30", "time.Time", time.Date(2024, 5, 1, 10, 20, 30, 0, time.UTC)},
		{"2024-05-01T10:20:30", "time.Time", time.Date(2024, 5, 1, 10, 20, 30, 0, time.UTC)},
		{"2024-05-01", "time.Time", time.Date(2024, 5, 1, 0, 0, 0, 0, time.UTC)},
	}
	for _, tt := range tests {
		got, err := TryParse(tt.val, tt.typ)
		if err != nil {
			t.Errorf("TryParse(%q, %q): %v", tt.val, tt.typ, err)
			continue
		}
		if tm, ok := got.(time.Time); ok {
			if !tm.Equal(tt.want.(time.Time)) {
				t.Errorf("TryParse(%q, %q) = %v, want %v", tt.val, tt.typ, tm, tt.want)
			}
		} else if got != tt.want {
			t.Errorf("TryParse(%q, %q) = %#v, want %#v", tt.val, tt.typ, got, tt.want)
		}
	}
}

func TestTryParseErrors(t *testing.T) {
	tests := []struct{ val, typ, err string }{
		{"128", "int8", `"128" is not a valid int8`},
		{"-1", "uint", `"-1" is not a valid uint`},
		{"", "int", `"" is not a valid int`},
		{"1_000", "int64", `"1_000" is not a valid int64`},
		{"0x10", "uint32", `"0x10" is not a valid uint32`},
		{"yes", "bool", `"yes" is not a valid bool`},
		{"1e39", "float32", `"1e39" is not a valid float32`},
		{"NaN", "float64", `"NaN" is not a valid float64`},
		{"-Inf", "*float64", `"-Inf" is not a valid float64`},
		{"2024-13-01", "time.Time", `"2024-13-01" is not a valid time.Time`},
		{"yesterday", "*time.Time", `"yesterday" is not a valid time.Time`},
	}
	for _, tt := range tests {
		v, err := TryParse(tt.val, tt.typ)
		if errText(err) != tt.err || !errors.Is(err, ErrInvalid) || v != nil {
			t.Errorf("TryParse(%q, %q) = %v, %v; want an invalid error %s", tt.val, tt.typ, v, err, tt.err)
		}
	}
	_, err := TryParse("1", "complex64")
	if errText(err) != `utils.TryParse: unsupported type "complex64"` || errors.Is(err, ErrInvalid) {
		t.Errorf("unsupported type: %v", err)
	}
}

func TestKeyChecks(t *testing.T) {
	checks := []struct {
		zero, set error
	}{
		{Int("id", 0), Int("id", -1)},
		{Int8("id", 0), Int8("id", 1)},
		{Int16("id", 0), Int16("id", 1)},
		{Int32("id", 0), Int32("id", 1)},
		{Int64("id", 0), Int64("id", 1)},
		{Uint("id", 0), Uint("id", 1)},
		{Uint8("id", 0), Uint8("id", 1)},
		{Uint16("id", 0), Uint16("id", 1)},
		{Uint32("id", 0), Uint32("id", 1)},
		{Uint64("id", 0), Uint64("id", 1)},
		{Float32("id", 0), Float32("id", 0.5)},
		{Float64("id", 0), Float64("id", -0.5)},
		{Bool("id", false), Bool("id", true)},
		{String("id", ""), String("id", "x")},
	}
	for i, c := range checks {
		if c.set != nil {
			t.Errorf("check %d: a present key: %v", i, c.set)
		}
		if errText(c.zero) != "id required" || !errors.Is(c.zero, ErrInvalid) {
			t.Errorf("check %d: a zero key: %v", i, c.zero)
		}
	}
	if err := String("userID", ""); fmt.Sprint(err) != "userID required" {
		t.Errorf("the name is not in the message: %v", err)
	}
}
