package web

import (
	"context"
	"errors"
	"fmt"
	"io"
	"net"
	"net/http"
	"net/http/httptest"
	"strings"
	"testing"
	"time"
)

type auth struct {
	UserID    uint64 `json:"userID"`
	UserRight int64  `json:"userRight"`
}

// tokenService is a token-verification service of the kind the skeleton
// calls, with a few routes that answer any status.
func tokenService(t *testing.T) *httptest.Server {
	a, _ := newApp()
	a.Get("/auth", func(c *Ctx) (any, error) {
		if c.BearerToken() != "good" {
			return nil, ErrUnauthorized
		}
		if c.Accept() != "application/json" {
			return nil, ErrUnexpected
		}
		return auth{42, 3}, nil
	})
	a.Post("/names", func(c *Ctx) (any, error) {
		var name string
		if err := c.TryParseBody(&name); err != nil {
			return nil, err
		}
		if name == "" {
			return nil, Invalid("bad name")
		}
		return "created " + name, nil
	})
	a.Get("/status/:code", func(c *Ctx) (any, error) {
		code, _ := c.ParamInt("code")
		return Callback(func(w http.ResponseWriter, r *http.Request) error {
			w.WriteHeader(code)
			if code == 400 {
				w.Write([]byte("not json"))
			}
			return nil
		}), ErrCallback
	})
	a.Get("/header", func(c *Ctx) (any, error) { return c.Get("X-Custom"), nil })
	// A careless service that quotes the credentials it refuses.
	a.Get("/echo", func(c *Ctx) (any, error) {
		return nil, fmt.Errorf("token rejected: %s, again: %s", c.Get("Authorization"), c.BearerToken())
	})
	a.Get("/moved", func(c *Ctx) (any, error) {
		c.Writer().Header().Set("Location", "/auth")
		return nil, ErrFound
	})
	a.Get("/slow", func(c *Ctx) (any, error) {
		select {
		case <-time.After(5 * time.Second):
		case <-c.Context().Done():
		}
		return nil, nil
	})
	s := httptest.NewServer(a)
	t.Cleanup(s.Close)
	return s
}

func TestDoMapsStatusesToResultsAndErrors(t *testing.T) {
	s := tokenService(t)
	var got auth
	if err := Do("GET", s.URL+"/auth", "good", nil, nil, &got, nil); err != nil || got != (auth{42, 3}) {
		t.Fatalf("auth: %v %+v", err, got)
	}
	// A redirect is followed, the credentials with it on the same host.
	got = auth{}
	if err := Do("GET", s.URL+"/moved", "good", nil, nil, &got, nil); err != nil || got.UserID != 42 {
		t.Errorf("moved: %v %+v", err, got)
	}

	var created string
	tests := []struct {
		method, path, body string
		prepare            func(*http.Request)
		result             any
		want               error
		message            string
	}{
		{"GET", "/auth", "", nil, &got, ErrUnauthorized, ""},
		{"GET", "/status/403", "", nil, &got, ErrForbidden, ""},
		{"GET", "/nowhere", "", nil, &got, ErrNotFound, ""},
		{"GET", "/status/500", "", nil, &got, ErrUnexpected, ""},
		{"GET", "/status/302", "", nil, &got, ErrUnexpected, ""},
		{"GET", "/status/204", "", nil, &got, nil, ""},
		{"GET", "/status/202", "", nil, nil, nil, ""},
		{"POST", "/names", `""`, nil, &created, nil, "bad name"},
		{"GET", "/status/400", "", nil, nil, nil, "invalid character 'o' in literal null (expecting 'u')"},
		// Without the JSON "Accept" the service answers 400 "unexpected".
		{"GET", "/auth", "", func(r *http.Request) {}, &got, nil, "unexpected"},
	}
	for _, tt := range tests {
		var body io.Reader
		if tt.body != "" {
			body = strings.NewReader(tt.body)
		}
		token := ""
		if tt.prepare != nil {
			token = "good"
		}
		err := Do(tt.method, s.URL+tt.path, token, body, tt.prepare, tt.result, nil)
		if tt.message != "" {
			if err == nil || err.Error() != tt.message {
				t.Errorf("%s %s: %v, want %q", tt.method, tt.path, err, tt.message)
			}
		} else if err != tt.want {
			t.Errorf("%s %s: %v, want %v", tt.method, tt.path, err, tt.want)
		}
	}

	if err := Do("POST", s.URL+"/names", "", strings.NewReader(`"ann"`), nil, &created, nil); err != nil || created != "created ann" {
		t.Errorf("names: %v %q", err, created)
	}
	seen := ""
	handler := func(status int, body []byte) error {
		seen = fmt.Sprintf("%d %s", status, body)
		return errors.New("handled")
	}
	if err := Do("POST", s.URL+"/names", "", strings.NewReader(`""`), nil, &created, handler); err == nil ||
		err.Error() != "handled" || seen != "400 \"bad name\"\n" {
		t.Errorf("handler: %v %q", err, seen)
	}
	if err := Do("POST", s.URL+"/names", "", strings.NewReader(`""`), nil, &created,
		func(int, []byte) error { return nil }); err != nil {
		t.Errorf("handler without error: %v", err)
	}
	header := ""
	if err := Do("GET", s.URL+"/header", "", nil, func(r *http.Request) { r.Header.Set("X-Custom", "yes") }, &header, nil); err != nil || header != "yes" {
		t.Errorf("prepare: %v %q", err, header)
	}
	wrong := 0
	if err := Do("GET", s.URL+"/auth", "good", nil, nil, &wrong, nil); err == nil ||
		err.Error() != "json: cannot unmarshal object into Go value of type int" {
		t.Errorf("decoding: %v", err)
	}
}

