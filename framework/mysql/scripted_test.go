package mysql

import (
	"context"
	"database/sql"
	"database/sql/driver"
	"encoding/json"
	"errors"
	"fmt"
	"io"
	"net"
	"os"
	"path/filepath"
	"strconv"
	"strings"
	"sync/atomic"
	"testing"
	"time"
)

// Protocol paths a real server cannot be made to show, against the
// scripted server: every authentication plugin and exchange, refusals,
// and servers that send garbage, truncated packets or wrong sequence
// numbers.

func TestAuthCachingSha2Fast(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "caching_sha2_password", defaultCaps))
		p, _ := c.read()
		r := parseResponse(p)
		want := string(scrambleSHA256Password([]byte(testScramble), testPassword))
		if r.user != "u" || r.db != "app" || r.plugin != "caching_sha2_password" || r.auth != want {
			c.t.Errorf("response: %+v", r)
		}
		if r.flags&clientDeprecateEOF != 0 {
			c.t.Error("CLIENT_DEPRECATE_EOF sent")
		}
		if r.attrs["_server_host"] != "127.0.0.1" || r.attrs["_pid"] != strconv.Itoa(os.Getpid()) ||
			r.attrs["app"] != "fwk:1" || r.attrs["_client_name"] == "" {
			c.t.Errorf("attributes: %v", r.attrs)
		}
		if _, ok := r.attrs["nocolon"]; ok {
			c.t.Error("an attribute without a colon was sent")
		}
		c.write("\x01\x03") // fast authentication succeeded
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", s.addr(), "connectionAttributes=app:fwk:1,nocolon").open(); got != "ok" {
		t.Error(got)
	}

	// An empty password: an empty response, and OK at once.
	empty := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "caching_sha2_password", defaultCaps))
		p, _ := c.read()
		if r := parseResponse(p); r.auth != "" {
			c.t.Errorf("response to an empty password: %q", r.auth)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	cfg, _ := ParseDSN("u@tcp(" + empty.addr() + ")/")
	mc, err := newConnector(cfg).connect(context.Background())
	if err != nil {
		t.Fatal(err)
	}
	mc.Close()
}

func TestAuthCachingSha2Full(t *testing.T) {
	_, keyPEM := serverKey(t)
	fullAuth := func(askKey bool) func(c *serverConn) {
		return func(c *serverConn) {
			c.write(handshake(testScramble, "caching_sha2_password", defaultCaps))
			c.read()
			c.write("\x01\x04") // full authentication
			p, _ := c.read()
			if askKey {
				if p != "\x02" {
					c.t.Errorf("request for the key: %q", p)
				}
				c.write("\x01" + keyPEM)
				p, _ = c.read()
			}
			if got := unmask(c.t, p); got != testPassword+"\x00" {
				c.t.Errorf("password %q", got)
			}
			c.write(okPacket(0, 0, 2))
			c.serveSimple()
		}
	}
	s := newFakeServer(t, fullAuth(true))
	if got := newTestClient(t, "tcp", s.addr(), "").open(); got != "ok" {
		t.Errorf("asking for the key: %s", got)
	}

	// With a registered key, no request is made.
	key, _ := serverKey(t)
	RegisterServerPubKey("fake", &key.PublicKey)
	defer DeregisterServerPubKey("fake")
	known := newFakeServer(t, fullAuth(false))
	if got := newTestClient(t, "tcp", known.addr(), "serverPubKey=fake").open(); got != "ok" {
		t.Errorf("with a registered key: %s", got)
	}

	bad := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "caching_sha2_password", defaultCaps))
		c.read()
		c.write("\x01\x04")
		c.read()
		c.write("\x01not a key")
	})
	if got := newTestClient(t, "tcp", bad.addr(), "").open(); got != "no pem data found, data: not a key" {
		t.Errorf("a reply that is no key: %s", got)
	}

	// On a unix socket the password goes in clear.
	path := filepath.Join(t.TempDir(), "fake.sock")
	ln, err := net.Listen("unix", path)
	if err != nil {
		t.Fatal(err)
	}
	serveFake(t, ln, func(c *serverConn) {
		c.write(handshake(testScramble, "caching_sha2_password", defaultCaps))
		c.read()
		c.write("\x01\x04")
		if p, _ := c.read(); p != testPassword+"\x00" {
			c.t.Errorf("password on a unix socket: %q", p)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "unix", path, "").open(); got != "ok" {
		t.Errorf("unix socket: %s", got)
	}
}

func TestAuthSha256Password(t *testing.T) {
	_, keyPEM := serverKey(t)
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "sha256_password", defaultCaps))
		p, _ := c.read()
		if r := parseResponse(p); r.auth != "\x01" {
			c.t.Errorf("first response %q, want the request for the key", r.auth)
		}
		c.write("\x01" + keyPEM)
		p, _ = c.read()
		if got := unmask(c.t, p); got != testPassword+"\x00" {
			c.t.Errorf("password %q", got)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", s.addr(), "").open(); got != "ok" {
		t.Error(got)
	}
	garbage := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "sha256_password", defaultCaps))
		c.read()
		c.write("\x01garbage")
	})
	if got := newTestClient(t, "tcp", garbage.addr(), "").open(); got != "no Pem data found, data: garbage" {
		t.Error(got)
	}
}

