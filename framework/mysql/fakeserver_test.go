package mysql

import (
	"context"
	"crypto/rand"
	"crypto/rsa"
	"crypto/sha1"
	"crypto/x509"
	"encoding/pem"
	"net"
	"strings"
	"sync"
	"testing"
	"time"
)

// A scripted MySQL-protocol server on loopback for what a real server
// cannot be made to do: each accepted connection runs the test's script,
// which reads and writes packets by hand. Payloads are strings of bytes.

type fakeServer struct {
	ln       net.Listener
	mu       sync.Mutex
	conns    []net.Conn
	accepted int
	wg       sync.WaitGroup
}

func newFakeServer(t *testing.T, script func(c *serverConn)) *fakeServer {
	t.Helper()
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		t.Fatal(err)
	}
	return serveFake(t, ln, script)
}

func serveFake(t *testing.T, ln net.Listener, script func(c *serverConn)) *fakeServer {
	s := &fakeServer{ln: ln}
	s.wg.Add(1)
	go func() {
		defer s.wg.Done()
		for {
			conn, err := ln.Accept()
			if err != nil {
				return
			}
			s.mu.Lock()
			s.conns = append(s.conns, conn)
			s.accepted++
			s.mu.Unlock()
			s.wg.Add(1)
			go func() {
				defer s.wg.Done()
				defer conn.Close()
				conn.SetDeadline(time.Now().Add(10 * time.Second))
				script(&serverConn{t: t, conn: conn})
			}()
		}
	}()
	t.Cleanup(func() {
		ln.Close()
		s.mu.Lock()
		for _, c := range s.conns {
			c.Close()
		}
		s.mu.Unlock()
		s.wg.Wait()
	})
	return s
}

func (s *fakeServer) addr() string { return s.ln.Addr().String() }

func (s *fakeServer) acceptedCount() int {
	s.mu.Lock()
	defer s.mu.Unlock()
	return s.accepted
}

type serverConn struct {
	t       *testing.T
	conn    net.Conn
	seq     byte
	lastSeq byte
}

func (c *serverConn) writeRaw(b string) bool {
	_, err := c.conn.Write([]byte(b))
	return err == nil
}

// write sends a packet with the next sequence number.
func (c *serverConn) write(payload string) bool {
	n := len(payload)
	ok := c.writeRaw(string([]byte{byte(n), byte(n >> 8), byte(n >> 16), c.seq}) + payload)
	c.seq++
	return ok
}

// writeSeq sends a packet numbered seq.
func (c *serverConn) writeSeq(payload string, seq byte) bool {
	c.seq = seq
	return c.write(payload)
}

// read reads one packet; false at the end of the stream.
func (c *serverConn) read() (string, bool) {
	var h [4]byte
	if _, err := readFull(c.conn, h[:]); err != nil {
		return "", false
	}
	n := int(h[0]) | int(h[1])<<8 | int(h[2])<<16
	c.lastSeq = h[3]
	c.seq = h[3] + 1
	p := make([]byte, n)
	if _, err := readFull(c.conn, p); err != nil {
		return "", false
	}
	return string(p), true
}

// command reads the next command, which starts a new exchange.
func (c *serverConn) command() (string, bool) {
	c.seq = 0
	return c.read()
}

func readFull(conn net.Conn, b []byte) (int, error) {
	n := 0
	for n < len(b) {
		m, err := conn.Read(b[n:])
		n += m
		if err != nil {
			return n, err
		}
	}
	return n, nil
}

// acceptAnyAuth answers the handshake response with OK, checking nothing.
func (c *serverConn) acceptAnyAuth() bool {
	_, ok := c.read()
	return ok && c.write(okPacket(0, 0, 2))
}

// serveSimple answers pings, and every query with the single text value
// "1", until the client goes away.
func (c *serverConn) serveSimple() {
	for {
		cmd, ok := c.command()
		if !ok || cmd == "" || cmd[0] == comQuit {
			return
		}
		switch cmd[0] {
		case comPing:
			c.write(okPacket(0, 0, 2))
		case comQuery:
			c.write("\x01")
			c.write(column("v", fieldTypeVarString, 0, 33))
			c.write(eofPacket(2))
			c.write(lenStr("1"))
			c.write(eofPacket(2))
		case comStmtClose:
		default:
			c.write(errPacket(1047, "08S01", "Unknown command"))
		}
	}
}

func le(v uint64, n int) string {
	b := make([]byte, n)
	for i := range b {
		b[i] = byte(v >> (8 * i))
	}
	return string(b)
}

func lenStr(s string) string {
	return string(appendLengthEncodedString(nil, s))
}

const defaultCaps = 0xf7ff | 1<<19 | 1<<20 | 1<<21

