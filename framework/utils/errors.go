package utils

import "errors"

// ErrInvalid is the error of input that a request cannot be served with: a
// bad filter or ordering, a value of the wrong type, a missing key. The web
// package answers it with 400 and exports the same value as web.ErrInvalid.
var ErrInvalid = errors.New("invalid")
