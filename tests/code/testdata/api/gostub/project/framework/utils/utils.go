// Package utils stands in for the framework's utils package: the shapes
// generated repositories and controllers call, without behaviour.
package utils

import "strings"

func SqlFilter(filter string, sqlx *strings.Builder, args *[]any, prefix string,
	tryParse func(key string, val string) (string, any, error)) error {
	return nil
}

func SqlOrderBy(orderBy string, sqlx *strings.Builder, prefix string,
	tryParseKey func(key string) (string, string, string, error)) error {
	return nil
}

func TryParse(val string, attributeType string) (any, error) { return val, nil }

// The parameter checks, by type name.
func Int(name string, v int) error         { return nil }
func Int32(name string, v int32) error     { return nil }
func Int64(name string, v int64) error     { return nil }
func Uint32(name string, v uint32) error   { return nil }
func Uint64(name string, v uint64) error   { return nil }
func Float64(name string, v float64) error { return nil }
func String(name string, v string) error   { return nil }
