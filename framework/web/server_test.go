package web

import (
	"bufio"
	"context"
	"crypto/ecdsa"
	"crypto/elliptic"
	"crypto/rand"
	"crypto/tls"
	"crypto/x509"
	"crypto/x509/pkix"
	"errors"
	"io"
	"math/big"
	"net"
	"net/http"
	"os"
	"path/filepath"
	"strings"
	"sync"
	"testing"
	"time"
)

type pair struct {
	A string
	B string
}

// pairApp answers the routes the server tests use.
func pairApp() *Application {
	a, _ := newApp()
	a.Get("/pair/:a/:b", func(c *Ctx) (any, error) { return pair{c.Param("a"), c.Param("b")}, nil })
	a.Post("/echo", func(c *Ctx) (any, error) {
		b, err := io.ReadAll(c.Body())
		return string(b), err
	})
	a.Get("/boom", func(c *Ctx) (any, error) { panic("kaput") })
	a.Get("/big", func(c *Ctx) (any, error) {
		return Callback(func(w http.ResponseWriter, r *http.Request) error {
			w.Header().Set("Content-Type", "application/octet-stream")
			chunk := make([]byte, 1<<20)
			for i := 0; i < 64; i++ {
				if _, err := w.Write(chunk); err != nil {
					return err
				}
			}
			return nil
		}), ErrCallback
	})
	a.Get("/bigboom", func(c *Ctx) (any, error) {
		c.Writer().Write(make([]byte, 2*maxHeldBytes))
		panic("late")
	})
	a.Get("/bigerror", func(c *Ctx) (any, error) {
		c.Writer().Write(make([]byte, 2*maxHeldBytes))
		return nil, ErrNotFound
	})
	return a
}

type running struct {
	addr     string
	server   *http.Server
	done     chan error
	stopOnce sync.Once
	err      error
}

// start serves a on network and addr until the test ends; options come
// after the one that learns the server and its address.
func start(t *testing.T, a *Application, network, addr string, config *tls.Config, options ...func(*http.Server)) *running {
	t.Helper()
	run := &running{done: make(chan error, 1)}
	bound := make(chan string, 1)
	learn := func(s *http.Server) {
		run.server = s
		s.BaseContext = func(l net.Listener) context.Context {
			bound <- l.Addr().String()
			return context.Background()
		}
	}
	go func() {
		opts := append([]func(*http.Server){learn}, options...)
		if config != nil {
			run.done <- a.ListenAndServeTLS(network, addr, config, opts...)
		} else {
			run.done <- a.ListenAndServe(network, addr, opts...)
		}
	}()
	select {
	case run.addr = <-bound:
	case err := <-run.done:
		t.Fatalf("serve: %v", err)
	}
	t.Cleanup(func() { run.stop() })
	return run
}

// stop shuts the server down and returns what ListenAndServe returned.
func (run *running) stop() error {
	run.stopOnce.Do(func() {
		run.server.Shutdown(context.Background())
		run.err = <-run.done
	})
	return run.err
}

// rawClient speaks HTTP/1.1 on a plain connection.
type rawClient struct {
	conn net.Conn
	r    *bufio.Reader
}

func dial(t *testing.T, addr string) *rawClient {
	t.Helper()
	conn, err := net.Dial("tcp", addr)
	if err != nil {
		t.Fatal(err)
	}
	t.Cleanup(func() { conn.Close() })
	return &rawClient{conn, bufio.NewReader(conn)}
}

func (c *rawClient) send(text string) { c.conn.Write([]byte(text)) }

// response reads one response: its status line and body.
func (c *rawClient) response(t *testing.T) (status, body string) {
	t.Helper()
	c.conn.SetReadDeadline(time.Now().Add(5 * time.Second))
	res, err := http.ReadResponse(c.r, nil)
	if err != nil {
		t.Fatalf("reading response: %v", err)
	}
	b, _ := io.ReadAll(res.Body)
	res.Body.Close()
	return res.Status, string(b)
}

// closed reports whether the server closes the connection within d,
// reading whatever comes before.
func (c *rawClient) closed(d time.Duration) (bool, int64) {
	c.conn.SetReadDeadline(time.Now().Add(d))
	n, err := io.Copy(io.Discard, c.r)
	var ne net.Error
	return !(errors.As(err, &ne) && ne.Timeout()), n
}

