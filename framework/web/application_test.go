package web

import (
	"bytes"
	"encoding/gob"
	"errors"
	"fmt"
	"io"
	"log"
	"net/http"
	"net/http/httptest"
	"reflect"
	"strings"
	"testing"
	"testing/fstest"
)

type item struct {
	Name  string
	Count int64
}

// newApp returns an application that logs into the returned buffer.
func newApp() (*Application, *bytes.Buffer) {
	var logs bytes.Buffer
	a := &Application{}
	a.SetLogger(log.New(&logs, "", 0))
	return a, &logs
}

// serve runs one in-memory request; headers come in name, value pairs.
func serve(a *Application, method, target, body string, headers ...string) *httptest.ResponseRecorder {
	var r *http.Request
	if body == "" {
		r = httptest.NewRequest(method, target, nil)
	} else {
		r = httptest.NewRequest(method, target, strings.NewReader(body))
	}
	for i := 0; i+1 < len(headers); i += 2 {
		r.Header.Set(headers[i], headers[i+1])
	}
	w := httptest.NewRecorder()
	a.ServeHTTP(w, r)
	return w
}

func TestValuesAndEmptyRepliesGetTheirStatus(t *testing.T) {
	a, logs := newApp()
	a.Get("/items/:name/:count", func(c *Ctx) (any, error) {
		n, err := c.ParamInt64("count")
		return item{c.Param("name"), n}, err
	})
	a.Post("/items", func(c *Ctx) (any, error) { return item{"new", 1}, nil })
	a.Delete("/items/:name", func(c *Ctx) (any, error) { return nil, nil })

	got := serve(a, "GET", "/items/a%20b/7", "")
	if got.Code != 200 || got.Body.String() != "{\"Name\":\"a b\",\"Count\":7}\n" ||
		got.Header().Get("Content-Type") != "application/json" {
		t.Errorf("GET: %d %q %q", got.Code, got.Body, got.Header())
	}
	if got := serve(a, "POST", "/items", ""); got.Code != 201 {
		t.Errorf("POST: %d", got.Code)
	}
	if got := serve(a, "DELETE", "/items/x", ""); got.Code != 204 || got.Body.Len() != 0 {
		t.Errorf("DELETE: %d %q", got.Code, got.Body)
	}
	if logs.Len() != 0 {
		t.Errorf("log: %q", logs)
	}
}

// Client errors are answered with their own text; server errors, and any
// error the framework does not know, with their kind alone, the detail only
// in the log line.
func TestErrorsBecomeStatusesWithTheMessageAndALogLine(t *testing.T) {
	refused := errors.New("Error 1062 (23000): Duplicate entry 'x' for key 'udx_tags_label'")
	dial := errors.New("dial tcp 127.0.0.1:3306: connect: connection refused")
	tests := []struct {
		err    error
		status int
		body   string // the error's message when empty
		log    string // the error's message when empty
	}{
		{ErrNotFound, 404, "", ""}, {ErrUnauthorized, 401, "", ""}, {ErrForbidden, 403, "", ""},
		{ErrMovedPermanently, 301, "", ""}, {ErrFound, 302, "", ""}, {ErrTemporaryRedirect, 307, "", ""},
		{ErrPermanentRedirect, 308, "", ""}, {ErrNotImplemented, 501, "", ""}, {ErrMethodNotAllowed, 400, "", ""},
		{ErrContentTypeNotSupported, 415, "", ""}, {ErrCrossOriginRequestBlocked, 400, "", ""},
		{ErrUnexpected, 400, "", ""}, {ErrInvalid, 400, "", ""}, {ErrRequestEntityTooLarge, 413, "", ""},
		{ErrBadGateway, 502, "", ""}, {ErrGatewayTimeout, 504, "", ""}, {ErrConflict, 409, "", ""},
		{ErrServiceUnavailable, 503, "", ""}, {ErrInternal, 500, "", ""},
		{fmt.Errorf("user 7: %w", ErrNotFound), 404, "", ""},
		{Invalid("name required"), 400, "", ""},
		{fmt.Errorf("filter: %w", ErrInvalid), 400, "", ""},
		{Conflict("label already exists", refused), 409, "label already exists",
			"label already exists (" + refused.Error() + ")"},
		{Unavailable(dial), 503, "service unavailable", "service unavailable (" + dial.Error() + ")"},
		{fmt.Errorf("%s: %w", dial, ErrServiceUnavailable), 503, "service unavailable", ""},
		{fmt.Errorf("proxy at 10.0.0.2: %w", ErrNotImplemented), 501, "not implemented", ""},
		// Unknown errors are the application's own failures.
		{refused, 500, "internal error", ""},
		{ErrCallback, 500, "internal error", ""}, // without a Callback to call
	}
	for _, tt := range tests {
		a, logs := newApp()
		a.Get("/x", func(c *Ctx) (any, error) {
			c.Init(9, 3)
			c.Writer().Header().Set("Location", "/y")
			c.Writer().Write([]byte("dropped"))
			return nil, tt.err
		})
		got := serve(a, "GET", "/x", "")
		body, logged := tt.body, tt.log
		if body == "" {
			body = tt.err.Error()
		}
		if logged == "" {
			logged = tt.err.Error()
		}
		if got.Code != tt.status || got.Body.String() != `"`+body+`"`+"\n" || got.Header().Get("Location") != "/y" {
			t.Errorf("%v: %d %q", tt.err, got.Code, got.Body)
		}
		if want := fmt.Sprintf("192.0.2.1:1234 example.com 9 GET /x %d %s\n", tt.status, logged); logs.String() != want {
			t.Errorf("%v: log %q, want %q", tt.err, logs, want)
		}
	}
}

