package web

import (
	"fmt"
	"reflect"
	"strings"
	"testing"
)

// routes is a tree whose callbacks return their own paths.
type routes struct {
	root node
}

// add registers paths in order and returns the first panic message.
func (rs *routes) add(paths ...string) (message string) {
	defer func() {
		if v := recover(); v != nil {
			message = fmt.Sprint(v)
		}
	}()
	for _, p := range paths {
		p := p
		next := func(*Ctx) (any, error) { return p, nil }
		rs.root.addRoute(p, next)
	}
	return ""
}

func (rs *routes) name(next Next) string {
	if next == nil {
		return ""
	}
	v, _ := next(nil)
	return v.(string)
}

func TestTreeRegistrationConflicts(t *testing.T) {
	tests := []struct {
		paths   []string
		message string
	}{
		{[]string{"/users/:id", "/users/:name"},
			"':name' in new path '/users/:name' conflicts with existing wildcard ':id' in existing prefix '/users/:id'"},
		{[]string{"/src/*filepath", "/src/x"},
			"'/x' in new path '/src/x' conflicts with existing wildcard '/*filepath' in existing prefix '/src/*filepath'"},
		{[]string{"/src/", "/src/*filepath"},
			"catch-all conflicts with existing callback for the path segment root in path '/src/*filepath'"},
		{[]string{"/a/:b:c"}, "only one wildcard per path segment is allowed, has: ':b:c' in path '/a/:b:c'"},
		{[]string{"/a/:"}, "wildcards must be named with a non-empty name in path '/a/:'"},
		{[]string{"/a/*"}, "wildcards must be named with a non-empty name in path '/a/*'"},
		{[]string{"/x", "/x"}, "a callback is already registered for path '/x'"},
		{[]string{"/a/*rest/b"}, "catch-all routes are only allowed at the end of the path in path '/a/*rest/b'"},
		{[]string{"/a*rest"}, "no / before catch-all in path '/a*rest'"},
		// The catch-all would start what is left of the path: no byte before it.
		{[]string{"/abc", "/abc*x"}, "no / before catch-all in path '/abc*x'"},
		{[]string{"/cmd/vet", "/cmd/:tool"}, "wildcard segment ':tool' conflicts with existing children in path '/cmd/:tool'"},
		{[]string{"/cmd/:tool/:sub", "/cmd/:tool/:other"},
			"':other' in new path '/cmd/:tool/:other' conflicts with existing wildcard ':sub' in existing prefix '/cmd/:tool/:sub'"},
		{[]string{"/search/:query", "/search/:query/x", "/search/:query/x"},
			"a callback is already registered for path '/search/:query/x'"},
		{[]string{"/a/:id", "/a/:idx"},
			"':idx' in new path '/a/:idx' conflicts with existing wildcard ':id' in existing prefix '/a/:id'"},
	}
	for _, tt := range tests {
		var rs routes
		if got := rs.add(tt.paths...); got != tt.message {
			t.Errorf("%q:\n got %q\nwant %q", tt.paths, got, tt.message)
		}
	}
}

func TestTreeLookupRoutesParametersAndHints(t *testing.T) {
	var rs routes
	if msg := rs.add("/", "/cmd/:tool/", "/cmd/:tool/:sub", "/src/*filepath", "/search/", "/search/:query",
		"/user_:name", "/user_:name/about", "/files/:dir/*filepath", "/doc/", "/doc/go_faq.html",
		"/info/:user/public", "/info/:user/project/:project", "/users/:id/posts"); msg != "" {
		t.Fatal(msg)
	}
	tests := []struct {
		path   string
		route  string
		params Params
		tsr    bool
	}{
		{"/", "/", nil, false},
		{"/cmd/test/", "/cmd/:tool/", Params{{"tool", "test"}}, false},
		{"/cmd/test", "", Params{{"tool", "test"}}, true},
		{"/cmd/test/3", "/cmd/:tool/:sub", Params{{"tool", "test"}, {"sub", "3"}}, false},
		{"/src/", "/src/*filepath", Params{{"filepath", "/"}}, false},
		{"/src/some/file.png", "/src/*filepath", Params{{"filepath", "/some/file.png"}}, false},
		{"/src", "", nil, true},
		{"/search/", "/search/", nil, false},
		{"/search/someth!ng+in+ünìcodé", "/search/:query", Params{{"query", "someth!ng+in+ünìcodé"}}, false},
		{"/search/someth!ng/", "", Params{{"query", "someth!ng"}}, true},
		{"/user_gopher", "/user_:name", Params{{"name", "gopher"}}, false},
		{"/user_gopher/about", "/user_:name/about", Params{{"name", "gopher"}}, false},
		{"/files/js/inc/framework.js", "/files/:dir/*filepath", Params{{"dir", "js"}, {"filepath", "/inc/framework.js"}}, false},
		{"/info/gordon/public", "/info/:user/public", Params{{"user", "gordon"}}, false},
		{"/info/gordon/project/go", "/info/:user/project/:project", Params{{"user", "gordon"}, {"project", "go"}}, false},
		{"/users/7/posts", "/users/:id/posts", Params{{"id", "7"}}, false},
		{"/users/7/posts/", "", Params{{"id", "7"}}, true},
		{"/doc", "", nil, true},
		{"/doc/go_faq.html/", "", nil, true},
		{"/nope", "", nil, false},
		{"/cmd", "", nil, false},
		{"/cmd//", "/cmd/:tool/", Params{{"tool", ""}}, false},
	}
	for _, tt := range tests {
		supplied := 0
		list := make(Params, 0, 4)
		next, ps, tsr := rs.root.getValue(tt.path, func() *Params { supplied++; return &list })
		if got := rs.name(next); got != tt.route || tsr != tt.tsr {
			t.Errorf("%s: route %q tsr %v, want %q %v", tt.path, got, tsr, tt.route, tt.tsr)
		}
		if (ps != nil) != (tt.params != nil) || supplied > 1 {
			t.Errorf("%s: supplied %d times, list %v", tt.path, supplied, ps)
		}
		if len(tt.params) > 0 && !reflect.DeepEqual(list, tt.params) {
			t.Errorf("%s: params %v, want %v", tt.path, list, tt.params)
		}
	}
}