func TestServerAnswersOverTCPWithKeepAlive(t *testing.T) {
	run := start(t, pairApp(), "tcp", "127.0.0.1:0", nil)
	c := dial(t, run.addr)
	for _, path := range []string{"/pair/0/b", "/pair/x/y%20z"} {
		c.send("GET " + path + " HTTP/1.1\r\nHost: t\r\n\r\n")
		if status, body := c.response(t); status != "200 OK" || !strings.HasPrefix(body, `{"A":`) {
			t.Errorf("%s: %s %q", path, status, body)
		}
	}
	// Pipelined requests are answered in order.
	c.send("GET /pair/p/1 HTTP/1.1\r\nHost: t\r\n\r\nPOST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 6\r\n\r\nhello\n")
	if _, body := c.response(t); body != "{\"A\":\"p\",\"B\":\"1\"}\n" {
		t.Errorf("first: %q", body)
	}
	if status, body := c.response(t); status != "201 Created" || body != "\"hello\\n\"\n" {
		t.Errorf("second: %s %q", status, body)
	}
	// A panic is a 500, and the connection goes on.
	c.send("GET /boom HTTP/1.1\r\nHost: t\r\n\r\nGET /pair/after/boom HTTP/1.1\r\nHost: t\r\n\r\n")
	if status, _ := c.response(t); status != "500 Internal Server Error" {
		t.Errorf("boom: %s", status)
	}
	if _, body := c.response(t); !strings.Contains(body, "after") {
		t.Errorf("after boom: %q", body)
	}
	if err := run.stop(); err != http.ErrServerClosed {
		t.Errorf("stop: %v", err)
	}
}

