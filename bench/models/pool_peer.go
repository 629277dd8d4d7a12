// The Go yardstick for `fwkgen code pool`: reads the model files of a
// directory with go/parser, keeps the commented struct types as models and
// renders the pool template with text/template into a file. Names follow
// the generator's rules only as far as the benchmark's models need them
// (ModelN: camel modelN, plural ModelNs); bench/code_pool.sh checks that
// both write the same text.
//
//	pool_peer MODEL_DIR TEMPLATE OUT
package main

import (
	"bytes"
	"fmt"
	"go/ast"
	"go/parser"
	"go/token"
	"os"
	"path/filepath"
	"sort"
	"strings"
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
	case strings.HasPrefix(t, "int") || strings.HasPrefix(t, "uint") || strings.HasPrefix(t, "float"):
		return "0"
	case t == "bool":
		return "false"
	}
	return `""`
}

func typeText(e ast.Expr) string {
	switch t := e.(type) {
	case *ast.StarExpr:
		return "*" + typeText(t.X)
	case *ast.Ident:
		return t.Name
	case *ast.SelectorExpr:
		return typeText(t.X) + "." + t.Sel.Name
	}
	return ""
}

func annotated(doc *ast.CommentGroup, name string) bool {
	if doc == nil {
		return false
	}
	for _, c := range doc.List {
		for _, word := range strings.Fields(c.Text) {
			if word == name {
				return true
			}
		}
	}
	return false
}

func readModels(dir string) ([]*Model, error) {
	entries, err := os.ReadDir(dir)
	if err != nil {
		return nil, err
	}
	var names []string
	for _, e := range entries {
		if n := e.Name(); strings.HasSuffix(n, ".go") && !strings.HasSuffix(n, "data.go") {
			names = append(names, n)
		}
	}
	sort.Strings(names)
	fset := token.NewFileSet()
	var models []*Model
	for _, n := range names {
		f, err := parser.ParseFile(fset, filepath.Join(dir, n), nil, parser.ParseComments)
		if err != nil {
			return nil, err
		}
		ast.Inspect(f, func(node ast.Node) bool {
			decl, ok := node.(*ast.GenDecl)
			if !ok || decl.Tok != token.TYPE || decl.Doc == nil {
				return true
			}
			for _, spec := range decl.Specs {
				st, ok := spec.(*ast.TypeSpec).Type.(*ast.StructType)
				if !ok {
					continue
				}
				m := &Model{name: spec.(*ast.TypeSpec).Name.Name}
				for _, field := range st.Fields.List {
					for _, name := range field.Names {
						m.attributes = append(m.attributes,
							Attribute{name.Name, typeText(field.Type), annotated(field.Doc, "@Ignore")})
					}
				}
				models = append(models, m)
			}
			return true
		})
	}
	return models, nil
}

// goVar keeps a variable named after a model clear of Go's keywords, as the
// generator does: "type" becomes "type2".
func goVar(name string) string {
	if token.IsKeyword(name) {
		return name + "2"
	}
	return name
}

func main() {
	if len(os.Args) != 4 {
		fmt.Fprintln(os.Stderr, "usage: pool_peer MODEL_DIR TEMPLATE OUT")
		os.Exit(2)
	}
	models, err := readModels(os.Args[1])
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	text, err := os.ReadFile(os.Args[2])
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	t := template.Must(template.New("pool").Funcs(template.FuncMap{"value": value, "goVar": goVar}).Parse(string(text)))
	var out bytes.Buffer
	if err := t.Execute(&out, models); err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	if err := os.WriteFile(os.Args[3], out.Bytes(), 0o644); err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
}
