package web

import (
	"errors"
	"fmt"
	"math"
)

// Go's gob decoder trusts the sizes a stream announces: a five-byte stream
// that announces a message of 1 GiB makes it reserve 1 GiB, a slice or map
// count makes it allocate before a single element has arrived, and values
// nested deep enough overflow its stack, which ends the process. checkGob
// reads a stream as the decoder reads its first value, without building
// anything, and refuses it unless every size it announces is backed by the
// bytes that follow and its values nest no deeper than maxGobDepth. A
// stream it lets through is one the decoder reads in the same places, so
// the decoder then allocates no more than those bytes describe.
//
// It is stricter than the decoder where the encoder never goes (a type
// definition that sets more than one kind, a record without its end mark)
// and where the decoder would read the same bytes in two ways depending on
// the target (a nil interface value, a type defined inside an interface
// value that is itself inside one): such streams are refused. The streams
// of testdata/gob_hostile.tsv are refused by the C++ service's gob decoder
// (src/web/gob.h) too.
const (
	maxGobDepth = 1000
	// Types and record fields of one stream: the decoder keeps each at
	// several times the bytes it was sent in.
	maxGobTypes  = 1000
	maxGobFields = 10000
	// The decoder's own limit on the name of an interface value's type.
	maxGobTypeName = 1024
)

// The type ids the gob format predefines; types a stream defines start at
// firstGobUserType.
const (
	gobIDBool int32 = 1 + iota
	gobIDInt
	gobIDUint
	gobIDFloat
	gobIDBytes
	gobIDString
	gobIDComplex
	gobIDInterface
	firstGobUserType = 64
)

type gobKind uint8

const (
	gobArray gobKind = 1 + iota
	gobSlice
	gobStruct
	gobMap
	gobEncoded // GobEncoder, BinaryMarshaler or TextMarshaler: a byte string
)

type gobType struct {
	kind      gobKind
	elem, key int32
	length    int64   // of an array
	fields    []int32 // of a record
}

var errGobTruncated = errors.New("gob: the stream ends within a value")

type gobChecker struct {
	rest    []byte // the messages not yet begun
	msg     []byte // what is left of the current message
	msgSeq  int    // counts the messages begun
	types   map[int32]*gobType
	nFields int
}

func checkGob(stream []byte) error {
	g := &gobChecker{rest: stream, types: map[int32]*gobType{}}
	id, err := g.typeSequence(false)
	if err != nil {
		return err
	}
	return g.framedValue(id, 0)
}

func (g *gobChecker) nextMessage() error {
	if len(g.rest) == 0 {
		return errGobTruncated
	}
	n, size, err := readGobUint(g.rest)
	if err != nil {
		return err
	}
	follow := g.rest[size:]
	if n == 0 || n > uint64(len(follow)) {
		return fmt.Errorf("gob: a message of %d bytes announced, %d follow", n, len(follow))
	}
	g.msg, g.rest = follow[:n], follow[n:]
	g.msgSeq++
	return nil
}

// typeSequence reads type definitions up to the id of a value, as the
// decoder does before a value and inside an interface value.
func (g *gobChecker) typeSequence(inInterface bool) (int32, error) {
	for {
		if len(g.msg) == 0 {
			if err := g.nextMessage(); err != nil {
				return 0, err
			}
		}
		id, err := g.typeID()
		if err != nil || id >= 0 {
			return id, err
		}
		if err := g.define(-id); err != nil {
			return 0, err
		}
		if len(g.msg) > 0 {
			// At the top a definition fills its message. Inside an interface
			// value inside another one the decoder skips a count here that it
			// never checks: such streams are refused.
			if inInterface {
				return 0, errors.New("gob: a type defined inside a nested interface value")
			}
			return 0, errors.New("gob: extra data after a type definition")
		}
	}
}