func TestResponsesAreEncodedAsNegotiated(t *testing.T) {
	a, _ := newApp()
	a.Get("/v/:type", func(c *Ctx) (any, error) {
		c.SetContentType(c.Query("as"))
		if c.Param("type") == "error" {
			return nil, ErrNotFound
		}
		return item{"i", 3}, nil
	})
	tests := []struct {
		target, status, contentType, body string
	}{
		{"/v/value?as=application/json", "200", "application/json", "{\"Name\":\"i\",\"Count\":3}\n"},
		{"/v/value?as=text/plain", "200", "text/plain", "{\"Name\":\"i\",\"Count\":3}\n"},
		{"/v/value?as=application/xml", "200", "application/xml", "<item><Name>i</Name><Count>3</Count></item>"},
		{"/v/error?as=application/xml", "404", "application/xml", "<string>not found</string>"},
		{"/v/error?as=application/json", "404", "application/json", "\"not found\"\n"},
		// A value the encoding cannot write is a failure, not an empty success.
		{"/v/value?as=application/octet-stream", "501", "text/plain; charset=utf-8", "not implemented"},
		{"/v/value?as=application/x-avro", "501", "text/plain; charset=utf-8", "not implemented"},
	}
	for _, tt := range tests {
		got := serve(a, "GET", tt.target, "")
		if fmt.Sprint(got.Code) != tt.status || got.Header().Get("Content-Type") != tt.contentType ||
			got.Body.String() != tt.body {
			t.Errorf("%s: %d %q %q", tt.target, got.Code, got.Header().Get("Content-Type"), got.Body)
		}
	}

	got := serve(a, "GET", "/v/value?as=application/x-gob", "")
	var back item
	if err := gob.NewDecoder(got.Body).Decode(&back); err != nil || back != (item{"i", 3}) ||
		got.Header().Get("Content-Type") != "application/x-gob" {
		t.Errorf("gob: %v %+v %q", err, back, got.Header())
	}
}

func TestValuesThatCannotBeEncodedAreAnsweredInPlainText(t *testing.T) {
	a, logs := newApp()
	a.Get("/chan", func(c *Ctx) (any, error) {
		c.SetOrigin("http://a")
		return make(chan int), nil
	})
	got := serve(a, "GET", "/chan", "")
	if got.Code != 500 || got.Body.String() != "internal error" ||
		got.Header().Get("Access-Control-Allow-Origin") != "" {
		t.Errorf("%d %q %q", got.Code, got.Body, got.Header())
	}
	if !strings.HasSuffix(logs.String(), " GET /chan 500 json: unsupported type: chan int\n") {
		t.Errorf("log %q", logs)
	}
}

