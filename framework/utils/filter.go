package utils

import (
	"fmt"
	"strings"
)

// Limits of a filter; beyond them it is rejected rather than parsed.
const (
	maxFilterLen   = 4096
	maxFilterDepth = 32
)

// filterOps maps the comparison keywords to SQL.
var filterOps = map[string]string{
	"eq": "=", "ne": "<>", "lt": "<", "le": "<=", "gt": ">", "ge": ">=",
	"like": "LIKE", "in": "IN",
}

// SqlFilter writes the condition of a list request's filter to sqlx and
// appends its values to args. The filter language:
//
//	filter     = or
//	or         = and { "or" and }
//	and        = unary { "and" unary }
//	unary      = "not" unary | "(" or ")" | comparison
//	comparison = name op value | name "in" "(" value { "," value } ")"
//	op         = "eq" | "ne" | "lt" | "le" | "gt" | "ge" | "like"
//
// Keywords are matched in any letter case. A name is a bare word; a value
// is a bare word or text in single or double quotes, in which a doubled
// quote stands for one. Bare words end at blanks, parentheses, commas and
// quotes. For example:
//
//	productID eq 5 and (status in (1, 2) or name like 'ab%')
//
// writes, with the prefix "p.",
//
//	p.`product_id` = ? AND (p.`status` IN (?, ?) OR p.`name` LIKE ?)
//
// Every name and value goes through tryParse, which returns the column of a
// known name and the value converted to the column's type, or an error. So
// names reach the SQL text only as columns that tryParse returns, and values
// only as "?" arguments. An "or" is always written in parentheses, so the
// condition can follow "AND" in a larger one.
//
// A filter that is empty, longer than 4096 bytes, nested deeper than 32
// levels or not of the grammar, a name that tryParse does not know (it
// returns ErrInvalid) and a value it cannot convert are errors that wrap
// ErrInvalid; nothing is written then.
func SqlFilter(filter string, sqlx *strings.Builder, args *[]any, prefix string,
	tryParse func(key, val string) (string, any, error)) error {
	if len(filter) > maxFilterLen {
		return filterErrorf("longer than %d bytes", maxFilterLen)
	}
	tokens, err := lexFilter(filter)
	if err != nil {
		return err
	}
	if len(tokens) == 0 {
		return filterErrorf("empty")
	}
	p := &filterParser{tokens: tokens, tryParse: tryParse}
	n, err := p.parseOr()
	if err != nil {
		return err
	}
	if t := p.next(); t.kind != tokEnd {
		if t.kind == tokRParen {
			return filterErrorf("unbalanced parenthesis")
		}
		return filterErrorf("expected \"and\" or \"or\", found %s", t)
	}
	n.write(sqlx, args, prefix)
	return nil
}

func filterErrorf(format string, args ...any) error {
	return invalidf("filter: "+format, args...)
}

type tokenKind int

const (
	tokEnd tokenKind = iota
	tokWord
	tokString
	tokLParen
	tokRParen
	tokComma
)

type filterToken struct {
	kind tokenKind
	text string
}

// String describes the token for an error message.
func (t filterToken) String() string {
	switch t.kind {
	case tokEnd:
		return "end of filter"
	case tokString:
		return "text " + quoteToken(t.text)
	default:
		return quoteToken(t.text)
	}
}

// keyword reports whether t is the bare word kw in any letter case.
func (t filterToken) keyword(kw string) bool {
	return t.kind == tokWord && asciiLower(t.text) == kw
}

func isFilterSpace(c byte) bool {
	return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'
}

func lexFilter(s string) ([]filterToken, error) {
	var tokens []filterToken
	for i := 0; i < len(s); {
		switch c := s[i]; {
		case isFilterSpace(c):
			i++
		case c == '(':
			tokens = append(tokens, filterToken{tokLParen, "("})
			i++
		case c == ')':
			tokens = append(tokens, filterToken{tokRParen, ")"})
			i++
		case c == ',':
			tokens = append(tokens, filterToken{tokComma, ","})
			i++
		case c == '\'' || c == '"':
			var text strings.Builder
			j := i + 1
			for ; j < len(s); j++ {
				if s[j] == c {
					if j+1 < len(s) && s[j+1] == c {
						j++
					} else {
						break
					}
				}
				text.WriteByte(s[j])
			}
			if j == len(s) {
				return nil, filterErrorf("unterminated text")
			}
			tokens = append(tokens, filterToken{tokString, text.String()})
			i = j + 1
		default:
			j := i
			for j < len(s) && !isFilterSpace(s[j]) && !strings.ContainsRune("(),'\"", rune(s[j])) {
				j++
			}
			tokens = append(tokens, filterToken{tokWord, s[i:j]})
			i = j
		}
	}
	return tokens, nil
}

// A filterNode is a condition: a connective ("AND", "OR", "NOT") over its
// operands, or a comparison of a column by an SQL operator with values.
type filterNode struct {
	op     string
	kids   []*filterNode
	column string
	values []any
}