func TestAuthSwitchesAndRefusals(t *testing.T) {
	const newScramble = "ABCDEFGHIJKLMNOPQRST"
	toNative := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "caching_sha2_password", defaultCaps))
		c.read()
		c.write("\xfemysql_native_password\x00" + newScramble + "\x00")
		if p, _ := c.read(); p != string(scramblePassword([]byte(newScramble), testPassword)) {
			c.t.Errorf("native response to the new scramble: %x", p)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", toNative.addr(), "").open(); got != "ok" {
		t.Errorf("switch to native: %s", got)
	}

	// MySQL ends the scramble of a switch with a zero byte, which is not
	// part of it.
	toSha2 := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.read()
		c.write("\xfecaching_sha2_password\x00" + newScramble + "\x00")
		if p, _ := c.read(); p != string(scrambleSHA256Password([]byte(newScramble), testPassword)) {
			c.t.Errorf("caching_sha2 response to the new scramble: %x", p)
		}
		c.write("\x01\x03")
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", toSha2.addr(), "").open(); got != "ok" {
		t.Errorf("switch to caching_sha2: %s", got)
	}

	refusals := []struct {
		name, request, params, want string
	}{
		{"clear text", "\xfemysql_clear_password\x00", "", ErrCleartextPassword.Error()},
		{"old password", "\xfe", "", ErrOldPassword.Error()},
		{"no terminator", "\xfeno_terminator", "", "malformed packet"},
		{"unknown plugin", "\xfedialog\x00", "", "this authentication plugin is not supported"},
		{"second switch", "", "", "malformed packet"},
	}
	for _, tc := range refusals {
		t.Run(tc.name, func(t *testing.T) {
			s := newFakeServer(t, func(c *serverConn) {
				c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
				c.read()
				if tc.request == "" { // switch twice
					c.write("\xfemysql_native_password\x00" + testScramble + "\x00")
					c.read()
					c.write("\xfemysql_native_password\x00" + testScramble + "\x00")
				} else {
					c.write(tc.request)
				}
				c.read()
			})
			if got := newTestClient(t, "tcp", s.addr(), tc.params).open(); got != tc.want {
				t.Errorf("got %q, want %q", got, tc.want)
			}
		})
	}

	clear := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.read()
		c.write("\xfemysql_clear_password\x00")
		if p, _ := c.read(); p != testPassword+"\x00" {
			c.t.Errorf("clear text: %q", p)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", clear.addr(), "allowCleartextPasswords=true").open(); got != "ok" {
		t.Errorf("clear text permitted: %s", got)
	}
	old := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.read()
		c.write("\xfe")
		want := string(scrambleOldPassword([]byte(testScramble[:8]), testPassword)) + "\x00"
		if p, _ := c.read(); p != want || len(p) != 9 {
			c.t.Errorf("old scramble: %q, want %q", p, want)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", old.addr(), "allowOldPasswords=true").open(); got != "ok" {
		t.Errorf("old password permitted: %s", got)
	}
}

func TestAuthHandshakeChoices(t *testing.T) {
	// No plugin name: native. An unknown one: logged, then native.
	for _, plugin := range []string{"", "auth_gssapi_client"} {
		s := newFakeServer(t, func(c *serverConn) {
			h := handshake(testScramble, plugin, defaultCaps)
			scramble := testScramble
			if plugin == "" {
				h = h[:strings.Index(h, "abcdefgh")+8+1+2] // ends after the flags
				scramble = testScramble[:8]
			}
			c.write(h)
			p, _ := c.read()
			r := parseResponse(p)
			if r.plugin != "mysql_native_password" || r.auth != string(scramblePassword([]byte(scramble), testPassword)) {
				c.t.Errorf("plugin %q: response %+v", plugin, r)
			}
			c.write(okPacket(0, 0, 2))
			c.serveSimple()
		})
		client := newTestClient(t, "tcp", s.addr(), "")
		if got := client.open(); got != "ok" {
			t.Errorf("plugin %q: %s", plugin, got)
		}
		if plugin != "" {
			log := client.log.Text()
			for _, want := range []string{"unknown auth plugin:auth_gssapi_client",
				"could not use requested auth plugin 'auth_gssapi_client': this authentication plugin is not supported"} {
				if !strings.Contains(log, want) {
					t.Errorf("log %q lacks %q", log, want)
				}
			}
		}
	}

	cases := []struct {
		name, params, want string
		server             func(c *serverConn)
	}{
		{"native refused", "allowNativePasswords=false", "this user requires mysql native password authentication",
			func(c *serverConn) { c.write(handshake(testScramble, "mysql_native_password", defaultCaps)); c.read() }},
		{"no TLS", "tls=skip-verify", "TLS requested but server does not support TLS",
			func(c *serverConn) {
				c.write(handshake(testScramble, "mysql_native_password", defaultCaps&^uint32(clientSSL)))
				c.read()
			}},
		{"protocol 9", "", "unsupported protocol version 9. Version 10 or higher is required",
			func(c *serverConn) { c.write("\x094.0" + strings.Repeat("\x00", 40)) }},
		{"no protocol 41", "", "MySQL server does not support required protocol 41+",
			func(c *serverConn) {
				c.write(handshake(testScramble, "mysql_native_password", defaultCaps&^uint32(clientProtocol41)))
			}},
		{"truncated handshake", "", "malformed packet",
			func(c *serverConn) { c.write("\x0a5.7\x00" + le(7, 4) + "abc") }},
		{"server refuses", "", "Error 1040 (08004): Too many connections",
			func(c *serverConn) { c.write(errPacket(1040, "08004", "Too many connections")) }},
		{"closed before the greeting", "", "tcp ADDR: the connection was closed before the database server's greeting", func(c *serverConn) {}},
	}
	for _, tc := range cases {
		t.Run(tc.name, func(t *testing.T) {
			s := newFakeServer(t, tc.server)
			if got := newTestClient(t, "tcp", s.addr(), tc.params).open(); got != strings.Replace(tc.want, "ADDR", s.addr(), 1) {
				t.Errorf("got %q, want %q", got, tc.want)
			}
		})
	}

	// tls=preferred goes on without TLS when the server has none.
	plain := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps&^uint32(clientSSL)))
		p, _ := c.read()
		if r := parseResponse(p); r.flags&clientSSL != 0 || r.user != "u" {
			c.t.Errorf("response %+v", r)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	if got := newTestClient(t, "tcp", plain.addr(), "tls=preferred").open(); got != "ok" {
		t.Errorf("preferred TLS: %s", got)
	}
}

