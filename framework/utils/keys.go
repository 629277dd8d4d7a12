package utils

// The key checks: a controller calls the one of a key's type with the
// key's parameter name and value, and returns its error. A key is present
// when it is not the zero value of its type; a missing key is an error
// "<name> required" that wraps ErrInvalid.

// Int checks that the key name has a value.
func Int(name string, v int) error { return required(name, v) }

// Int8 checks that the key name has a value.
func Int8(name string, v int8) error { return required(name, v) }

// Int16 checks that the key name has a value.
func Int16(name string, v int16) error { return required(name, v) }

// Int32 checks that the key name has a value.
func Int32(name string, v int32) error { return required(name, v) }

// Int64 checks that the key name has a value.
func Int64(name string, v int64) error { return required(name, v) }

// Uint checks that the key name has a value.
func Uint(name string, v uint) error { return required(name, v) }

// Uint8 checks that the key name has a value.
func Uint8(name string, v uint8) error { return required(name, v) }

// Uint16 checks that the key name has a value.
func Uint16(name string, v uint16) error { return required(name, v) }

// Uint32 checks that the key name has a value.
func Uint32(name string, v uint32) error { return required(name, v) }

// Uint64 checks that the key name has a value.
func Uint64(name string, v uint64) error { return required(name, v) }

// Float32 checks that the key name has a value.
func Float32(name string, v float32) error { return required(name, v) }

// Float64 checks that the key name has a value.
func Float64(name string, v float64) error { return required(name, v) }

// Bool checks that the key name has a value; false counts as missing.
func Bool(name string, v bool) error { return required(name, v) }

// String checks that the key name has a value; "" counts as missing.
func String(name string, v string) error { return required(name, v) }

func required[T comparable](name string, v T) error {
	var zero T
	if v == zero {
		return invalidf("%s required", name)
	}
	return nil
}
