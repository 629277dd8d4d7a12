package web

import (
	"errors"
	"fmt"
	"reflect"
	"strconv"
)

// TryParse parses text into the value target points to: a boolean, an
// integer or floating-point number that fits the target's size, or text.
// A target that points to a pointer gets a value made for it when it is
// nil. Empty text leaves the target alone and is no error. Text that is no
// value of the target's type is a client error (ErrInvalid); a target that
// cannot take a value is the caller's fault, an error of its own.
func TryParse(text string, target any) error {
	if text == "" {
		return nil
	}
	if target == nil {
		return errors.New("TryParse(nil)")
	}
	rv := reflect.ValueOf(target)
	if rv.Kind() != reflect.Pointer {
		return errors.New("TryParse(non-pointer " + rv.Type().String() + ")")
	}
	if rv.IsNil() {
		return errors.New("TryParse(nil)")
	}
	v := rv.Elem()
	if !v.CanSet() {
		return errors.New("TryParse(can not set value to v)")
	}
	for v.Kind() == reflect.Pointer {
		if v.IsNil() {
			v.Set(reflect.New(v.Type().Elem()))
		}
		v = v.Elem()
	}
	return tryParse(text, v)
}

func tryParse(text string, rv reflect.Value) error {
	if !rv.IsValid() {
		return errors.New("tryParse(rv invalid)")
	}
	if !rv.CanSet() {
		return errors.New("tryParse(can not set value to rv)")
	}
	switch rv.Kind() {
	case reflect.Bool:
		b, err := strconv.ParseBool(text)
		if err != nil {
			return Invalid(err.Error())
		}
		rv.SetBool(b)
	case reflect.Int, reflect.Int8, reflect.Int16, reflect.Int32, reflect.Int64:
		n, err := strconv.ParseInt(text, 10, 64)
		if err != nil {
			return Invalid(err.Error())
		}
		if rv.OverflowInt(n) {
			return Invalid("tryParse(reflect.Value.OverflowInt)")
		}
		rv.SetInt(n)
	case reflect.Uint, reflect.Uint8, reflect.Uint16, reflect.Uint32, reflect.Uint64, reflect.Uintptr:
		n, err := strconv.ParseUint(text, 10, 64)
		if err != nil {
			return Invalid(err.Error())
		}
		if rv.OverflowUint(n) {
			return Invalid("tryParse(reflect.Value.OverflowUint)")
		}
		rv.SetUint(n)
	case reflect.Float32, reflect.Float64:
		f, err := strconv.ParseFloat(text, rv.Type().Bits())
		if err != nil {
			return Invalid(err.Error())
		}
		if rv.OverflowFloat(f) {
			return Invalid("tryParse(reflect.Value.OverflowFloat)")
		}
		rv.SetFloat(f)
	case reflect.String:
		rv.SetString(text)
	default:
		return fmt.Errorf("tryParse(unsupported type '%s')", rv.Type())
	}
	return nil
}