func TestPacketLimitAndSessionVariables(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		if q, _ := c.command(); q != "\x03SELECT @@max_allowed_packet" {
			c.t.Errorf("first command %q", q)
		}
		c.write("\x01")
		c.write(column("@@max_allowed_packet", fieldTypeLongLong, flagUnsigned|flagBinary, 63))
		c.write(eofPacket(2))
		c.write(lenStr("1025"))
		c.write(eofPacket(2))
		for _, want := range []string{"\x03SET NAMES latin9", "\x03SET NAMES utf8mb4", "\x03SET sql_mode = 'ANSI', time_zone = '+00:00'"} {
			q, _ := c.command()
			if q != want {
				c.t.Errorf("got %q, want %q", q, want)
			}
			if strings.Contains(q, "latin9") {
				c.write(errPacket(1115, "42000", "Unknown character set"))
			} else {
				c.write(okPacket(0, 0, 2))
			}
		}
		c.serveSimple()
	})
	client := newTestClient(t, "tcp", s.addr(), "maxAllowedPacket=0&charset=latin9,utf8mb4&sql_mode=%27ANSI%27&time_zone=%27%2B00:00%27")
	mc, err := client.connect()
	if err != nil {
		t.Fatal(err)
	}
	if mc.maxAllowedPacket != 1024 || mc.maxWriteSize != 1024 {
		t.Errorf("limits %d, %d", mc.maxAllowedPacket, mc.maxWriteSize)
	}
	// A statement longer than the limit never leaves the client.
	if _, err := mc.Exec(strings.Repeat(" ", 2000), nil); err != ErrPktTooLarge {
		t.Errorf("an oversized statement: %v", err)
	}
	if err := mc.Ping(context.Background()); err != nil {
		t.Errorf("after the refused statement: %v", err)
	}
}

// query runs "SELECT 1" against a server whose answer is answer and
// reads all rows: the error the caller sees.
func queryAgainst(t *testing.T, answer func(c *serverConn), params string) error {
	t.Helper()
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		if _, ok := c.command(); !ok {
			return
		}
		answer(c)
		c.read() // until the client goes away
	})
	mc, err := newTestClient(t, "tcp", s.addr(), params).connect()
	if err != nil {
		t.Fatal(err)
	}
	rows, err := mc.QueryContext(context.Background(), "SELECT 1", nil)
	if err != nil {
		return err
	}
	dest := make([]driver.Value, len(rows.Columns()))
	for err == nil {
		err = rows.Next(dest)
	}
	if err == io.EOF {
		err = rows.Close()
	}
	return err
}

func TestBadServersGetAClearError(t *testing.T) {
	col := column("v", fieldTypeVarString, 0, 33)
	intCol := column("a", fieldTypeLong, 0, 33)
	cases := []struct {
		name   string
		answer func(c *serverConn)
		want   string
	}{
		{"sequence ahead", func(c *serverConn) { c.writeSeq("\x01", 2) }, ErrPktSyncMul.Error()},
		{"sequence behind", func(c *serverConn) { c.writeSeq("\x01", 0); c.writeSeq("\x01", 0) }, ErrPktSync.Error()},
		{"closed mid-result", func(c *serverConn) { c.write("\x01"); c.write(col); c.conn.Close() }, "invalid connection"},
		{"lying length", func(c *serverConn) { c.writeRaw("\x64\x00\x00\x01short"); c.conn.Close() }, "invalid connection"},
		{"empty packet", func(c *serverConn) { c.writeRaw("\x00\x00\x00\x01") }, "invalid connection"},
		{"garbage column", func(c *serverConn) { c.write("\x01"); c.write("\x03ab") }, "malformed packet"},
		{"truncated column", func(c *serverConn) { c.write("\x01"); c.write(col[:len(col)-8]) }, "malformed packet"},
		{"column count mismatch", func(c *serverConn) { c.write("\x02"); c.write(col); c.write(eofPacket(2)) }, "column count mismatch n:2 len:1"},
		{"more columns than announced", func(c *serverConn) { c.write("\x01"); c.write(col); c.write(col) }, "malformed packet"},
		{"column count not filling its packet", func(c *serverConn) { c.write("\x01\x02") }, "malformed packet"},
		{"huge column count", func(c *serverConn) { c.write("\xfe\xff\xff\xff\xff\xff\xff\xff\xff") }, "malformed packet"},
		{"truncated OK", func(c *serverConn) { c.write("\x00\x01") }, "malformed packet"},
		{"short ERR", func(c *serverConn) { c.write("\xff\x01") }, "malformed packet"},
		{"row shorter than columns", func(c *serverConn) {
			c.write("\x02")
			c.write(col)
			c.write(col)
			c.write(eofPacket(2))
			c.write(lenStr("x"))
		}, "malformed packet"},
		{"value past the end", func(c *serverConn) { c.write("\x01"); c.write(col); c.write(eofPacket(2)); c.write("\x09abc") }, "malformed packet"},
		{"length past the end", func(c *serverConn) { c.write("\x01"); c.write(col); c.write(eofPacket(2)); c.write("\xfc\x01") }, "malformed packet"},
		{"bad integer", func(c *serverConn) { c.write("\x01"); c.write(intCol); c.write(eofPacket(2)); c.write(lenStr("12x")) },
			`strconv.ParseInt: parsing "12x": invalid syntax`},
		{"ERR mid-rows", func(c *serverConn) {
			c.write("\x01")
			c.write(intCol)
			c.write(eofPacket(2))
			c.write(errPacket(1317, "70100", "Query execution was interrupted"))
		}, "Error 1317 (70100): Query execution was interrupted"},
	}
	for _, tc := range cases {
		t.Run(tc.name, func(t *testing.T) {
			start := time.Now()
			err := queryAgainst(t, tc.answer, "readTimeout=2s")
			if err == nil || err.Error() != tc.want {
				t.Errorf("got %v, want %q", err, tc.want)
			}
			if d := time.Since(start); d > 1500*time.Millisecond {
				t.Errorf("took %v", d)
			}
		})
	}
}

