// A peer for the gob tests: decodes a gob stream from standard input into
// a Go value and prints it as JSON, or writes a fixed value as gob.
package main

import (
	"encoding/gob"
	"encoding/json"
	"fmt"
	"os"
)

type Right struct {
	Key   string
	Value int64
}

type Sample struct {
	Name   string
	Count  int64
	Small  int8
	U      uint32
	Ratio  float64
	F32    float32
	OK     bool
	Data   []byte
	Tags   []string
	Rights []Right
	Scores map[string]int
	Ptr    *int
	Nested Right
	Empty  string
	Extra  string // absent from the C++ record: skipped when decoding there
}

func sample() Sample {
	seven := 7
	return Sample{
		Name: "ünïcode <&>", Count: -1234567890123, Small: -8, U: 4000000000, Ratio: 0.1,
		F32: 1.5, OK: true, Data: []byte{0, 1, 254, 255}, Tags: []string{"a", "", "c"},
		Rights: []Right{{"read", 1}, {"write", 2}}, Scores: map[string]int{"x": -1, "y": 300},
		Ptr: &seven, Nested: Right{"admin", 4}, Extra: "ignored",
	}
}

func decode(v interface{}) {
	if err := gob.NewDecoder(os.Stdin).Decode(v); err != nil {
		fmt.Println("error:", err)
		os.Exit(1)
	}
	json.NewEncoder(os.Stdout).Encode(v)
}

func encode(v interface{}) {
	if err := gob.NewEncoder(os.Stdout).Encode(v); err != nil {
		fmt.Fprintln(os.Stderr, "error:", err)
		os.Exit(1)
	}
}

func main() {
	switch os.Args[1] {
	case "decode-sample":
		var s Sample
		decode(&s)
	case "decode-rights":
		var r []Right
		decode(&r)
	case "decode-string":
		var s string
		decode(&s)
	case "decode-int":
		var i int
		decode(&i)
	case "encode-sample":
		encode(sample())
	case "encode-rights":
		encode([]Right{{"read", 1}, {"write", 2}, {"admin", 4}})
	case "encode-string":
		encode("not found")
	case "encode-map":
		encode(map[string][]int{"a": {1, 2}, "b": nil})
	}
}