func TestCallbackRepliesWriteTheResponseThemselves(t *testing.T) {
	a, logs := newApp()
	a.Get("/ok", func(c *Ctx) (any, error) {
		return Callback(func(w http.ResponseWriter, r *http.Request) error {
			w.WriteHeader(202)
			io.WriteString(w, "custom")
			return nil
		}), ErrCallback
	})
	a.Get("/fails", func(c *Ctx) (any, error) {
		return func(w http.ResponseWriter, r *http.Request) error {
			io.WriteString(w, "half")
			return errors.New("stream broke")
		}, ErrCallback
	})
	a.Get("/refuses", func(c *Ctx) (any, error) {
		return Callback(func(w http.ResponseWriter, r *http.Request) error {
			return Invalid("range not satisfiable")
		}), ErrCallback
	})
	if got := serve(a, "GET", "/ok", ""); got.Code != 202 || got.Body.String() != "custom" {
		t.Errorf("ok: %d %q", got.Code, got.Body)
	}
	if got := serve(a, "GET", "/fails", ""); got.Code != 500 || got.Body.String() != "internal error" {
		t.Errorf("fails: %d %q", got.Code, got.Body)
	}
	if !strings.HasSuffix(logs.String(), "GET /fails 500 stream broke\n") {
		t.Errorf("log %q", logs)
	}
	if got := serve(a, "GET", "/refuses", ""); got.Code != 400 || got.Body.String() != "range not satisfiable" {
		t.Errorf("refuses: %d %q", got.Code, got.Body)
	}
}

func TestPanicsInCallbacksBecomeACleanInternalServerError(t *testing.T) {
	a, logs := newApp()
	a.Get("/boom", func(c *Ctx) (any, error) {
		c.Writer().Header().Set("X-Half", "1")
		io.WriteString(c.Writer(), "half a response")
		panic("kaput")
	})
	got := serve(a, "GET", "/boom", "")
	if got.Code != 500 || got.Body.Len() != 0 || got.Header().Get("X-Half") != "" {
		t.Errorf("%d %q %q", got.Code, got.Body, got.Header())
	}
	if logs.String() != "192.0.2.1:1234 example.com GET /boom rcv: kaput\n" {
		t.Errorf("log %q", logs)
	}

	// The panic callback is told instead, and may panic itself.
	var seen []string
	a.SetPanic(func(w http.ResponseWriter, r *http.Request, v any) {
		seen = append(seen, fmt.Sprintf("%s: %v", r.URL.Path, v))
		if v == 42 {
			panic("again")
		}
	})
	a.Get("/int", func(c *Ctx) (any, error) { panic(42) })
	a.Get("/err", func(c *Ctx) (any, error) { panic(errors.New("e")) })
	for _, path := range []string{"/int", "/err"} {
		if got := serve(a, "GET", path, ""); got.Code != 500 {
			t.Errorf("%s: %d", path, got.Code)
		}
	}
	if strings.Join(seen, ",") != "/int: 42,/err: e" {
		t.Errorf("seen %q", seen)
	}
}

// Whatever a request carries into a log line (its path, its host, an error
// text quoting the body, a panic value) cannot start a line of its own.
func TestLogLinesCannotBeForged(t *testing.T) {
	a, logs := newApp()
	a.Get("/category/:name", func(c *Ctx) (any, error) {
		return nil, fmt.Errorf("no category %q\n%s", "x", c.Param("name"))
	})
	a.Get("/boom/:name", func(c *Ctx) (any, error) { panic("bad\r\n" + c.Param("name")) })
	serve(a, "GET", "/category/x%0d%0aSet-Cookie:%20a=b%00%ff", "")
	serve(a, "GET", "/boom/%e2%80%ae", "")
	want := "192.0.2.1:1234 example.com 0 GET /category/x\\r\\nSet-Cookie: a=b\\x00\\xff 400 " +
		"no category \"x\"\\nx\\r\\nSet-Cookie: a=b\\x00\\xff\n" +
		"192.0.2.1:1234 example.com GET /boom/\\u202e rcv: bad\\r\\n\\u202e\n"
	if logs.String() != want {
		t.Errorf("log\n%q, want\n%q", logs, want)
	}
}