func TestBadBinaryRows(t *testing.T) {
	long := column("a", fieldTypeLongLong, 0, 63)
	date := column("d", fieldTypeDateTime, 0, 63)
	cases := []struct {
		name    string
		columns []string
		row     string
		want    string
	}{
		{"short bitmap", []string{long, long, long, long, long, long, long}, "\x00", "malformed packet"},
		{"short integer", []string{long}, "\x00\x00\x01\x02", "malformed packet"},
		{"date past the end", []string{date}, "\x00\x00\x0b\x01", "malformed packet"},
		{"bad date length", []string{date}, "\x00\x00\x05\x01\x02\x03\x04\x05", "invalid DATETIME packet length 5"},
		{"unknown type", []string{column("x", 100, 0, 63)}, "\x00\x00\x01", "unknown field type 100"},
	}
	for _, tc := range cases {
		t.Run(tc.name, func(t *testing.T) {
			s := newFakeServer(t, func(c *serverConn) {
				c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
				c.acceptAnyAuth()
				c.command()
				c.write("\x00" + le(1, 4) + le(uint64(len(tc.columns)), 2) + le(0, 2) + "\x00" + le(0, 2))
				for _, col := range tc.columns {
					c.write(col)
				}
				c.write(eofPacket(2))
				c.command()
				c.write(string([]byte{byte(len(tc.columns))}))
				for _, col := range tc.columns {
					c.write(col)
				}
				c.write(eofPacket(2))
				c.write(tc.row)
				c.read()
			})
			mc, err := newTestClient(t, "tcp", s.addr(), "parseTime=true").connect()
			if err != nil {
				t.Fatal(err)
			}
			stmt, err := mc.prepare("SELECT")
			if err != nil {
				t.Fatal(err)
			}
			rows, err := stmt.query(nil)
			if err != nil {
				t.Fatal(err)
			}
			err = rows.Next(make([]driver.Value, len(tc.columns)))
			if err == nil || err.Error() != tc.want {
				t.Errorf("got %v, want %q", err, tc.want)
			}
		})
	}
}

func TestSilentServerHitsTheReadTimeout(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		c.command()
		c.writeRaw("\x10\x00\x00\x01part") // then nothing
		c.read()
	})
	client := newTestClient(t, "tcp", s.addr(), "readTimeout=200ms")
	start := time.Now()
	if got := client.open(); got != "invalid connection" {
		t.Errorf("ping: %s", got)
	}
	if d := time.Since(start); d < 200*time.Millisecond || d > 2*time.Second {
		t.Errorf("took %v", d)
	}
	if log := client.log.Text(); !strings.Contains(log, "i/o timeout") || strings.Contains(log, ".go:") {
		t.Errorf("log: %q", log)
	}
}

// Without a timeout in the DSN, neither an unreachable host nor one that
// accepts the connection and never greets holds the caller long, nor is
// the attempt repeated; the error names the address.
func TestUnreachableHostsFailWithinTheDefaultTimeout(t *testing.T) {
	defer func(d time.Duration) { defaultDialTimeout = d }(defaultDialTimeout)
	defaultDialTimeout = 300 * time.Millisecond
	silent := newFakeServer(t, func(c *serverConn) { c.read() })
	for _, tc := range []struct{ addr, want string }{
		// A non-routable address: the connect neither succeeds nor fails
		// (or a proxy on the way accepts it and stays silent).
		{"10.255.255.1:3306", "10.255.255.1:3306"},
		{silent.addr(), "tcp " + silent.addr() + ": no greeting from a database server within 300ms"},
	} {
		log := &capturedLog{}
		start := time.Now()
		err := openDB(t, "u:p@tcp("+tc.addr+")/", log).Ping()
		if d := time.Since(start); d > 3*time.Second {
			t.Errorf("%s: took %v", tc.addr, d)
		}
		if err == nil || !strings.Contains(err.Error(), tc.want) || strings.Contains(err.Error(), "\n") {
			t.Errorf("%s: error %q, want one line with %q", tc.addr, err, tc.want)
		}
		// Either is a server out of reach, not a fault of the statement.
		var ne net.Error
		if !errors.Is(err, ErrInvalidConn) && !errors.As(err, &ne) {
			t.Errorf("%s: %v is neither ErrInvalidConn nor a network error", tc.addr, err)
		}
		if log.Text() != "" {
			t.Errorf("%s: logged %q besides", tc.addr, log.Text())
		}
	}
	if n := silent.acceptedCount(); n != 1 {
		t.Errorf("%d attempts at the silent server", n)
	}
}

