package web

import "strconv"

// The typed getters parse the text of Param, Query or Form as a decimal
// integer or a floating-point number of their type's size, or as a boolean
// ("1", "t", "T", "TRUE", "true", "True" and their false forms). A missing
// value is the empty text and fails; on failure the value is zero and the
// error, a client error (ErrInvalid), reads as strconv's.

func parseSigned[T int | int8 | int16 | int32 | int64](s string, bits int) (T, error) {
	v, err := strconv.ParseInt(s, 10, bits)
	if err != nil {
		return 0, Invalid(err.Error())
	}
	return T(v), nil
}

func parseUnsigned[T uint | uint8 | uint16 | uint32 | uint64](s string, bits int) (T, error) {
	v, err := strconv.ParseUint(s, 10, bits)
	if err != nil {
		return 0, Invalid(err.Error())
	}
	return T(v), nil
}

func parseFloat[T float32 | float64](s string, bits int) (T, error) {
	v, err := strconv.ParseFloat(s, bits)
	if err != nil {
		return 0, Invalid(err.Error())
	}
	return T(v), nil
}

func parseBool(s string, _ int) (bool, error) {
	v, err := strconv.ParseBool(s)
	if err != nil {
		return false, Invalid(err.Error())
	}
	return v, nil
}

// ParamInt returns the path parameter name as int.
func (c *Ctx) ParamInt(name string) (int, error) { return parseSigned[int](c.Param(name), 0) }

// ParamUint returns the path parameter name as uint.
func (c *Ctx) ParamUint(name string) (uint, error) { return parseUnsigned[uint](c.Param(name), 0) }

// ParamInt8 returns the path parameter name as int8.
func (c *Ctx) ParamInt8(name string) (int8, error) { return parseSigned[int8](c.Param(name), 8) }

// ParamUint8 returns the path parameter name as uint8.
func (c *Ctx) ParamUint8(name string) (uint8, error) { return parseUnsigned[uint8](c.Param(name), 8) }

// ParamInt16 returns the path parameter name as int16.
func (c *Ctx) ParamInt16(name string) (int16, error) { return parseSigned[int16](c.Param(name), 16) }

// ParamUint16 returns the path parameter name as uint16.
func (c *Ctx) ParamUint16(name string) (uint16, error) {
	return parseUnsigned[uint16](c.Param(name), 16)
}

// ParamInt32 returns the path parameter name as int32.
func (c *Ctx) ParamInt32(name string) (int32, error) { return parseSigned[int32](c.Param(name), 32) }

// ParamUint32 returns the path parameter name as uint32.
func (c *Ctx) ParamUint32(name string) (uint32, error) {
	return parseUnsigned[uint32](c.Param(name), 32)
}

// ParamInt64 returns the path parameter name as int64.
func (c *Ctx) ParamInt64(name string) (int64, error) { return parseSigned[int64](c.Param(name), 64) }

// ParamUint64 returns the path parameter name as uint64.
func (c *Ctx) ParamUint64(name string) (uint64, error) {
	return parseUnsigned[uint64](c.Param(name), 64)
}

// ParamFloat32 returns the path parameter name as float32.
func (c *Ctx) ParamFloat32(name string) (float32, error) {
	return parseFloat[float32](c.Param(name), 32)
}

// ParamFloat64 returns the path parameter name as float64.
func (c *Ctx) ParamFloat64(name string) (float64, error) {
	return parseFloat[float64](c.Param(name), 64)
}

// ParamBool returns the path parameter name as bool.
func (c *Ctx) ParamBool(name string) (bool, error) { return parseBool(c.Param(name), 0) }

// QueryInt returns the query parameter name as int.
func (c *Ctx) QueryInt(name string) (int, error) { return parseSigned[int](c.Query(name), 0) }

// QueryUint returns the query parameter name as uint.
func (c *Ctx) QueryUint(name string) (uint, error) { return parseUnsigned[uint](c.Query(name), 0) }

// QueryInt8 returns the query parameter name as int8.
func (c *Ctx) QueryInt8(name string) (int8, error) { return parseSigned[int8](c.Query(name), 8) }