func TestPanicAfterTheResponseStartedAbortsTheConnection(t *testing.T) {
	a, logs := newApp()
	a.Get("/big", func(c *Ctx) (any, error) {
		c.Writer().Write(make([]byte, maxHeldBytes+1))
		panic("kaput")
	})
	defer func() {
		if v := recover(); v != http.ErrAbortHandler {
			t.Errorf("recovered %v", v)
		}
		if !strings.HasSuffix(logs.String(), " GET /big rcv: kaput\n") {
			t.Errorf("log %q", logs)
		}
	}()
	serve(a, "GET", "/big", "")
}

func TestPreflightListsAllowedMethodsInOrder(t *testing.T) {
	a, _ := newApp()
	none := func(c *Ctx) (any, error) { return nil, nil }
	a.Get("/config/rbac/", none)
	a.Post("/config/rbac/", none)
	a.Get("/other", none)
	var calls []string
	a.SetCORS(func(set func(key, value string), origin string, methods []string) {
		set("access-control-max-age", "86400")
		calls = append(calls, origin+" "+strings.Join(methods, ","))
	})
	got := serve(a, "OPTIONS", "/config/rbac/", "", "Origin", "http://localhost:3000")
	if got.Code != 204 || got.Header().Get("Access-Control-Max-Age") != "86400" {
		t.Errorf("%d %q", got.Code, got.Header())
	}
	// Without an origin, or for an unknown path, the callback is not asked.
	serve(a, "OPTIONS", "/config/rbac/", "")
	if got := serve(a, "OPTIONS", "/nowhere", "", "Origin", "x"); got.Code != 204 {
		t.Errorf("unknown path: %d", got.Code)
	}
	if want := []string{"http://localhost:3000 GET,OPTIONS,POST"}; !reflect.DeepEqual(calls, want) {
		t.Errorf("calls %q", calls)
	}
	if got := a.allowed("*", "OPTIONS"); !reflect.DeepEqual(got, []string{"GET", "OPTIONS", "POST"}) {
		t.Errorf("server-wide %q", got)
	}
}

func TestUnmatchedRequestsGetNotFound(t *testing.T) {
	a, _ := newApp()
	a.Get("/x", func(c *Ctx) (any, error) { return nil, nil })
	for _, tt := range []struct{ method, path string }{{"GET", "/y"}, {"POST", "/x"}, {"OPTIONS", "/x"}, {"GET", "/x/"}} {
		if got := serve(a, tt.method, tt.path, ""); got.Code != 404 || got.Body.String() != "404 page not found\n" {
			t.Errorf("%s %s: %d %q", tt.method, tt.path, got.Code, got.Body)
		}
	}
	a.NotFound = http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) { w.WriteHeader(410) })
	if got := serve(a, "GET", "/y", ""); got.Code != 410 {
		t.Errorf("NotFound: %d", got.Code)
	}
}

func TestRegistrationMistakesPanicWithTheirMessage(t *testing.T) {
	a, _ := newApp()
	ok := func(c *Ctx) (any, error) { return nil, nil }
	tests := []struct {
		register func()
		message  string
	}{
		{func() { a.addRoute("", "/x", ok) }, "method must not be empty"},
		{func() { a.Get("x", ok) }, "path must begin with '/' in path 'x'"},
		{func() { a.Get("", ok) }, "path must begin with '/' in path ''"},
		{func() { a.Get("/x", nil) }, "callback must not be nil"},
		{func() { a.ServeFiles("/static/", http.Dir(".")) }, "path must end with /*filepath in path '/static/'"},
		{func() { a.Get("/a/:id", ok); a.Put("/a/:id", ok); a.Get("/a/:name", ok) },
			"':name' in new path '/a/:name' conflicts with existing wildcard ':id' in existing prefix '/a/:id'"},
	}
	for _, tt := range tests {
		func() {
			defer func() {
				if v := recover(); v != tt.message {
					t.Errorf("got %v, want %q", v, tt.message)
				}
			}()
			tt.register()
		}()
	}
	if a.Inspect() != "" {
		t.Error("Inspect")
	}
}