func openDBNoCheck(t *testing.T, dsn string) *sql.DB {
	db, err := sql.Open("mysql", dsn)
	if err != nil {
		t.Fatal(err)
	}
	t.Cleanup(func() { db.Close() })
	return db
}

func TestReadOnlyErrorRetriesOnAnotherConnection(t *testing.T) {
	var conns int32
	s := newFakeServer(t, func(c *serverConn) {
		n := atomic.AddInt32(&conns, 1)
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		if _, ok := c.command(); !ok {
			return
		}
		if n == 1 {
			c.write(errPacket(1290, "HY000", "The MySQL server is running with the --read-only option"))
			c.read()
			return
		}
		c.write(okPacket(1, 0, 2))
		c.serveSimple()
	})
	db := openDBNoCheck(t, "u:p@tcp("+s.addr()+")/?rejectReadOnly=true")
	r, err := db.Exec("UPDATE t SET a = 1")
	if err != nil {
		t.Fatal(err)
	}
	if n, _ := r.RowsAffected(); n != 1 || atomic.LoadInt32(&conns) != 2 {
		t.Errorf("rows affected %d on connection %d", n, conns)
	}

	plain := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		c.command()
		c.write(errPacket(1290, "HY000", "read-only"))
		c.serveSimple()
	})
	_, err = openDBNoCheck(t, "u:p@tcp("+plain.addr()+")/").Exec("UPDATE t SET a = 1")
	var me *MySQLError
	if !errors.As(err, &me) || me.Number != 1290 || string(me.SQLState[:]) != "HY000" ||
		err.Error() != "Error 1290 (HY000): read-only" || !errors.Is(err, &MySQLError{Number: 1290}) {
		t.Errorf("without rejectReadOnly: %v", err)
	}
}

func TestStatementLongDataAndArguments(t *testing.T) {
	long := strings.Repeat("L", 512*1024/3)
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		if p, _ := c.command(); p != "\x16INSERT INTO t VALUES (?, ?)" {
			c.t.Errorf("prepare %q", p)
		}
		c.write("\x00" + le(9, 4) + le(0, 2) + le(2, 2) + "\x00" + le(0, 2))
		c.write(column("?", fieldTypeVarString, 0, 33))
		c.write(column("?", fieldTypeVarString, 0, 33))
		c.write(eofPacket(2))
		// Long data first, as a command of its own.
		p, _ := c.command()
		if c.lastSeq != 0 || p[:7] != "\x18"+le(9, 4)+le(1, 2) || p[7:] != long {
			c.t.Errorf("long data: sequence %d, %q...", c.lastSeq, p[:7])
		}
		p, _ = c.command()
		// id, flags, iterations, NULL bitmap, bound flag, types, values
		want := "\x17" + le(9, 4) + "\x00" + le(1, 4) + "\x00\x01" + "\xfe\x00\xfe\x00" + lenStr("0000-00-00")
		if c.lastSeq != 0 || p != want {
			c.t.Errorf("execute: sequence %d\n got %q\nwant %q", c.lastSeq, p, want)
		}
		c.write(okPacket(1, 5, 2))
		if p, _ := c.command(); p != "\x19"+le(9, 4) {
			c.t.Errorf("close %q", p)
		}
		c.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "maxAllowedPacket=524288").connect()
	if err != nil {
		t.Fatal(err)
	}
	stmt, err := mc.prepare("INSERT INTO t VALUES (?, ?)")
	if err != nil {
		t.Fatal(err)
	}
	if stmt.NumInput() != 2 {
		t.Errorf("NumInput = %d", stmt.NumInput())
	}
	if _, err := stmt.Exec([]driver.Value{int64(1)}); err == nil || err.Error() != "argument count mismatch (got: 1; has: 2)" {
		t.Errorf("one argument for two: %v", err)
	}
	r, err := stmt.Exec([]driver.Value{time.Time{}, long})
	if err != nil {
		t.Fatal(err)
	}
	if id, _ := r.LastInsertId(); id != 5 {
		t.Errorf("LastInsertId = %d", id)
	}
	if err := stmt.Close(); err != nil {
		t.Fatal(err)
	}
	if err := mc.Ping(context.Background()); err != nil {
		t.Error(err)
	}
}