// QueryUint8 returns the query parameter name as uint8.
func (c *Ctx) QueryUint8(name string) (uint8, error) { return parseUnsigned[uint8](c.Query(name), 8) }

// QueryInt16 returns the query parameter name as int16.
func (c *Ctx) QueryInt16(name string) (int16, error) { return parseSigned[int16](c.Query(name), 16) }

// QueryUint16 returns the query parameter name as uint16.
func (c *Ctx) QueryUint16(name string) (uint16, error) {
	return parseUnsigned[uint16](c.Query(name), 16)
}

// QueryInt32 returns the query parameter name as int32.
func (c *Ctx) QueryInt32(name string) (int32, error) { return parseSigned[int32](c.Query(name), 32) }

// QueryUint32 returns the query parameter name as uint32.
func (c *Ctx) QueryUint32(name string) (uint32, error) {
	return parseUnsigned[uint32](c.Query(name), 32)
}

// QueryInt64 returns the query parameter name as int64.
func (c *Ctx) QueryInt64(name string) (int64, error) { return parseSigned[int64](c.Query(name), 64) }

// QueryUint64 returns the query parameter name as uint64.
func (c *Ctx) QueryUint64(name string) (uint64, error) {
	return parseUnsigned[uint64](c.Query(name), 64)
}

// QueryFloat32 returns the query parameter name as float32.
func (c *Ctx) QueryFloat32(name string) (float32, error) {
	return parseFloat[float32](c.Query(name), 32)
}

// QueryFloat64 returns the query parameter name as float64.
func (c *Ctx) QueryFloat64(name string) (float64, error) {
	return parseFloat[float64](c.Query(name), 64)
}

// QueryBool returns the query parameter name as bool.
func (c *Ctx) QueryBool(name string) (bool, error) { return parseBool(c.Query(name), 0) }

// FormInt returns the form value name as int.
func (c *Ctx) FormInt(name string) (int, error) { return parseSigned[int](c.Form(name), 0) }

// FormUint returns the form value name as uint.
func (c *Ctx) FormUint(name string) (uint, error) { return parseUnsigned[uint](c.Form(name), 0) }

// FormInt8 returns the form value name as int8.
func (c *Ctx) FormInt8(name string) (int8, error) { return parseSigned[int8](c.Form(name), 8) }

// FormUint8 returns the form value name as uint8.
func (c *Ctx) FormUint8(name string) (uint8, error) { return parseUnsigned[uint8](c.Form(name), 8) }

// FormInt16 returns the form value name as int16.
func (c *Ctx) FormInt16(name string) (int16, error) { return parseSigned[int16](c.Form(name), 16) }

// FormUint16 returns the form value name as uint16.
func (c *Ctx) FormUint16(name string) (uint16, error) { return parseUnsigned[uint16](c.Form(name), 16) }

// FormInt32 returns the form value name as int32.
func (c *Ctx) FormInt32(name string) (int32, error) { return parseSigned[int32](c.Form(name), 32) }

// FormUint32 returns the form value name as uint32.
func (c *Ctx) FormUint32(name string) (uint32, error) { return parseUnsigned[uint32](c.Form(name), 32) }

// FormInt64 returns the form value name as int64.
func (c *Ctx) FormInt64(name string) (int64, error) { return parseSigned[int64](c.Form(name), 64) }

// FormUint64 returns the form value name as uint64.
func (c *Ctx) FormUint64(name string) (uint64, error) { return parseUnsigned[uint64](c.Form(name), 64) }

// FormFloat32 returns the form value name as float32.
func (c *Ctx) FormFloat32(name string) (float32, error) { return parseFloat[float32](c.Form(name), 32) }

// FormFloat64 returns the form value name as float64.
func (c *Ctx) FormFloat64(name string) (float64, error) { return parseFloat[float64](c.Form(name), 64) }

// FormBool returns the form value name as bool.
func (c *Ctx) FormBool(name string) (bool, error) { return parseBool(c.Form(name), 0) }

// ParamString returns the path parameter name; it never fails.
func (c *Ctx) ParamString(name string) (string, error) { return c.Param(name), nil }