type pooled struct {
	Name     string
	released *int
}

func (p pooled) Release() { *p.released++ }

func TestReleasableValuesAreReleasedAfterWriting(t *testing.T) {
	a, _ := newApp()
	released := 0
	a.Get("/p", func(c *Ctx) (any, error) { return pooled{"p", &released}, nil })
	if got := serve(a, "GET", "/p", ""); got.Body.String() != "{\"Name\":\"p\"}\n" || released != 1 {
		t.Errorf("%q released %d", got.Body, released)
	}
}

func TestContextsComeCleanFromThePool(t *testing.T) {
	a, _ := newApp()
	a.Get("/a/:id", func(c *Ctx) (any, error) {
		if c.UserID() != 0 || c.ContentType() != "" || (c.Param("id") == "x" && c.Query("q") != "") {
			t.Errorf("dirty context: %d %q %q", c.UserID(), c.ContentType(), c.Query("q"))
		}
		c.Init(5, 5)
		c.SetContentType("application/xml")
		return c.Param("id"), nil
	})
	for i := 0; i < 3; i++ {
		if got := serve(a, "GET", fmt.Sprintf("/a/%d?q=1", i), ""); got.Body.String() != fmt.Sprintf("<string>%d</string>", i) {
			t.Errorf("%d: %q", i, got.Body)
		}
		// The query of one request is not seen by the next.
		serve(a, "GET", "/a/x", "")
	}
}

func TestBodiesAreLimited(t *testing.T) {
	a, logs := newApp()
	a.MaxBodyBytes = 16
	a.Post("/echo", func(c *Ctx) (any, error) {
		var s string
		err := c.TryParseBody(&s)
		return s, err
	})
	a.Post("/form", func(c *Ctx) (any, error) { return c.Form("a"), nil })
	a.Post("/stream", func(c *Ctx) (any, error) {
		return Callback(func(w http.ResponseWriter, r *http.Request) error {
			_, err := io.Copy(w, r.Body)
			return err
		}), ErrCallback
	})

	if got := serve(a, "POST", "/echo", `"fits in 16"`, "Content-Type", "application/json"); got.Code != 201 {
		t.Errorf("small: %d %q", got.Code, got.Body)
	}
	// Declared too large: answered before any callback runs.
	got := serve(a, "POST", "/echo", `"a little more than 16"`, "Content-Type", "application/json")
	if got.Code != 413 || got.Header().Get("Connection") != "close" {
		t.Errorf("declared: %d %q", got.Code, got.Body)
	}
	// Not declared (chunked): the read fails, and the answer is 413 whatever
	// the callback made of it, even when it ignored the failure.
	for _, path := range []string{"/echo", "/form", "/stream"} {
		r := httptest.NewRequest("POST", path, io.MultiReader(strings.NewReader(`"`), strings.NewReader(strings.Repeat("x", 40)+`"`)))
		r.ContentLength = -1
		r.Header.Set("Content-Type", "application/json")
		if path == "/form" {
			r.Header.Set("Content-Type", "application/x-www-form-urlencoded")
		}
		w := httptest.NewRecorder()
		a.ServeHTTP(w, r)
		want := "\"request entity too large\"\n"
		if path == "/stream" {
			want = "request entity too large" // a Callback's failure is plain text
		}
		if w.Code != 413 || w.Body.String() != want {
			t.Errorf("%s: %d %q", path, w.Code, w.Body)
		}
	}
	if !strings.Contains(logs.String(), "POST /echo 413 request entity too large\n") {
		t.Errorf("log %q", logs)
	}
	if (&Application{}).bodyLimit() != 32<<20 || (&Application{MaxBodyBytes: -1}).bodyLimit() > 0 {
		t.Error("default limits")
	}
}