// The values of each argument kind in an execute packet.
func TestStatementArgumentEncoding(t *testing.T) {
	args := []driver.Value{nil, int64(-2), uint64(1 << 63), 1.5, true, []byte(nil), []byte("ab"),
		json.RawMessage(`{}`), "s", time.Date(2024, 1, 2, 3, 4, 5, 0, time.UTC)}
	want := "\x17" + le(1, 4) + "\x00" + le(1, 4) +
		"\x21\x00" + "\x01" + // NULL bitmap (arguments 0 and 5), bound
		"\x06\x00\x08\x00\x08\x80\x05\x00\x01\x00\x06\x00\xfe\x00\xfe\x00\xfe\x00\xfe\x00" +
		le(uint64(0xfffffffffffffffe), 8) + le(1<<63, 8) + le(0x3ff8000000000000, 8) + "\x01" +
		lenStr("ab") + lenStr("{}") + lenStr("s") + lenStr("2024-01-02 03:04:05")
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		c.command()
		c.write("\x00" + le(1, 4) + le(0, 2) + le(uint64(len(args)), 2) + "\x00" + le(0, 2))
		for range args {
			c.write(column("?", fieldTypeVarString, 0, 33))
		}
		c.write(eofPacket(2))
		if p, _ := c.command(); p != want {
			c.t.Errorf("execute\n got %q\nwant %q", p, want)
		}
		c.write(okPacket(0, 0, 2))
		c.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "").connect()
	if err != nil {
		t.Fatal(err)
	}
	stmt, err := mc.prepare("INSERT")
	if err != nil {
		t.Fatal(err)
	}
	if _, err := stmt.Exec(args); err != nil {
		t.Fatal(err)
	}
	if _, err := stmt.Exec(append(args[:len(args)-1:len(args)-1], struct{}{})); err == nil ||
		err.Error() != "cannot convert type: struct {}" {
		t.Errorf("an unknown kind: %v", err)
	}
}

// A statement keeps the columns of its last execution and reuses them
// while the server sends the same definitions; changed definitions (a
// table altered between executions) are decoded again, and rows of an
// earlier execution keep theirs.
func TestStatementColumnsFollowEachExecution(t *testing.T) {
	a, b, c := column("a", fieldTypeLong, 0, 33), column("b", fieldTypeVarString, 0, 33), column("c", fieldTypeDouble, 0, 33)
	executions := [][]string{{a, b}, {a, b}, {a, c}, {a, c, b}, {b}}
	s := newFakeServer(t, func(conn *serverConn) {
		conn.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		conn.acceptAnyAuth()
		conn.command()
		conn.write("\x00" + le(7, 4) + le(2, 2) + le(0, 2) + "\x00" + le(0, 2))
		conn.write(a)
		conn.write(b)
		conn.write(eofPacket(2))
		n := 0
		for _, cols := range executions {
			conn.command()
			conn.write(string([]byte{byte(len(cols))}))
			for _, col := range cols {
				conn.write(col)
			}
			conn.write(eofPacket(2))
			row := "\x00\x00" // header and NULL bitmap
			for _, col := range cols {
				switch col {
				case a:
					n++
					row += le(uint64(n), 4)
				case b:
					row += lenStr("text")
				case c:
					row += le(0x3ff8000000000000, 8)
				}
			}
			conn.write(row)
			conn.write(eofPacket(2))
		}
		conn.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "").connect()
	if err != nil {
		t.Fatal(err)
	}
	stmt, err := mc.prepare("SELECT * FROM t")
	if err != nil {
		t.Fatal(err)
	}
	var kept []*binaryRows
	for i := range executions {
		rows, err := stmt.query(nil)
		if err != nil {
			t.Fatal(err)
		}
		dest := make([]driver.Value, len(rows.Columns()))
		if err := rows.Next(dest); err != nil {
			t.Fatalf("execution %d: %v", i, err)
		}
		if err := rows.Next(dest); err != io.EOF {
			t.Fatalf("execution %d: %v", i, err)
		}
		kept = append(kept, rows)
	}
	shape := func(r *binaryRows) string {
		var s string
		for i, name := range r.Columns() {
			s += name + ":" + r.ColumnTypeDatabaseTypeName(i) + " "
		}
		return s
	}
	for i, want := range []string{"a:INT b:VARCHAR ", "a:INT b:VARCHAR ", "a:INT c:DOUBLE ", "a:INT c:DOUBLE b:VARCHAR ", "b:VARCHAR "} {
		if got := shape(kept[i]); got != want {
			t.Errorf("execution %d: %q, want %q", i, got, want)
		}
	}
	if kept[0].rs.columns != kept[1].rs.columns {
		t.Error("equal definitions were decoded again")
	}
}

func TestCloseTwiceAndClosedConnections(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		c.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "").connect()
	if err != nil {
		t.Fatal(err)
	}
	if err := mc.Close(); err != nil {
		t.Error(err)
	}
	if err := mc.Close(); err != nil {
		t.Errorf("second close: %v", err)
	}
	if mc.IsValid() {
		t.Error("a closed connection is valid")
	}
	ctx := context.Background()
	_, execErr := mc.Exec("SELECT 1", nil)
	_, queryErr := mc.Query("SELECT 1", nil)
	_, prepErr := mc.Prepare("SELECT 1")
	_, beginErr := mc.Begin()
	for name, err := range map[string]error{"ping": mc.Ping(ctx), "exec": execErr, "query": queryErr,
		"prepare": prepErr, "begin": beginErr, "reset": mc.ResetSession(ctx)} {
		if err != driver.ErrBadConn {
			t.Errorf("%s on a closed connection: %v", name, err)
		}
	}
	tx := &mysqlTx{mc}
	if err := tx.Commit(); err != ErrInvalidConn {
		t.Errorf("commit: %v", err)
	}
}

