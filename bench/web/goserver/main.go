// The Go net/http counterpart of web_bench_server: the same route and answer.
package main

import (
	"encoding/json"
	"net/http"
	"os"
	"strings"
	"time"
)

type Post struct {
	User  string `json:"user"`
	Post  string `json:"post"`
	Likes int64  `json:"likes"`
}

func main() {
	handler := http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) {
		// /users/:id/posts/:post
		parts := strings.Split(strings.TrimPrefix(r.URL.Path, "/"), "/")
		if r.Method != http.MethodGet || len(parts) != 4 || parts[0] != "users" || parts[2] != "posts" {
			http.NotFound(w, r)
			return
		}
		w.Header().Set("Content-Type", "application/json")
		json.NewEncoder(w).Encode(Post{User: parts[1], Post: parts[3], Likes: 42})
	})
	server := &http.Server{
		Addr: os.Args[1], Handler: handler,
		ReadHeaderTimeout: 8 * time.Second, ReadTimeout: 32 * time.Second,
		WriteTimeout: 32 * time.Second, IdleTimeout: 8 * time.Second,
	}
	panic(server.ListenAndServe())
}