func TestBodyIsDecodedByItsOwnTypeAndAnsweredInTheNegotiatedOne(t *testing.T) {
	a, _ := newApp()
	a.Post("/items", func(c *Ctx) (any, error) {
		c.SetContentType(c.Accept()) // as the middleware does before the callback
		var it item
		err := c.TryParseBody(&it)
		return it, err
	})
	tests := []struct {
		contentType, accept, body, status, answer string
	}{
		{"application/json", "application/xml", `{"Name":"j","Count":1}`, "201", "<item><Name>j</Name><Count>1</Count></item>"},
		{"application/xml; charset=utf-8", "application/json", "<item><Name>x</Name><Count>2</Count></item>", "201", "{\"Name\":\"x\",\"Count\":2}\n"},
		// A body of no known type is read as the negotiated one.
		{"application/x-www-form-urlencoded", "application/json", `{"Name":"f","Count":3}`, "201", "{\"Name\":\"f\",\"Count\":3}\n"},
		{"text/plain", "text/plain", "x", "415", "\"content-type not supported\"\n"},
		{"application/json", "application/json", `{"Count":"many"}`, "400",
			"\"json: cannot unmarshal string into Go struct field item.Count of type int64\"\n"},
		{"application/json", "application/json", ``, "400", "\"EOF\"\n"},
	}
	for _, tt := range tests {
		got := serve(a, "POST", "/items", tt.body, "Content-Type", tt.contentType, "Accept", tt.accept)
		if fmt.Sprint(got.Code) != tt.status || got.Body.String() != tt.answer {
			t.Errorf("%s -> %s: %d %q", tt.contentType, tt.accept, got.Code, got.Body)
		}
	}
}

// Gob bodies are refused unless the application lets them in; then a
// stream that announces more than it holds is refused before the decoder
// sees it, and a body longer than the limit is not read past it.
func TestGobBodiesOnlyWhenLetIn(t *testing.T) {
	var valid bytes.Buffer
	gob.NewEncoder(&valid).Encode(item{"g", 4})
	hostile := "\xfc\x40\x00\x00\x00"
	a, _ := newApp()
	a.MaxBodyBytes = 1 << 10
	a.Post("/items", func(c *Ctx) (any, error) {
		c.SetContentType(c.Accept())
		var it item
		err := c.TryParseBody(&it)
		return it, err
	})
	tests := []struct {
		gobBodies                 bool
		contentType, accept, body string
		status                    int
		answer                    string
	}{
		{false, "application/x-gob", "application/json", valid.String(), 415, "\"content-type not supported\"\n"},
		{false, "application/x-gob", "application/json", hostile, 415, "\"content-type not supported\"\n"},
		// Read as gob because the answer is to be gob.
		{false, "text/plain", "application/x-gob", hostile, 415, ""},
		{true, "application/x-gob", "application/json", valid.String(), 201, "{\"Name\":\"g\",\"Count\":4}\n"},
		{true, "application/x-gob", "application/json", hostile, 400,
			"\"gob: a message of 1073741824 bytes announced, 0 follow\"\n"},
		{true, "application/x-gob", "application/json", "\x01" + strings.Repeat("\x00", 1<<10), 413,
			"\"request entity too large\"\n"},
	}
	for _, tt := range tests {
		a.GobBodies = tt.gobBodies
		r := httptest.NewRequest("POST", "/items", strings.NewReader(tt.body))
		r.ContentLength = -1 // sent in chunks: only reading tells the size
		r.Header.Set("Content-Type", tt.contentType)
		r.Header.Set("Accept", tt.accept)
		got := httptest.NewRecorder()
		a.ServeHTTP(got, r)
		if got.Code != tt.status || (tt.answer != "" && got.Body.String() != tt.answer) {
			t.Errorf("GobBodies %v, %s as %s: %d %q", tt.gobBodies, tt.contentType, tt.accept, got.Code, got.Body)
		}
	}
}

func TestServeFilesServesOnlyBelowItsRoot(t *testing.T) {
	a, _ := newApp()
	big := strings.Repeat("0123456789", maxHeldBytes/5)
	a.ServeFiles("/static/*filepath", http.FS(fstest.MapFS{
		"sub/a.css":  {Data: []byte("body{}")},
		"index.html": {Data: []byte("<p>home</p>")},
		"big.txt":    {Data: []byte(big)},
	}))
	tests := []struct {
		path, status, contentType, body string
	}{
		{"/static/sub/a.css", "200", "text/css; charset=utf-8", "body{}"},
		{"/static/", "200", "text/html; charset=utf-8", "<p>home</p>"},
		{"/static/big.txt", "200", "text/plain; charset=utf-8", big},
		{"/static/nope", "404", "text/plain; charset=utf-8", "404 page not found\n"},
		{"/static/../../../etc/passwd", "404", "text/plain; charset=utf-8", "404 page not found\n"},
	}
	for _, tt := range tests {
		got := serve(a, "GET", tt.path, "")
		if fmt.Sprint(got.Code) != tt.status || got.Header().Get("Content-Type") != tt.contentType ||
			got.Body.String() != tt.body {
			t.Errorf("%s: %d %q %.40q", tt.path, got.Code, got.Header().Get("Content-Type"), got.Body)
		}
	}
}