func TestCancelWhileWaiting(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		c.command()
		c.read() // never answers; waits for the client to go away
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "").connect()
	if err != nil {
		t.Fatal(err)
	}
	ctx, cancel := context.WithCancel(context.Background())
	time.AfterFunc(100*time.Millisecond, cancel)
	if _, err := mc.QueryContext(ctx, "SELECT SLEEP(10)", nil); err != context.Canceled {
		t.Errorf("cancelled query: %v", err)
	}
	if mc.IsValid() {
		t.Error("the connection of a cancelled query is still valid")
	}
	// A context already done stops the next operation before it starts.
	if _, err := mc.QueryContext(ctx, "SELECT 1", nil); err != context.Canceled {
		t.Errorf("with a done context: %v", err)
	}
}

func TestInterpolation(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		c.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "interpolateParams=true").connect()
	if err != nil {
		t.Fatal(err)
	}
	cases := []struct {
		query string
		args  []driver.Value
		want  string
	}{
		{"SELECT ?", []driver.Value{"it's"}, `SELECT 'it\'s'`},
		{"SELECT ?", []driver.Value{[]byte{0, 1}}, "SELECT _binary'\\0\x01'"},
		{"SELECT ?", []driver.Value{"a?b"}, "SELECT 'a?b'"},
		{"SELECT '?'", []driver.Value{int64(5)}, "SELECT '5'"},
		{"SELECT ?, ?, ?, ?, ?", []driver.Value{nil, true, 1e6, uint64(18446744073709551615), []byte(nil)},
			"SELECT NULL, 1, 1e+06, 18446744073709551615, NULL"},
		{"SELECT ?, ?", []driver.Value{123456.0, 0.0001}, "SELECT 123456, 0.0001"},
		{"SELECT ?", []driver.Value{time.Time{}}, "SELECT '0000-00-00'"},
		{"SELECT ?", []driver.Value{time.Date(2024, 1, 2, 3, 4, 5, 500000000, time.UTC)}, "SELECT '2024-01-02 03:04:05.5'"},
		{"SELECT ?", []driver.Value{json.RawMessage(`{"a":1}`)}, `SELECT '{\"a\":1}'`},
		{"SELECT ?, ?", []driver.Value{int64(1)}, "error: driver: skip fast-path; continue as if unimplemented"},
		{"SELECT ?", []driver.Value{struct{}{}}, "error: driver: skip fast-path; continue as if unimplemented"},
		{"SELECT ?", []driver.Value{time.Date(10000, 1, 1, 0, 0, 0, 0, time.UTC)}, "error: year is not in the range [1, 9999]: 10000"},
	}
	interpolate := func(query string, args []driver.Value) string {
		q, err := mc.interpolateParams(query, named(args))
		if err != nil {
			return "error: " + err.Error()
		}
		return q
	}
	for _, c := range cases {
		if got := interpolate(c.query, c.args); got != c.want {
			t.Errorf("%s %v:\n got %q\nwant %q", c.query, c.args, got, c.want)
		}
	}
	mc.status |= statusNoBackslashEscapes
	if got := interpolate("SELECT ?", []driver.Value{`it's \`}); got != `SELECT 'it''s \'` {
		t.Errorf("quotes doubled: %q", got)
	}
	// A statement that would grow past the packet limit is prepared instead.
	mc.maxAllowedPacket = 20
	if got := interpolate("SELECT ?", []driver.Value{strings.Repeat("x", 20)}); !strings.Contains(got, "skip") {
		t.Errorf("past the limit: %q", got)
	}

	// Without interpolation, arguments send database/sql to Prepare.
	plain, err := newTestClient(t, "tcp", s.addr(), "").connect()
	if err != nil {
		t.Fatal(err)
	}
	if _, err := plain.Exec("SELECT ?", []driver.Value{int64(1)}); err != driver.ErrSkip {
		t.Errorf("exec with arguments: %v", err)
	}
}

func TestPacketsOfMaximalSize(t *testing.T) {
	sizes := make(chan int, 2)
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		p, _ := c.command()
		sizes <- len(p)
		p, _ = c.read()
		sizes <- len(p)
		// The answer: a row of exactly maxPacketSize bytes, in two parts.
		c.write("\x01")
		c.write(column("v", fieldTypeLongBLOB, 0, 63))
		c.write(eofPacket(2))
		c.write("\xfd" + le(maxPacketSize-4, 3) + strings.Repeat("r", maxPacketSize-4))
		c.write("")
		c.write(eofPacket(2))
		c.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "").connect()
	if err != nil {
		t.Fatal(err)
	}
	query := "SELECT '" + strings.Repeat("q", maxPacketSize-1-9) + "'"
	rows, err := mc.Query(query, nil)
	if err != nil {
		t.Fatal(err)
	}
	if first, second := <-sizes, <-sizes; first != maxPacketSize || second != 0 {
		t.Errorf("parts of %d and %d bytes", first, second)
	}
	dest := make([]driver.Value, 1)
	if err := rows.Next(dest); err != nil {
		t.Fatal(err)
	}
	if v := dest[0].([]byte); len(v) != maxPacketSize-4 || v[len(v)-1] != 'r' {
		t.Errorf("a value of %d bytes", len(v))
	}
	if err := rows.Close(); err != nil {
		t.Error(err)
	}
}