// handshake is Protocol::HandshakeV10 with a 20-byte scramble.
func handshake(scramble, plugin string, caps uint32) string {
	p := "\x0a5.7.99-fake\x00" + le(7, 4) + scramble[:8] + "\x00" + le(uint64(caps&0xffff), 2)
	p += "\x2d" + le(2, 2) + le(uint64(caps>>16), 2) + "\x15" + strings.Repeat("\x00", 10)
	return p + scramble[8:20] + "\x00" + plugin + "\x00"
}

func okPacket(affected, insertID byte, status uint16) string {
	return "\x00" + string([]byte{affected, insertID}) + le(uint64(status), 2) + le(0, 2)
}

func errPacket(code uint16, state, msg string) string {
	return "\xff" + le(uint64(code), 2) + "#" + state + msg
}

func eofPacket(status uint16) string { return "\xfe" + le(0, 2) + le(uint64(status), 2) }

func column(name string, t fieldType, flags fieldFlag, charset byte) string {
	return lenStr("def") + lenStr("db") + lenStr("t") + lenStr("t") + lenStr(name) + lenStr(name) +
		"\x0c" + le(uint64(charset), 2) + le(255, 4) + string([]byte{byte(t)}) + le(uint64(flags), 2) + "\x00" + le(0, 2)
}

// handshakeResponse holds the fields of a handshake response after its 32
// fixed bytes.
type handshakeResponse struct {
	flags                  clientFlag
	user, auth, db, plugin string
	attrs                  map[string]string
}

func parseResponse(p string) handshakeResponse {
	b := []byte(p)
	r := handshakeResponse{flags: clientFlag(uint32(b[0]) | uint32(b[1])<<8 | uint32(b[2])<<16 | uint32(b[3])<<24),
		attrs: map[string]string{}}
	pos := 32
	cstr := func() string {
		z := strings.IndexByte(p[pos:], 0)
		if z < 0 {
			return ""
		}
		s := p[pos : pos+z]
		pos += z + 1
		return s
	}
	lstr := func() string {
		s, _, n, err := readLengthEncodedString(b[pos:])
		if err != nil {
			return ""
		}
		pos += n
		return string(s)
	}
	r.user = cstr()
	r.auth = lstr()
	if r.flags&clientConnectWithDB != 0 {
		r.db = cstr()
	}
	r.plugin = cstr()
	attrs := []byte(lstr())
	for len(attrs) > 0 {
		k, _, n, _ := readLengthEncodedString(attrs)
		attrs = attrs[n:]
		v, _, n, _ := readLengthEncodedString(attrs)
		attrs = attrs[n:]
		r.attrs[string(k)] = string(v)
	}
	return r
}

// testClient opens connections to a fake server with a password and a
// captured log.
type testClient struct {
	t    *testing.T
	log  *capturedLog
	conn *connector
}

const (
	testScramble = "abcdefghijklmnopqrst"
	testPassword = "s3cret"
)

func newTestClient(t *testing.T, network, addr, params string) *testClient {
	t.Helper()
	dsn := "u:" + testPassword + "@" + network + "(" + addr + ")/app"
	if params != "" {
		dsn += "?" + params
	}
	cfg, err := ParseDSN(dsn)
	if err != nil {
		t.Fatal(err)
	}
	c := &testClient{t: t, log: &capturedLog{}}
	cfg.Logger = c.log
	c.conn = newConnector(cfg)
	return c
}

func (c *testClient) connect() (*mysqlConn, error) {
	mc, err := c.conn.connect(context.Background())
	if err == nil {
		c.t.Cleanup(func() { mc.Close() })
	}
	return mc, err
}

// open connects and pings: "ok" or the error's text.
func (c *testClient) open() string {
	mc, err := c.connect()
	if err == nil {
		err = mc.Ping(context.Background())
	}
	if err != nil {
		return err.Error()
	}
	return "ok"
}

// A server RSA key, made once.
var (
	testKeyOnce sync.Once
	testKey     *rsa.PrivateKey
	testKeyPEM  string
)

func serverKey(t *testing.T) (*rsa.PrivateKey, string) {
	testKeyOnce.Do(func() {
		var err error
		if testKey, err = rsa.GenerateKey(rand.Reader, 1024); err != nil {
			panic(err)
		}
		der, _ := x509.MarshalPKIXPublicKey(&testKey.PublicKey)
		testKeyPEM = string(pem.EncodeToMemory(&pem.Block{Type: "PUBLIC KEY", Bytes: der}))
	})
	return testKey, testKeyPEM
}

// unmask decrypts what the client encrypted: the password and a zero
// byte, masked with the scramble.
func unmask(t *testing.T, enc string) string {
	key, _ := serverKey(t)
	p, err := rsa.DecryptOAEP(sha1.New(), nil, key, []byte(enc), nil)
	if err != nil {
		t.Errorf("decrypting the password: %v", err)
		return ""
	}
	for i := range p {
		p[i] ^= testScramble[i%len(testScramble)]
	}
	return string(p)
}
