// Package utils holds the small helpers applications and generated code
// share: identifier name forms, validation, random strings, JSON files,
// single-file archives, condition and ordering expressions, and the filter
// and ordering language of list requests.
package utils
