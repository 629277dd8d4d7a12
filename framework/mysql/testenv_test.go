package mysql

import (
	"database/sql"
	"fmt"
	"os"
	"strings"
	"sync"
	"testing"
)

// The throwaway MariaDB server of the suite, described by FWK_TEST_MYSQL_*.

func env(name string) string { return os.Getenv(name) }

// requireServer skips the test without a server, or fails it when the
// suite requires one.
func requireServer(t *testing.T) {
	t.Helper()
	if env("FWK_TEST_MYSQL_PORT") == "" {
		if env("FWK_TEST_REQUIRE_MYSQL") != "" {
			t.Fatal("FWK_TEST_MYSQL_* variables missing")
		}
		t.Skip("no test MySQL server")
	}
}

func tcpAddr() string { return env("FWK_TEST_MYSQL_HOST") + ":" + env("FWK_TEST_MYSQL_PORT") }

// rootDSN is "root:password@tcp(host:port)/db?params".
func rootDSN(db, params string) string {
	dsn := env("FWK_TEST_MYSQL_USER") + ":" + env("FWK_TEST_MYSQL_PASSWORD") + "@tcp(" + tcpAddr() + ")/" + db
	if params != "" {
		dsn += "?" + params
	}
	return dsn
}

// openDB opens a pool on dsn, logging to log when it is not nil.
func openDB(t *testing.T, dsn string, log *capturedLog) *sql.DB {
	t.Helper()
	cfg, err := ParseDSN(dsn)
	if err != nil {
		t.Fatalf("ParseDSN(%q): %v", dsn, err)
	}
	if log != nil {
		cfg.Logger = log
	}
	c, err := NewConnector(cfg)
	if err != nil {
		t.Fatal(err)
	}
	db := sql.OpenDB(c)
	t.Cleanup(func() { db.Close() })
	return db
}

// capturedLog is a Logger whose output a test can read.
type capturedLog struct {
	mu    sync.Mutex
	lines []string
}

func (l *capturedLog) Print(v ...any) {
	l.mu.Lock()
	l.lines = append(l.lines, fmt.Sprint(v...))
	l.mu.Unlock()
}

func (l *capturedLog) Text() string {
	l.mu.Lock()
	defer l.mu.Unlock()
	return strings.Join(l.lines, "\n")
}
