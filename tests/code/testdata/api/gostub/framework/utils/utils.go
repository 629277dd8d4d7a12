// Package utils stands in for the framework's utils package: the shapes
// generated repositories call, without behaviour.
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