// A token the other service echoes is neither answered nor logged, and a
// bad-request handler's error that quotes it keeps its status.
func TestDoNeverHandsOnTheToken(t *testing.T) {
	s := tokenService(t)
	const token = "SuperSecretToken123"
	err := Do("GET", s.URL+"/echo", token, nil, nil, nil, nil)
	if err == nil || err.Error() != "token rejected: Bearer ***, again: ***" {
		t.Errorf("echo: %v", err)
	}
	err = Do("GET", s.URL+"/echo", token, nil, nil, nil, func(status int, body []byte) error {
		return fmt.Errorf("%d %s: %w", status, body, ErrForbidden)
	})
	if err == nil || strings.Contains(err.Error(), token) || !errors.Is(err, ErrForbidden) {
		t.Errorf("handler: %v", err)
	}

	a, logs := newApp()
	a.Get("/me", func(c *Ctx) (any, error) {
		return nil, DoContext(c.Context(), "GET", s.URL+"/echo", c.BearerToken(), nil, nil, nil, nil)
	})
	got := serve(a, "GET", "/me", "", "Authorization", "Bearer "+token)
	if got.Code != 400 || strings.Contains(got.Body.String(), token) || strings.Contains(logs.String(), token) ||
		!strings.Contains(logs.String(), " 400 token rejected: Bearer ***") {
		t.Errorf("answer %d %q, log %q", got.Code, got.Body, logs)
	}
}

func TestDoReportsUnreachableAndSlowServicesWithoutTheirAddress(t *testing.T) {
	s := tokenService(t)
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		t.Fatal(err)
	}
	refused := "http://" + ln.Addr().String() + "/auth"
	ln.Close()

	ctx, cancel := context.WithTimeout(context.Background(), 200*time.Millisecond)
	defer cancel()
	tests := []struct {
		name string
		call func() error
		want error
	}{
		{"refused", func() error { return Do("GET", refused, "t", nil, nil, nil, nil) }, ErrBadGateway},
		{"scheme", func() error { return Do("GET", "ftp://x/", "t", nil, nil, nil, nil) }, ErrBadGateway},
		{"url", func() error { return Do("GET", "http://[::1", "t", nil, nil, nil, nil) }, ErrBadGateway},
		{"deadline", func() error { return DoContext(ctx, "GET", s.URL+"/slow", "t", nil, nil, nil, nil) }, ErrGatewayTimeout},
		{"client time-out", func() error {
			defer func(d time.Duration) { client.Timeout = d }(client.Timeout)
			client.Timeout = 200 * time.Millisecond
			return Do("GET", s.URL+"/slow", "t", nil, nil, nil, nil)
		}, ErrGatewayTimeout},
	}
	for _, tt := range tests {
		start := time.Now()
		err := tt.call()
		if !errors.Is(err, tt.want) || err.Error() != tt.want.Error() {
			t.Errorf("%s: %v", tt.name, err)
		}
		if time.Since(start) > 3*time.Second {
			t.Errorf("%s: took %v", tt.name, time.Since(start))
		}
	}

	// Through an application: the client sees the status and the bare
	// message, the log the detail.
	a, logs := newApp()
	a.Get("/me", func(c *Ctx) (any, error) {
		var who auth
		err := DoContext(c.Context(), "GET", refused, c.BearerToken(), nil, nil, &who, nil)
		return who, err
	})
	got := serve(a, "GET", "/me", "", "Authorization", "Bearer x")
	if got.Code != 502 || got.Body.String() != "\"bad gateway\"\n" {
		t.Errorf("answer %d %q", got.Code, got.Body)
	}
	if !strings.Contains(logs.String(), " 502 bad gateway (Get \""+refused+"\": dial tcp ") {
		t.Errorf("log %q", logs)
	}
}
