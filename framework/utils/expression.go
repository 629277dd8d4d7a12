package utils

import (
	"bufio"
	"strings"
)

// Where walks a condition of the form
//
//	Status = ? and (Name = ? or Email = 'x y')
//
// calling fn for each comparison with the name, the operator and the
// compared token, and for each connective (and, or, not in any case) and
// parenthesis with that token and two empty strings. The operators are =,
// <, >, <=, >= and <>, separated from their operands by blanks; a
// comparison with any other operator is dropped and its left side taken as
// the name of the next one.
func Where(expression string, fn func(name, op, value string)) {
	tokens := whereParse(expression)
	previous := ""
	for i := 0; i < len(tokens); i++ {
		token := tokens[i]
		switch asciiLower(token) {
		case "(", ")":
			fn(token, "", "")
		case "=", "<", ">", "<=", ">=", "<>":
			value := ""
			if i+1 < len(tokens) {
				value = tokens[i+1]
			}
			fn(previous, token, value)
			i++
		case "and", "or", "not":
			fn(token, "", "")
		default:
			previous = token
		}
	}
}

// whereParse splits a condition into tokens: blanks separate, parentheses
// stand alone, and single or double quotes group text and are dropped.
func whereParse(expression string) []string {
	var tokens []string
	start := 0
	inSingle, inDouble := false, false
	pending := func(end int) {
		if end > start {
			tokens = append(tokens, expression[start:end])
		}
	}
	for i := 0; i < len(expression); i++ {
		c := expression[i]
		quoted := inSingle || inDouble
		switch {
		case (c == ' ' || c == '\t') && !quoted:
			pending(i)
			start = i + 1
		case c == '"' && !inSingle:
			pending(i)
			inDouble = !inDouble
			start = i + 1
		case c == '\'' && !inDouble:
			pending(i)
			inSingle = !inSingle
			start = i + 1
		case (c == '(' || c == ')') && !quoted:
			pending(i)
			tokens = append(tokens, expression[i:i+1])
			start = i + 1
		}
	}
	pending(len(expression))
	return tokens
}

// SqlOrderBy writes an ordering such as "createdAt desc, id" to sqlx as SQL:
// each key as prefix`column`, with the column from tryParseKey (which
// returns the column name, the attribute name, the attribute's type text
// and an error), a direction after it, asc or desc in any letter case, as
// " ASC" or " DESC", and the commas between keys as ", ". The whole ordering
// is read before anything is written: one that is empty, names a key that
// tryParseKey refuses or is not keys with optional directions separated by
// commas is the error "invalid orderBy", which wraps ErrInvalid, and
// nothing is written then. (The generator's utils::SqlOrderBy is its twin;
// both read testdata/orderby.tsv.)
func SqlOrderBy(orderBy string, sqlx *strings.Builder, prefix string,
	tryParseKey func(key string) (string, string, string, error)) error {
	const (
		wantKey = iota
		afterKey
		afterDirection
	)
	var out strings.Builder
	state := wantKey
	for _, token := range orderByParse(orderBy) {
		switch {
		case state == wantKey && token != ",":
			column, _, _, err := tryParseKey(token)
			if err != nil {
				return errInvalidOrderBy
			}
			out.WriteString(prefix)
			out.WriteByte('`')
			out.WriteString(column)
			out.WriteByte('`')
			state = afterKey
		case state != wantKey && token == ",":
			out.WriteString(", ")
			state = wantKey
		case state == afterKey && strings.EqualFold(token, "asc"):
			out.WriteString(" ASC")
			state = afterDirection
		case state == afterKey && strings.EqualFold(token, "desc"):
			out.WriteString(" DESC")
			state = afterDirection
		default:
			return errInvalidOrderBy
		}
	}
	if state == wantKey { // empty, or a comma last
		return errInvalidOrderBy
	}
	sqlx.WriteString(out.String())
	return nil
}

var errInvalidOrderBy = &invalidError{msg: "invalid orderBy"}

// orderByParse splits an ordering into tokens: blanks separate and ","
// stands alone.
func orderByParse(orderBy string) []string {
	var tokens []string
	start := 0
	for i := 0; i < len(orderBy); i++ {
		if c := orderBy[i]; c == ' ' || c == '\t' || c == ',' {
			if i > start {
				tokens = append(tokens, orderBy[start:i])
			}
			if c == ',' {
				tokens = append(tokens, ",")
			}
			start = i + 1
		}
	}
	if start < len(orderBy) {
		tokens = append(tokens, orderBy[start:])
	}
	return tokens
}

// MySQLSplit is a bufio.SplitFunc that cuts SQL text into statements at
// each ";" outside quoted text and comments. The ";" is dropped; blanks
// and comments stay in the statements. At the end of the input the rest,
// possibly empty, is the last statement.
//
// A quote is escaped by an odd number of backslashes before it ('C:\\'
// closes its string). Comments are "# ..." and "-- ..." (the dashes
// followed by a blank or control character) to the end of the line, and
// "/* ... */", "/*! ... */" included: MySQL runs what that one holds, but
// like any comment it is kept whole in the statement, its semicolons
// included. A quote at the very start of the data toggles nothing.
func MySQLSplit(data []byte, atEOF bool) (advance int, token []byte, err error) {
	inSingle, inDouble := false, false
	for i := 0; i < len(data); i++ {
		c := data[i]
		switch {
		case c == '"' && i > 0 && !escaped(data, i):
			if !inSingle {
				inDouble = !inDouble
			}
		case c == '\'' && i > 0 && !escaped(data, i):
			if !inDouble {
				inSingle = !inSingle
			}
		case inSingle || inDouble:
		case c == ';':
			return i + 1, data[:i], nil
		default:
			end, ok := commentEnd(data, i)
			if !ok {
				// The comment runs past the data seen so far.
				if atEOF {
					return 0, data, bufio.ErrFinalToken
				}
				return 0, nil, nil
			}
			if end > i {
				i = end - 1
			}
		}
	}
	if atEOF {
		return 0, data, bufio.ErrFinalToken
	}
	return 0, nil, nil
}

// escaped reports whether the byte at i follows an odd run of backslashes.
func escaped(data []byte, i int) bool {
	n := 0
	for i > n && data[i-n-1] == '\\' {
		n++
	}
	return n%2 == 1
}

// commentEnd returns the position after the comment that starts at i, or i
// when none starts there; ok is false when the comment is not complete in
// data.
func commentEnd(data []byte, i int) (end int, ok bool) {
	rest := data[i:]
	lineComment := rest[0] == '#' ||
		len(rest) > 2 && rest[0] == '-' && rest[1] == '-' && rest[2] <= ' '
	if lineComment {
		for j := i; j < len(data); j++ {
			if data[j] == '\n' {
				return j + 1, true
			}
		}
		return 0, false
	}
	if len(rest) > 1 && rest[0] == '/' && rest[1] == '*' {
		for j := i + 2; j+1 < len(data); j++ {
			if data[j] == '*' && data[j+1] == '/' {
				return j + 2, true
			}
		}
		return 0, false
	}
	return i, true
}
