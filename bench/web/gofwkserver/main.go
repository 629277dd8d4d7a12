// The server go_http_bench.sh drives: the route and answer of goserver, on
// the framework's web package.
package main

import (
	"fmt"
	"net/http"
	"os"
	"time"

	"github.com/fernwick/framework/web"
)

type Post struct {
	User  string `json:"user"`
	Post  string `json:"post"`
	Likes int64  `json:"likes"`
}

func main() {
	app := web.CreateApplication()
	app.Get("/users/:id/posts/:post", func(c *web.Ctx) (any, error) {
		return Post{User: c.Param("id"), Post: c.Param("post"), Likes: 42}, nil
	})
	err := app.ListenAndServe("tcp", os.Args[1], func(s *http.Server) {
		s.ReadHeaderTimeout = 8 * time.Second
		s.ReadTimeout = 32 * time.Second
		s.WriteTimeout = 32 * time.Second
		s.IdleTimeout = 8 * time.Second
	})
	fmt.Fprintln(os.Stderr, err)
	os.Exit(1)
}