func TestServerAnswersBadRequestsAndGoesOn(t *testing.T) {
	a := pairApp()
	a.MaxBodyBytes = 1 << 10
	// net/http allows 4 KiB over MaxHeaderBytes.
	run := start(t, a, "tcp", "127.0.0.1:0", nil, func(s *http.Server) { s.MaxHeaderBytes = 4096 })
	tests := []struct{ request, status string }{
		{"GARBAGE\r\n\r\n", "HTTP/1.1 400 Bad Request"},
		{"GET /x HTTP/1.1\r\nBad Header\r\n\r\n", "HTTP/1.1 400 Bad Request"},
		{"GET /x HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"}, // no Host
		{"GET nope HTTP/1.1\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request"},
		{"GET /%zz HTTP/1.1\r\nHost: t\r\n\r\n", "HTTP/1.1 400 Bad Request"},
		{"GET /x HTTP/2.0\r\nHost: t\r\n\r\n", "HTTP/1.1 505 HTTP Version Not Supported"},
		{"GET /x HTTP/1.1\r\nHost: t\r\nX-Big: " + strings.Repeat("b", 10000) + "\r\n\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
		{"POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: gzip\r\n\r\n", "HTTP/1.1 501 Not Implemented"},
		{"POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413 Request Entity Too Large"},
		{"POST /echo HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked\r\n\r\n800\r\n" + strings.Repeat("x", 2048) + "\r\n0\r\n\r\n",
			"HTTP/1.1 413 Request Entity Too Large"},
	}
	for _, tt := range tests {
		c := dial(t, run.addr)
		c.send(tt.request)
		c.conn.SetReadDeadline(time.Now().Add(5 * time.Second))
		line, _ := c.r.ReadString('\n')
		if !strings.HasPrefix(line, tt.status) {
			t.Errorf("%.40q: %q", tt.request, line)
		}
		if closed, _ := c.closed(2 * time.Second); !closed {
			t.Errorf("%.40q: left open", tt.request)
		}
	}
	c := dial(t, run.addr)
	c.send("GET /pair/still/up HTTP/1.1\r\nHost: t\r\n\r\n")
	if status, _ := c.response(t); status != "200 OK" {
		t.Errorf("still up: %s", status)
	}
}

func TestServerAbortsAResponseThatFailsAfterItStarted(t *testing.T) {
	run := start(t, pairApp(), "tcp", "127.0.0.1:0", nil)
	for _, path := range []string{"/bigboom", "/bigerror"} {
		c := dial(t, run.addr)
		c.send("GET " + path + " HTTP/1.1\r\nHost: t\r\n\r\n")
		c.conn.SetReadDeadline(time.Now().Add(5 * time.Second))
		res, err := http.ReadResponse(c.r, nil)
		if err != nil {
			t.Fatal(err)
		}
		if _, err := io.ReadAll(res.Body); err == nil {
			t.Errorf("%s: a broken response read as complete", path)
		}
	}
	d := dial(t, run.addr)
	d.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n")
	if status, _ := d.response(t); status != "200 OK" {
		t.Errorf("after abort: %s", status)
	}
}

func TestServerTimeOuts(t *testing.T) {
	run := start(t, pairApp(), "tcp", "127.0.0.1:0", nil, func(s *http.Server) {
		s.ReadHeaderTimeout = 300 * time.Millisecond
		s.ReadTimeout = 5 * time.Second
		s.WriteTimeout = 500 * time.Millisecond
		s.IdleTimeout = 300 * time.Millisecond
	})

	// A client that sends its header slowly is cut off.
	slow := dial(t, run.addr)
	begin := time.Now()
	slow.send("GET /pair/a/b HTTP/1.1\r\n")
	if closed, _ := slow.closed(2 * time.Second); !closed || time.Since(begin) > 1500*time.Millisecond {
		t.Errorf("slow header: closed %v after %v", closed, time.Since(begin))
	}

	// A client that never reads is cut off while the others are served.
	lazy := dial(t, run.addr)
	lazy.send("GET /big HTTP/1.1\r\nHost: t\r\n\r\n")
	time.Sleep(800 * time.Millisecond)
	other := dial(t, run.addr)
	other.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n")
	if status, _ := other.response(t); status != "200 OK" {
		t.Errorf("other: %s", status)
	}
	if closed, n := lazy.closed(3 * time.Second); !closed || n >= 64<<20 {
		t.Errorf("lazy reader: closed %v after %d bytes", closed, n)
	}

	// An idle kept-alive connection is closed.
	idle := dial(t, run.addr)
	idle.send("GET /pair/a/b HTTP/1.1\r\nHost: t\r\n\r\n")
	idle.response(t)
	begin = time.Now()
	if closed, _ := idle.closed(2 * time.Second); !closed || time.Since(begin) > 1500*time.Millisecond {
		t.Errorf("idle: closed %v after %v", closed, time.Since(begin))
	}
}

func TestServerOnAUnixSocketRemovesItsFile(t *testing.T) {
	path := filepath.Join(t.TempDir(), "unix.sock")
	run := start(t, pairApp(), "unix", path, nil, func(s *http.Server) { s.ReadHeaderTimeout = time.Second })
	if run.addr != path {
		t.Errorf("bound %q", run.addr)
	}
	hc := &http.Client{Transport: &http.Transport{DialContext: func(ctx context.Context, _, _ string) (net.Conn, error) {
		return (&net.Dialer{}).DialContext(ctx, "unix", path)
	}}}
	res, err := hc.Get("http://localhost/pair/u/s")
	if err != nil {
		t.Fatal(err)
	}
	body, _ := io.ReadAll(res.Body)
	res.Body.Close()
	if res.StatusCode != 200 || string(body) != "{\"A\":\"u\",\"B\":\"s\"}\n" {
		t.Errorf("%d %q", res.StatusCode, body)
	}
	hc.CloseIdleConnections()
	if err := run.stop(); err != http.ErrServerClosed {
		t.Errorf("stop: %v", err)
	}
	if _, err := os.Stat(path); !os.IsNotExist(err) {
		t.Errorf("socket file left: %v", err)
	}
}

func TestServerOverTLS(t *testing.T) {
	cert, pool := selfSigned(t)
	run := start(t, pairApp(), "tcp", "127.0.0.1:0", &tls.Config{Certificates: []tls.Certificate{cert}})
	hc := &http.Client{Transport: &http.Transport{TLSClientConfig: &tls.Config{RootCAs: pool}}}
	res, err := hc.Get("https://" + run.addr + "/pair/t/s")
	if err != nil {
		t.Fatal(err)
	}
	body, _ := io.ReadAll(res.Body)
	res.Body.Close()
	if res.StatusCode != 200 || string(body) != "{\"A\":\"t\",\"B\":\"s\"}\n" {
		t.Errorf("%d %q", res.StatusCode, body)
	}
	hc.CloseIdleConnections()
	if err := (&Application{}).ListenAndServeTLS("tcp", "127.0.0.1:0", &tls.Config{}); err == nil ||
		err.Error() != "web: the TLS settings hold no certificate" {
		t.Errorf("no certificate: %v", err)
	}
}

func TestListenErrorsAreReturned(t *testing.T) {
	run := start(t, pairApp(), "tcp", "127.0.0.1:0", nil)
	a := &Application{}
	for _, tt := range []struct{ network, addr, message string }{
		{"tcp", run.addr, "address already in use"},
		{"udp", "127.0.0.1:0", "listen udp"},
		{"tcp", "nohost", "missing port in address"},
		{"unix", filepath.Join(t.TempDir(), "no", "such", "dir.sock"), "no such file or directory"},
	} {
		if err := a.ListenAndServe(tt.network, tt.addr); err == nil || !strings.Contains(err.Error(), tt.message) {
			t.Errorf("%s %s: %v", tt.network, tt.addr, err)
		}
	}
}

// selfSigned makes a certificate for 127.0.0.1 and a pool that trusts it.
func selfSigned(t *testing.T) (tls.Certificate, *x509.CertPool) {
	t.Helper()
	key, err := ecdsa.GenerateKey(elliptic.P256(), rand.Reader)
	if err != nil {
		t.Fatal(err)
	}
	template := &x509.Certificate{
		SerialNumber: big.NewInt(1),
		Subject:      pkix.Name{CommonName: "localhost"},
		NotBefore:    time.Now().Add(-time.Hour),
		NotAfter:     time.Now().Add(time.Hour),
		IPAddresses:  []net.IP{net.ParseIP("127.0.0.1")},
		KeyUsage:     x509.KeyUsageDigitalSignature,
		ExtKeyUsage:  []x509.ExtKeyUsage{x509.ExtKeyUsageServerAuth},
	}
	der, err := x509.CreateCertificate(rand.Reader, template, template, &key.PublicKey, key)
	if err != nil {
		t.Fatal(err)
	}
	leaf, _ := x509.ParseCertificate(der)
	pool := x509.NewCertPool()
	pool.AddCert(leaf)
	return tls.Certificate{Certificate: [][]byte{der}, PrivateKey: key, Leaf: leaf}, pool
}