func TestCreateApplicationIsOnePerProcess(t *testing.T) {
	if CreateApplication() != CreateApplication() {
		t.Error("two applications")
	}
}

// FuzzServeHTTP sends requests with arbitrary paths, queries, bodies and
// content types: whatever comes in, the answer is a status, not a panic.
func FuzzServeHTTP(f *testing.F) {
	a, _ := newApp()
	a.MaxBodyBytes = 64
	a.GobBodies = true // so that the gob check meets what the fuzzer makes
	a.Get("/users/:id/posts/*rest", func(c *Ctx) (any, error) {
		id, err := c.ParamUint64("id")
		return []any{id, c.Param("rest"), c.QueryPage(1), c.QueryFilter(), c.HeaderAttrs()}, err
	})
	a.Post("/users/:id", func(c *Ctx) (any, error) {
		var v map[string]any
		if err := c.TryParseBody(&v); err != nil {
			return nil, err
		}
		return v, c.TryParseQuery("n", new(int8))
	})
	for _, seed := range []struct{ method, path, query, contentType, body string }{
		{"GET", "/users/7/posts/a/b", "page=2&filter=x%20eq%201", "", ""},
		{"GET", "/users/-1/posts/", "page=%zz&&=;", "", ""},
		{"POST", "/users/7", "n=300", "application/json", `{"a":[1,2,{"b":null}]}`},
		{"POST", "/users/7", "", "application/xml", "<a><b>"},
		{"POST", "/users/7", "", "application/x-gob", "\x0c\xff\x81\x03\x01\x01"},
		{"POST", "/users/7", "", "application/x-gob", "\x0e\xff\x81\x04\x01\x02\xff\x82\x00\x01\x0c\x01\x10\x00\x00" +
			"\x13\xff\x82\x00\x01\x01a\x06string\x0c\x04\x00\x02hi"},
		{"OPTIONS", "*", "", "", ""},
	} {
		f.Add(seed.method, seed.path, seed.query, seed.contentType, seed.body)
	}
	f.Fuzz(func(t *testing.T, method, path, query, contentType, body string) {
		r := httptest.NewRequest("GET", "/", strings.NewReader(body))
		r.Method = method
		r.URL.Path = path
		r.URL.RawQuery = query
		r.Header.Set("Content-Type", contentType)
		r.Header.Set("Attrs", query)
		w := httptest.NewRecorder()
		a.ServeHTTP(w, r)
		if w.Code < 200 || w.Code == 500 {
			t.Errorf("%s %s?%s: %d %q", method, path, query, w.Code, w.Body)
		}
	})
}

func TestReadBodyNeverHoldsMoreThanTheLimit(t *testing.T) {
	for _, size := range []int{0, 1, 700, 1000, 1001, 5000} {
		body := &limitedBody{rc: io.NopCloser(strings.NewReader(strings.Repeat("x", size))), left: 1000}
		b, err := readBody(body, -1, 1000)
		if cap(b) > 1000 || (size <= 1000 && (err != nil || len(b) != size)) ||
			(size > 1000 && err != ErrRequestEntityTooLarge) {
			t.Errorf("%d bytes: %d (cap %d) %v", size, len(b), cap(b), err)
		}
	}
	// A size announced is not room given.
	if b, err := readBody(strings.NewReader("0123456789"), 1<<30, 32<<20); err != nil || len(b) != 10 || cap(b) > 64<<10 {
		t.Errorf("announced 1 GiB: %d (cap %d) %v", len(b), cap(b), err)
	}
}