func (g *gobChecker) define(id int32) error {
	if id < firstGobUserType || g.types[id] != nil {
		return fmt.Errorf("gob: type id %d defined twice", id)
	}
	if len(g.types) == maxGobTypes {
		return fmt.Errorf("gob: more than %d types", maxGobTypes)
	}
	t := &gobType{}
	kinds := 0
	// wireType{ArrayT, SliceT, StructT, MapT, GobEncoderT, BinaryMarshalerT,
	// TextMarshalerT}, each a record that starts with CommonType.
	err := g.record(7, func(field int) error {
		kinds++
		switch field {
		case 0:
			t.kind = gobArray
			return g.record(3, func(f int) error {
				switch f {
				case 0:
					return g.commonType()
				case 1:
					return g.typeIDInto(&t.elem)
				}
				var err error
				t.length, err = g.int()
				return err
			})
		case 1:
			t.kind = gobSlice
			return g.record(2, func(f int) error {
				if f == 0 {
					return g.commonType()
				}
				return g.typeIDInto(&t.elem)
			})
		case 2:
			t.kind = gobStruct
			return g.record(2, func(f int) error {
				if f == 0 {
					return g.commonType()
				}
				return g.structFields(t)
			})
		case 3:
			t.kind = gobMap
			return g.record(3, func(f int) error {
				switch f {
				case 0:
					return g.commonType()
				case 1:
					return g.typeIDInto(&t.key)
				}
				return g.typeIDInto(&t.elem)
			})
		}
		t.kind = gobEncoded
		return g.record(1, func(int) error { return g.commonType() })
	})
	if err != nil {
		return err
	}
	if kinds != 1 {
		return fmt.Errorf("gob: type %d defined with %d kinds", id, kinds)
	}
	g.types[id] = t
	return nil
}

// commonType reads CommonType{Name, Id}.
func (g *gobChecker) commonType() error {
	return g.record(2, func(f int) error {
		if f == 0 {
			return g.skipBytes()
		}
		_, err := g.int()
		return err
	})
}

// structFields reads []*fieldType, each fieldType{Name, Id}.
func (g *gobChecker) structFields(t *gobType) error {
	n, err := g.count()
	if err != nil {
		return err
	}
	if g.nFields+int(n) > maxGobFields {
		return fmt.Errorf("gob: more than %d record fields", maxGobFields)
	}
	g.nFields += int(n)
	t.fields = make([]int32, n)
	for i := range t.fields {
		err := g.record(2, func(f int) error {
			if f == 0 {
				return g.skipBytes()
			}
			return g.typeIDInto(&t.fields[i])
		})
		if err != nil {
			return err
		}
	}
	return nil
}

// framedValue reads a value that stands alone, at the top of the stream or
// inside an interface value: a record as it is, anything else after a
// field delta of 0.
func (g *gobChecker) framedValue(id int32, depth int) error {
	if t := g.types[id]; t != nil && t.kind == gobStruct {
		return g.value(id, depth)
	}
	delta, err := g.uint()
	if err != nil {
		return err
	}
	if delta != 0 {
		return errors.New("gob: a value outside a record with a field delta")
	}
	return g.value(id, depth)
}

func (g *gobChecker) value(id int32, depth int) error {
	if depth > maxGobDepth {
		return fmt.Errorf("gob: values nested deeper than %d", maxGobDepth)
	}
	switch id {
	case gobIDBool, gobIDInt, gobIDUint, gobIDFloat:
		_, err := g.uint()
		return err
	case gobIDComplex:
		if _, err := g.uint(); err != nil {
			return err
		}
		_, err := g.uint()
		return err
	case gobIDBytes, gobIDString:
		return g.skipBytes()
	case gobIDInterface:
		return g.interfaceValue(depth)
	}
	t := g.types[id]
	if t == nil {
		return fmt.Errorf("gob: a value of undefined type %d", id)
	}
	switch t.kind {
	case gobStruct:
		return g.record(len(t.fields), func(f int) error { return g.value(t.fields[f], depth+1) })
	case gobEncoded:
		return g.skipBytes()
	}
	n, err := g.count()
	if err != nil {
		return err
	}
	if t.kind == gobArray && int64(n) != t.length {
		return fmt.Errorf("gob: an array of %d elements holds %d", t.length, n)
	}
	for i := uint64(0); i < n; i++ {
		if t.kind == gobMap {
			if err := g.value(t.key, depth+1); err != nil {
				return err
			}
		}
		if err := g.value(t.elem, depth+1); err != nil {
			return err
		}
	}
	return nil
}