func (n *filterNode) write(sqlx *strings.Builder, args *[]any, prefix string) {
	switch n.op {
	case "AND", "OR":
		if n.op == "OR" {
			sqlx.WriteByte('(')
		}
		for i, k := range n.kids {
			if i > 0 {
				sqlx.WriteString(" " + n.op + " ")
			}
			k.write(sqlx, args, prefix)
		}
		if n.op == "OR" {
			sqlx.WriteByte(')')
		}
	case "NOT":
		sqlx.WriteString("NOT ")
		if k := n.kids[0]; k.op == "OR" {
			k.write(sqlx, args, prefix)
		} else {
			sqlx.WriteByte('(')
			k.write(sqlx, args, prefix)
			sqlx.WriteByte(')')
		}
	case "IN":
		fmt.Fprintf(sqlx, "%s`%s` IN (?", prefix, n.column)
		sqlx.WriteString(strings.Repeat(", ?", len(n.values)-1))
		sqlx.WriteByte(')')
		*args = append(*args, n.values...)
	default:
		fmt.Fprintf(sqlx, "%s`%s` %s ?", prefix, n.column, n.op)
		*args = append(*args, n.values...)
	}
}

type filterParser struct {
	tokens   []filterToken
	pos      int
	depth    int
	tryParse func(key, val string) (string, any, error)
}

func (p *filterParser) next() filterToken {
	if p.pos == len(p.tokens) {
		return filterToken{kind: tokEnd}
	}
	t := p.tokens[p.pos]
	p.pos++
	return t
}

func (p *filterParser) peek() filterToken {
	if p.pos == len(p.tokens) {
		return filterToken{kind: tokEnd}
	}
	return p.tokens[p.pos]
}

func (p *filterParser) parseOr() (*filterNode, error) {
	return p.parseList("OR", "or", p.parseAnd)
}

func (p *filterParser) parseAnd() (*filterNode, error) {
	return p.parseList("AND", "and", p.parseUnary)
}

// parseList parses operands joined by the keyword kw into one node, with
// operands that are themselves op lists merged into it.
func (p *filterParser) parseList(op, kw string, operand func() (*filterNode, error)) (*filterNode, error) {
	var kids []*filterNode
	for {
		n, err := operand()
		if err != nil {
			return nil, err
		}
		if n.op == op {
			kids = append(kids, n.kids...)
		} else {
			kids = append(kids, n)
		}
		if !p.peek().keyword(kw) {
			break
		}
		p.next()
	}
	if len(kids) == 1 {
		return kids[0], nil
	}
	return &filterNode{op: op, kids: kids}, nil
}

func (p *filterParser) parseUnary() (*filterNode, error) {
	p.depth++
	defer func() { p.depth-- }()
	if p.depth > maxFilterDepth {
		return nil, filterErrorf("nested deeper than %d levels", maxFilterDepth)
	}
	t := p.next()
	switch {
	case t.kind == tokLParen:
		n, err := p.parseOr()
		if err != nil {
			return nil, err
		}
		switch t := p.next(); t.kind {
		case tokRParen:
			return n, nil
		case tokEnd:
			return nil, filterErrorf("unbalanced parenthesis")
		default:
			return nil, filterErrorf("expected \"and\", \"or\" or \")\", found %s", t)
		}
	case t.keyword("not"):
		n, err := p.parseUnary()
		if err != nil {
			return nil, err
		}
		return &filterNode{op: "NOT", kids: []*filterNode{n}}, nil
	case t.kind == tokWord:
		return p.parseComparison(t.text)
	default:
		return nil, filterErrorf("expected a condition, found %s", t)
	}
}

func (p *filterParser) parseComparison(name string) (*filterNode, error) {
	t := p.next()
	if t.kind == tokEnd {
		return nil, filterErrorf("missing operator after %s", quoteToken(name))
	}
	if t.kind != tokWord {
		return nil, filterErrorf("expected an operator after %s, found %s", quoteToken(name), t)
	}
	kw := asciiLower(t.text)
	op, ok := filterOps[kw]
	if !ok {
		return nil, filterErrorf("unknown operator %s", quoteToken(t.text))
	}
	var texts []string
	if op == "IN" {
		if t := p.next(); t.kind != tokLParen {
			return nil, filterErrorf("expected \"(\" after \"in\", found %s", t)
		}
		for {
			val, err := p.parseValue(kw)
			if err != nil {
				return nil, err
			}
			texts = append(texts, val)
			t := p.next()
			if t.kind == tokRParen {
				break
			}
			if t.kind != tokComma {
				return nil, filterErrorf("expected \",\" or \")\" in the in list, found %s", t)
			}
		}
	} else {
		val, err := p.parseValue(kw)
		if err != nil {
			return nil, err
		}
		texts = append(texts, val)
	}

	n := &filterNode{op: op}
	for _, text := range texts {
		column, v, err := p.tryParse(name, text)
		if err == ErrInvalid {
			return nil, filterErrorf("unknown name %s", quoteToken(name))
		}
		if err != nil {
			return nil, &invalidError{msg: "filter: " + quoteToken(name), err: err}
		}
		n.column = column
		n.values = append(n.values, v)
	}
	return n, nil
}

func (p *filterParser) parseValue(op string) (string, error) {
	switch t := p.next(); t.kind {
	case tokWord, tokString:
		return t.text, nil
	case tokEnd:
		return "", filterErrorf("missing value after %q", op)
	default:
		return "", filterErrorf("expected a value after %q, found %s", op, t)
	}
}
