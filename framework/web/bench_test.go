package web

import (
	"encoding/json"
	"net/http"
	"net/http/httptest"
	"testing"
)

type post struct {
	User  string `json:"user"`
	Post  string `json:"post"`
	Likes int64  `json:"likes"`
}

// nullWriter is a ResponseWriter that keeps nothing, so that a benchmark
// measures the application alone.
type nullWriter struct{ h http.Header }

func (w *nullWriter) Header() http.Header         { return w.h }
func (w *nullWriter) Write(p []byte) (int, error) { return len(p), nil }
func (w *nullWriter) WriteHeader(int)             {}

func BenchmarkServeHTTP(b *testing.B) {
	a, _ := newApp()
	a.Get("/users/:id/posts/:post", func(c *Ctx) (any, error) {
		return post{c.Param("id"), c.Param("post"), 42}, nil
	})
	r := httptest.NewRequest("GET", "/users/12345/posts/678", nil)
	w := &nullWriter{h: http.Header{}}
	b.ReportAllocs()
	for i := 0; i < b.N; i++ {
		for k := range w.h {
			delete(w.h, k)
		}
		a.ServeHTTP(w, r)
	}
}

func BenchmarkTreeLookup(b *testing.B) {
	var rs routes
	rs.add("/", "/users/:id", "/users/:id/posts", "/users/:id/posts/:post", "/src/*filepath", "/search/", "/doc/go_faq.html")
	list := make(Params, 0, 2)
	supplier := func() *Params { list = list[:0]; return &list }
	b.ReportAllocs()
	for i := 0; i < b.N; i++ {
		rs.root.getValue("/users/12345/posts/678", supplier)
	}
}

// BenchmarkPlainHandler is what BenchmarkServeHTTP does by hand with
// net/http alone, for comparison.
func BenchmarkPlainHandler(b *testing.B) {
	h := http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) {
		w.Header().Set("Content-Type", "application/json")
		json.NewEncoder(w).Encode(post{"12345", "678", 42})
	})
	r := httptest.NewRequest("GET", "/users/12345/posts/678", nil)
	w := &nullWriter{h: http.Header{}}
	b.ReportAllocs()
	for i := 0; i < b.N; i++ {
		h.ServeHTTP(w, r)
	}
}