func TestResultHasOneEntryPerStatement(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		for _, statements := range []int{1, 3} {
			c.command()
			for i := 1; i <= statements; i++ {
				status := uint16(0x02)
				if i < statements {
					status = 0x0a // more results
				}
				c.write(okPacket(byte(10*i), byte(50*i), status))
			}
		}
		c.serveSimple()
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "multiStatements=true").connect()
	if err != nil {
		t.Fatal(err)
	}
	one, err := mc.Exec("UPDATE t SET a = 1", nil)
	if err != nil {
		t.Fatal(err)
	}
	three, err := mc.Exec("a; b; c", nil)
	if err != nil {
		t.Fatal(err)
	}
	r1, r3 := one.(Result), three.(Result)
	id, _ := r1.LastInsertId()
	n3, _ := r3.RowsAffected()
	n1, _ := r1.RowsAffected()
	got := fmt.Sprint(r1.AllRowsAffected(), id, r3.AllRowsAffected(), r3.AllLastInsertIds(), n3, n1)
	if want := "[10] 50 [10 20 30] [50 100 150] 30 10"; got != want {
		t.Errorf("got %s, want %s", got, want)
	}
}

func TestLocalInfileRequests(t *testing.T) {
	path := filepath.Join(t.TempDir(), "data.csv")
	if err := os.WriteFile(path, []byte("1\n2\n"), 0o644); err != nil {
		t.Fatal(err)
	}
	cases := []struct {
		name, file, params, sent, want string
	}{
		{"not registered", "/tmp/x.csv", "", "", "local file '/tmp/x.csv' is not registered"},
		{"all files", `"` + path + `"`, "allowAllFiles=true", "1\n2\n", ""},
		{"missing file", "/nonexistent/x.csv", "allowAllFiles=true", "", "open /nonexistent/x.csv: no such file or directory"},
		{"unknown reader", "Reader::none", "", "", "reader 'none' is not registered"},
		{"nil reader", "Reader::nil", "", "", "reader 'nil' is <nil>"},
		{"reader after a path", "/x/Reader::abc", "", "abc", ""},
	}
	RegisterReaderHandler("nil", func() io.Reader { return nil })
	RegisterReaderHandler("abc", func() io.Reader { return strings.NewReader("abc") })
	defer DeregisterReaderHandler("nil")
	defer DeregisterReaderHandler("abc")
	for _, tc := range cases {
		t.Run(tc.name, func(t *testing.T) {
			s := newFakeServer(t, func(c *serverConn) {
				c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
				c.acceptAnyAuth()
				c.command()
				c.write("\xfb" + tc.file)
				var sent string
				for {
					p, ok := c.read()
					if !ok || p == "" {
						break
					}
					sent += p
				}
				if sent != tc.sent {
					c.t.Errorf("sent %q, want %q", sent, tc.sent)
				}
				if tc.want == "" {
					c.write(okPacket(2, 0, 2))
				} else {
					c.write(errPacket(1083, "42000", "aborted"))
				}
				c.serveSimple()
			})
			mc, err := newTestClient(t, "tcp", s.addr(), tc.params).connect()
			if err != nil {
				t.Fatal(err)
			}
			_, err = mc.Exec("LOAD DATA LOCAL INFILE", nil)
			if got := fmt.Sprint(err); tc.want != "" && got != tc.want || tc.want == "" && err != nil {
				t.Errorf("got %v, want %q", err, tc.want)
			}
			if err := mc.Ping(context.Background()); err != nil {
				t.Errorf("the connection afterwards: %v", err)
			}
		})
	}
}

// The watch of a query's context ends when its rows are closed, whether
// they were read to the end, left early or had no columns at all; the
// connection stays usable for the next statement.
func TestContextWatchEndsWithTheRows(t *testing.T) {
	s := newFakeServer(t, func(c *serverConn) {
		c.write(handshake(testScramble, "mysql_native_password", defaultCaps))
		c.acceptAnyAuth()
		for {
			cmd, ok := c.command()
			if !ok || cmd[0] == comQuit {
				return
			}
			switch {
			case cmd[0] == comPing:
				c.write(okPacket(0, 0, 2))
			case strings.HasPrefix(cmd[1:], "UPDATE"):
				c.write(okPacket(1, 0, 2))
			default:
				c.write("\x01")
				c.write(column("v", fieldTypeVarString, 0, 33))
				c.write(eofPacket(2))
				c.write(lenStr("a"))
				c.write(lenStr("b"))
				c.write(eofPacket(2))
			}
		}
	})
	mc, err := newTestClient(t, "tcp", s.addr(), "columnsWithAlias=true").connect()
	if err != nil {
		t.Fatal(err)
	}
	ctx, cancel := context.WithCancel(context.Background())
	defer cancel()
	for _, tc := range []struct {
		query string
		read  int
	}{{"SELECT all", 3}, {"SELECT one", 1}, {"UPDATE", 1}} {
		rows, err := mc.QueryContext(ctx, tc.query, nil)
		if err != nil {
			t.Fatalf("%s: %v", tc.query, err)
		}
		if tc.query == "SELECT all" && fmt.Sprint(rows.Columns()) != "[t.v]" {
			t.Errorf("columns with alias: %v", rows.Columns())
		}
		dest := make([]driver.Value, len(rows.Columns()))
		for i := 0; i < tc.read; i++ {
			rows.Next(dest)
		}
		if err := rows.Close(); err != nil {
			t.Errorf("%s: close: %v", tc.query, err)
		}
		if err := mc.Ping(ctx); err != nil || !mc.IsValid() {
			t.Fatalf("after %s: %v", tc.query, err)
		}
	}
}
