// The Go side of the pool template benchmark: pool.tmpl over 1,000
// synthetic models with Go's text/template, on types equivalent to those
// of pool_bench.cc.
//
//	pool_bench TEMPLATE            print ns/op and MB/s
//	pool_bench TEMPLATE --dump F   write one rendering to F
package main

import (
	"bytes"
	"fmt"
	"os"
	"strconv"
	"strings"
	"testing"
	"text/template"
)

type Attribute struct {
	AttributeName string
	AttributeType string
	ignored       bool
}

type Model struct {
	name       string
	attributes []Attribute
}

func (m *Model) ModelName() string      { return m.name }
func (m *Model) VariableName() string   { return strings.ToLower(m.name[:1]) + m.name[1:] }
func (m *Model) PluralName() string     { return m.name + "s" }
func (m *Model) PluralVariable() string { return m.VariableName() + "s" }
func (m *Model) TableColumns() []*Attribute {
	var columns []*Attribute
	for i := range m.attributes {
		if !m.attributes[i].ignored {
			columns = append(columns, &m.attributes[i])
		}
	}
	return columns
}

func value(a *Attribute) string {
	t := a.AttributeType
	switch {
	case strings.HasPrefix(t, "*"):
		return "nil"
	case t == "int" || t == "int64" || t == "uint64" || t == "float64":
		return "0"
	case t == "bool":
		return "false"
	}
	return `""`
}

func makeModels(n int) []*Model {
	types := []string{"uint64", "string", "*time.Time", "bool", "int", "*string", "float64", "string"}
	models := make([]*Model, 0, n)
	for i := 0; i < n; i++ {
		m := &Model{name: "OrderItem" + strconv.Itoa(i)}
		for k := 0; k < 8; k++ {
			m.attributes = append(m.attributes, Attribute{"Field" + strconv.Itoa(k), types[k], k == 5})
		}
		models = append(models, m)
	}
	return models
}

func main() {
	text, err := os.ReadFile(os.Args[1])
	if err != nil {
		panic(err)
	}
	t := template.Must(template.New("pool").Funcs(template.FuncMap{"value": value}).Parse(string(text)))
	models := makeModels(1000)
	if len(os.Args) == 4 && os.Args[2] == "--dump" {
		var out bytes.Buffer
		if err := t.Execute(&out, models); err != nil {
			panic(err)
		}
		if err := os.WriteFile(os.Args[3], out.Bytes(), 0o644); err != nil {
			panic(err)
		}
		return
	}
	var out bytes.Buffer
	r := testing.Benchmark(func(b *testing.B) {
		for i := 0; i < b.N; i++ {
			out.Reset()
			if err := t.Execute(&out, models); err != nil {
				b.Fatal(err)
			}
		}
	})
	ms := float64(r.NsPerOp()) / 1e6
	fmt.Printf("go text/template: %.3f ms/op  %.1f MB/s  (%d iterations)\n", ms,
		float64(out.Len())/1e6/(ms/1e3), r.N)
}
