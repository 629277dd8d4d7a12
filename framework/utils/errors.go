package utils

import (
	"errors"
	"fmt"
)

// ErrInvalid is the error of input that a request cannot be served with: a
// bad filter or ordering, a value of the wrong type, a missing key. The web
// package answers it with 400 and exports the same value as web.ErrInvalid.
var ErrInvalid = errors.New("invalid")

// An invalidError is an error of input a request cannot be served with:
// its text says what is wrong, and it matches ErrInvalid with errors.Is.
// When err is set, it is the cause and the text ends with it.
type invalidError struct {
	msg string
	err error
}

func (e *invalidError) Error() string {
	if e.err != nil {
		return e.msg + ": " + e.err.Error()
	}
	return e.msg
}

func (e *invalidError) Unwrap() error { return e.err }

func (e *invalidError) Is(target error) bool { return target == ErrInvalid }

func invalidf(format string, args ...any) error {
	return &invalidError{msg: fmt.Sprintf(format, args...)}
}
