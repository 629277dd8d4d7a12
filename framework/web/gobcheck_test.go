package web

import (
	"bufio"
	"bytes"
	"encoding/gob"
	"encoding/hex"
	"os"
	"reflect"
	"strconv"
	"strings"
	"testing"
	"time"
)

type gobLeaf struct {
	Name  string
	When  time.Time // a GobEncoder
	Data  []byte
	C     complex128
	Arr   [3]int8
	U     uint16
	F     float32
	OK    bool
	Ptr   *int
	Score map[string]float64
}

type gobTree struct {
	Label string
	Kids  []*gobTree
	Any   any
}

func init() {
	gob.Register(gobLeaf{})
	gob.Register(&gobTree{})
}

func gobStream(t *testing.T, values ...any) []byte {
	t.Helper()
	var b bytes.Buffer
	enc := gob.NewEncoder(&b)
	for _, v := range values {
		if err := enc.Encode(v); err != nil {
			t.Fatal(err)
		}
	}
	return b.Bytes()
}

// What Go's encoder writes goes through, and decodes.
func TestCheckGobLetsEncodedValuesThrough(t *testing.T) {
	seven := 7
	leaf := gobLeaf{"leaf", time.Date(2024, 2, 29, 12, 0, 0, 0, time.UTC), []byte{0, 255}, 1 - 2i,
		[3]int8{-1, 0, 1}, 65535, 1.5, true, &seven, map[string]float64{"a": 0.5, "b": -2}}
	deep := &gobTree{Label: "leaf"}
	for i := 0; i < 60; i++ {
		deep = &gobTree{Label: strconv.Itoa(i), Kids: []*gobTree{deep, {Label: "side", Any: i}}}
	}
	tests := []struct {
		name   string
		values []any
		into   func() any
	}{
		{"a record of every kind", []any{leaf}, func() any { return new(gobLeaf) }},
		{"a zero record", []any{gobLeaf{}}, func() any { return new(gobLeaf) }},
		{"values outside records", []any{int64(-5)}, func() any { return new(int64) }},
		{"a string", []any{"text"}, func() any { return new(string) }},
		{"a slice", []any{[]string{"a", ""}}, func() any { return new([]string) }},
		{"a time", []any{leaf.When}, func() any { return new(time.Time) }},
		{"nested records with interface values", []any{deep}, func() any { return new(gobTree) }},
		{"an interface whose type is described inside the value",
			[]any{gobTree{Any: leaf, Kids: []*gobTree{{Any: leaf}}}}, func() any { return new(gobTree) }},
		{"a map of interface values", []any{map[string]any{"n": 1, "s": "x", "f": 2.5, "l": []int{1, 2}, "leaf": leaf}},
			func() any { return new(map[string]any) }},
		{"the first of two values", []any{leaf, gobTree{Label: "second"}}, func() any { return new(gobLeaf) }},
		{"a record read into one that lacks some fields", []any{leaf}, func() any { return new(struct{ Name string }) }},
	}
	for _, tt := range tests {
		stream := gobStream(t, tt.values...)
		if err := checkGob(stream); err != nil {
			t.Errorf("%s: %v", tt.name, err)
			continue
		}
		got := tt.into()
		if err := gob.NewDecoder(bytes.NewReader(stream)).Decode(got); err != nil {
			t.Errorf("%s: the decoder fails: %v", tt.name, err)
		} else if want := reflect.ValueOf(tt.values[0]); reflect.TypeOf(got).Elem() == want.Type() &&
			!reflect.DeepEqual(reflect.ValueOf(got).Elem().Interface(), tt.values[0]) {
			t.Errorf("%s: decoded %+v", tt.name, got)
		}
	}
}

// readHostileGob reads the streams that the C++ decoder's tests share.
func readHostileGob(t *testing.T) map[string][]byte {
	f, err := os.Open("testdata/gob_hostile.tsv")
	if err != nil {
		t.Fatal(err)
	}
	defer f.Close()
	streams := map[string][]byte{}
	sc := bufio.NewScanner(f)
	sc.Buffer(nil, 1<<20)
	for sc.Scan() {
		line := sc.Text()
		if line == "" || strings.HasPrefix(line, "#") {
			continue
		}
		name, text, ok := strings.Cut(line, "\t")
		if !ok {
			t.Fatalf("%q: no tab", line)
		}
		var stream []byte
		for _, part := range strings.Fields(text) {
			chunk, times, _ := strings.Cut(part, "*")
			n := 1
			if times != "" {
				n, err = strconv.Atoi(times)
			}
			b, herr := hex.DecodeString(chunk)
			if err != nil || herr != nil {
				t.Fatalf("%s: %q: %v %v", name, part, err, herr)
			}
			stream = append(stream, bytes.Repeat(b, n)...)
		}
		streams[name] = stream
	}
	if err := sc.Err(); err != nil || len(streams) == 0 {
		t.Fatalf("read %d streams: %v", len(streams), err)
	}
	return streams
}

func TestCheckGobRefusesHostileStreams(t *testing.T) {
	streams := readHostileGob(t)
	leaf := gobLeaf{Name: "x"}
	// Streams the decoder would read in two ways, depending on the target.
	streams["a nil interface value"] = gobStream(t, map[string]any{"a": nil})
	streams["a type described inside an interface inside an interface"] =
		gobStream(t, gobTree{Any: &gobTree{Any: leaf}})
	var types bytes.Buffer
	for id := 65; id <= 65+maxGobTypes; id++ {
		def := append(gobInt(-int64(id)), 2, 2, 4, 0, 0) // []int
		types.Write(append(gobUintBytes(uint64(len(def))), def...))
	}
	types.Write([]byte{4, 0xff, 0x82, 0, 0}) // an empty slice of the first
	streams["more types than allowed"] = types.Bytes()

	for name, stream := range streams {
		if err := checkGob(stream); err == nil {
			t.Errorf("%s: let through", name)
		} else if strings.Contains(err.Error(), "\n") || !strings.HasPrefix(err.Error(), "gob: ") {
			t.Errorf("%s: %q", name, err)
		}
	}
}

func gobUintBytes(x uint64) []byte {
	if x < 0x80 {
		return []byte{byte(x)}
	}
	var b []byte
	for ; x > 0; x >>= 8 {
		b = append([]byte{byte(x)}, b...)
	}
	return append([]byte{byte(-len(b))}, b...)
}

func gobInt(x int64) []byte {
	if x < 0 {
		return gobUintBytes(uint64(^x)<<1 | 1)
	}
	return gobUintBytes(uint64(x) << 1)
}