func TestTreeChildrenOrderedByPriority(t *testing.T) {
	var rs routes
	rs.add("/se/a", "/su/a", "/su/b")
	r := &rs.root
	if r.path != "/s" || r.indices != "ue" || r.priority != 3 || r.nType != root {
		t.Fatalf("root %q %q prio %d type %d", r.path, r.indices, r.priority, r.nType)
	}
	if c := r.children; c[0].path != "u/" || c[0].priority != 2 || c[1].path != "e/a" || c[1].priority != 1 {
		t.Errorf("children %q/%d %q/%d", c[0].path, c[0].priority, c[1].path, c[1].priority)
	}
}

func TestTreeCatchAllShape(t *testing.T) {
	var rs routes
	rs.add("/src/*filepath")
	r := &rs.root
	if r.path != "/src" || r.indices != "/" || len(r.children) != 1 {
		t.Fatalf("root %q %q %d children", r.path, r.indices, len(r.children))
	}
	holder := r.children[0]
	if !holder.wildChild || holder.nType != catchAll || len(holder.children) != 1 ||
		holder.children[0].path != "/*filepath" {
		t.Errorf("holder %+v", holder)
	}
}

func TestTreeLookupAllocatesNothingButTheParameterList(t *testing.T) {
	var rs routes
	rs.add("/users/:id/posts/:post", "/src/*filepath", "/static")
	paths := []string{"/users/42/posts/7", "/src/a/b/c", "/nothing/here", "/static"}
	if n := testing.AllocsPerRun(100, func() {
		for _, p := range paths {
			rs.root.getValue(p, nil)
		}
	}); n != 0 {
		t.Errorf("%v allocations without a supplier", n)
	}
	list := make(Params, 0, 2)
	supplier := func() *Params { list = list[:0]; return &list }
	if n := testing.AllocsPerRun(100, func() { rs.root.getValue("/users/42/posts/7", supplier) }); n != 0 {
		t.Errorf("%v allocations with a list of room enough", n)
	}
	if list.Val("id") != "42" || list.Val("post") != "7" || list.Val("missing") != "" {
		t.Errorf("params %v", list)
	}
}

// FuzzTree registers the routes of one input (a line each) and looks up
// each of them and the input itself: conflicts may panic with their
// message, nothing else may, and every static route that was registered is
// found again.
func FuzzTree(f *testing.F) {
	for _, seed := range []string{
		"/users/:id\n/users/:id/posts\n/users/new",
		"/src/*filepath\n/src/x",
		"/\n/a/:b/c\n/a/:b/d/*e\n/ab",
		"/abc\n/abc*x",
		"/a/:\n/:b:c",
		"/x/\n/x\n/x/y/\n/:a",
		"/ü/ß\n/ü/:€",
	} {
		f.Add(seed)
	}
	f.Fuzz(func(t *testing.T, input string) {
		var rs routes
		var static []string
		for _, p := range strings.Split(input, "\n") {
			if p == "" || p[0] != '/' {
				continue
			}
			msg := rs.add(p)
			if strings.Contains(msg, "runtime error") || msg == "invalid node type" {
				t.Fatalf("%q: %s", p, msg)
			}
			if msg == "" && !strings.ContainsAny(p, ":*") {
				static = append(static, p)
			}
		}
		for _, p := range static {
			list := make(Params, 0, 8)
			if next, _, _ := rs.root.getValue(p, func() *Params { return &list }); rs.name(next) != p {
				t.Errorf("%q finds %q", p, rs.name(next))
			}
		}
		if rs.root.path != "" || rs.root.indices != "" {
			list := make(Params, 0, 8)
			rs.root.getValue(input, func() *Params { return &list })
			rs.root.getValue("/"+input, nil)
		}
	})
}