// interfaceValue reads the name of the concrete type, its definitions and
// id, and the value framed by its length. One decoder reads the value, one
// that has nowhere to put it skips it by that length: they agree only when
// it is the value's true length, within the message.
func (g *gobChecker) interfaceValue(depth int) error {
	n, err := g.uint()
	if err != nil {
		return err
	}
	if n > uint64(len(g.msg)) || n > maxGobTypeName {
		return fmt.Errorf("gob: an interface type name of %d bytes", n)
	}
	g.msg = g.msg[n:]
	if n == 0 {
		// A nil interface: a decoder that has nowhere to put it reads on
		// as if a type followed, out of step with one that has.
		return errors.New("gob: a nil interface value")
	}
	id, err := g.typeSequence(true)
	if err != nil {
		return err
	}
	length, err := g.uint()
	if err != nil {
		return err
	}
	seq, before := g.msgSeq, len(g.msg)
	if length > uint64(before) {
		return fmt.Errorf("gob: an interface value of %d bytes announced, %d follow", length, before)
	}
	if err := g.framedValue(id, depth+1); err != nil {
		return err
	}
	if g.msgSeq != seq || uint64(before-len(g.msg)) != length {
		return fmt.Errorf("gob: an interface value of %d bytes announced, %d read", length, before-len(g.msg))
	}
	return nil
}

// record reads the fields of a record of n fields, each announced by the
// delta to its number, up to the delta 0 that ends it.
func (g *gobChecker) record(n int, field func(f int) error) error {
	f := -1
	for {
		delta, err := g.uint()
		if err != nil {
			return err
		}
		if delta == 0 {
			return nil
		}
		if delta >= uint64(n-f) {
			return errors.New("gob: a record field out of range")
		}
		f += int(delta)
		if err := field(f); err != nil {
			return err
		}
	}
}

// count reads the number of elements of a slice, an array or a map. Each
// element takes at least a byte, wherever the stream goes on.
func (g *gobChecker) count() (uint64, error) {
	n, err := g.uint()
	if err != nil {
		return 0, err
	}
	if left := len(g.msg) + len(g.rest); n > uint64(left) {
		return 0, fmt.Errorf("gob: %d elements announced, %d bytes follow", n, left)
	}
	return n, nil
}

func (g *gobChecker) skipBytes() error {
	n, err := g.uint()
	if err != nil {
		return err
	}
	if n > uint64(len(g.msg)) {
		return fmt.Errorf("gob: %d bytes announced, %d follow", n, len(g.msg))
	}
	g.msg = g.msg[n:]
	return nil
}

func (g *gobChecker) uint() (uint64, error) {
	x, size, err := readGobUint(g.msg)
	g.msg = g.msg[size:]
	return x, err
}

func (g *gobChecker) int() (int64, error) {
	u, err := g.uint()
	if u&1 != 0 {
		return ^int64(u >> 1), err
	}
	return int64(u >> 1), err
}

// typeID reads a type id, which the decoder keeps in 32 bits.
func (g *gobChecker) typeID() (int32, error) {
	v, err := g.int()
	if err != nil {
		return 0, err
	}
	if v <= math.MinInt32 || v > math.MaxInt32 {
		return 0, fmt.Errorf("gob: type id %d out of range", v)
	}
	return int32(v), nil
}

func (g *gobChecker) typeIDInto(id *int32) error {
	var err error
	*id, err = g.typeID()
	return err
}

// readGobUint decodes an unsigned integer at the start of b: one byte below
// 128, else a byte holding minus the count of big-endian bytes that follow.
func readGobUint(b []byte) (x uint64, size int, err error) {
	if len(b) == 0 {
		return 0, 0, errGobTruncated
	}
	if b[0] < 0x80 {
		return uint64(b[0]), 1, nil
	}
	n := -int(int8(b[0]))
	if n > 8 {
		return 0, 1, errors.New("gob: an unsigned integer of more than 8 bytes")
	}
	if len(b) < 1+n {
		return 0, len(b), errGobTruncated
	}
	for _, c := range b[1 : 1+n] {
		x = x<<8 | uint64(c)
	}
	return x, 1 + n, nil
}
