package mysql

import (
	"bytes"
	"context"
	"crypto/tls"
	"crypto/x509"
	"database/sql"
	"errors"
	"fmt"
	"io"
	"math"
	"os"
	"path/filepath"
	"reflect"
	"strings"
	"sync"
	"testing"
	"time"
)

// Against the throwaway MariaDB server: accounts over TCP, socket and TLS;
// column types in both protocols; large rows; multi-statements;
// transactions; killed connections and cancellation.

// testDB returns a pool on the test schema, with parseTime.
func testDB(t *testing.T) *sql.DB {
	t.Helper()
	requireServer(t)
	admin := openDB(t, rootDSN("", ""), nil)
	if _, err := admin.Exec("CREATE DATABASE IF NOT EXISTS fwk_go_test"); err != nil {
		t.Fatal(err)
	}
	return openDB(t, rootDSN("fwk_go_test", "parseTime=true"), nil)
}

func mustExec(t *testing.T, db *sql.DB, query string, args ...any) sql.Result {
	t.Helper()
	r, err := db.Exec(query, args...)
	if err != nil {
		t.Fatalf("%s: %v", query, err)
	}
	return r
}

func registerTestCA(t *testing.T, name, serverName string) {
	t.Helper()
	pem, err := os.ReadFile(env("FWK_TEST_MYSQL_CA"))
	if err != nil {
		t.Fatal(err)
	}
	pool := x509.NewCertPool()
	if !pool.AppendCertsFromPEM(pem) {
		t.Fatal("no certificate in the test CA")
	}
	if err := RegisterTLSConfig(name, &tls.Config{RootCAs: pool, ServerName: serverName}); err != nil {
		t.Fatal(err)
	}
	t.Cleanup(func() { DeregisterTLSConfig(name) })
}

func TestServerAccountsOverEveryTransport(t *testing.T) {
	requireServer(t)
	registerTestCA(t, "fwk-go-test", "")
	type account struct{ user, password string }
	accounts := []account{
		{env("FWK_TEST_MYSQL_USER"), env("FWK_TEST_MYSQL_PASSWORD")},
		{env("FWK_TEST_MYSQL_NATIVE_USER"), env("FWK_TEST_MYSQL_NATIVE_PASSWORD")},
	}
	if env("FWK_TEST_MYSQL_ED25519_USER") != "" {
		accounts = append(accounts, account{env("FWK_TEST_MYSQL_ED25519_USER"), env("FWK_TEST_MYSQL_ED25519_PASSWORD")})
	} else {
		t.Log("no ed25519 account: the server lacks the plugin")
	}
	transports := []struct{ name, addr, params string }{
		{"tcp", "tcp(" + tcpAddr() + ")", ""},
		{"unix", "unix(" + env("FWK_TEST_MYSQL_SOCKET") + ")", ""},
		{"tls", "tcp(" + tcpAddr() + ")", "tls=fwk-go-test"},
	}
	for _, a := range accounts {
		for _, tr := range transports {
			t.Run(a.user+"/"+tr.name, func(t *testing.T) {
				dsn := a.user + ":" + a.password + "@" + tr.addr + "/?" + tr.params
				db := openDB(t, dsn, nil)
				var user, cipher, name string
				if err := db.QueryRow("SELECT CURRENT_USER()").Scan(&user); err != nil {
					t.Fatal(err)
				}
				if !strings.HasPrefix(user, a.user+"@") {
					t.Errorf("CURRENT_USER() = %q", user)
				}
				if err := db.QueryRow("SHOW SESSION STATUS LIKE 'Ssl_cipher'").Scan(&name, &cipher); err != nil {
					t.Fatal(err)
				}
				if (cipher != "") != (tr.name == "tls") {
					t.Errorf("Ssl_cipher = %q over %s", cipher, tr.name)
				}
				// The pooled connection passes the liveness probe (of the
				// socket under TLS, too) and is used again.
				var id1, id2 int64
				db.QueryRow("SELECT CONNECTION_ID()").Scan(&id1)
				db.QueryRow("SELECT CONNECTION_ID()").Scan(&id2)
				if id1 != id2 || id1 == 0 {
					t.Errorf("connection ids %d, %d: the idle connection was not reused", id1, id2)
				}
				err := openDB(t, a.user+":wrong@"+tr.addr+"/?"+tr.params, nil).Ping()
				var me *MySQLError
				if !errors.As(err, &me) || me.Number != 1045 {
					t.Errorf("wrong password: %v, want Error 1045", err)
				}
			})
		}
	}

	t.Run("tls version and refused host name", func(t *testing.T) {
		db := openDB(t, rootDSN("", "tls=fwk-go-test"), nil)
		var name, version string
		if err := db.QueryRow("SHOW SESSION STATUS LIKE 'Ssl_version'").Scan(&name, &version); err != nil {
			t.Fatal(err)
		}
		if version != "TLSv1.2" && version != "TLSv1.3" {
			t.Errorf("Ssl_version = %q", version)
		}
		registerTestCA(t, "fwk-go-wrong-name", "elsewhere.example")
		err := openDB(t, rootDSN("", "tls=fwk-go-wrong-name"), nil).Ping()
		if err == nil || !strings.Contains(err.Error(), "elsewhere.example") {
			t.Errorf("a certificate for another name: %v", err)
		}
		err = openDB(t, rootDSN("", "tls=true"), nil).Ping()
		if err == nil || !strings.Contains(err.Error(), "certificate") {
			t.Errorf("a certificate of an unknown authority: %v", err)
		}
	})
}

func TestServerColumnTypesInBothProtocols(t *testing.T) {
	db := testDB(t)
	mustExec(t, db, "DROP TABLE IF EXISTS types")
	mustExec(t, db, `CREATE TABLE types (
		id INT PRIMARY KEY, ti TINYINT, tu TINYINT UNSIGNED, si SMALLINT, mi MEDIUMINT,
		i INT, iu INT UNSIGNED, bi BIGINT, bu BIGINT UNSIGNED, f FLOAT, d DOUBLE,
		dec1 DECIMAL(10,3), dt DATETIME(3), ts TIMESTAMP NULL, da DATE, tm TIME(2), yr YEAR,
		vc VARCHAR(20), ch CHAR(3), tx TEXT, bl BLOB, vb VARBINARY(8), bt BIT(8),
		en ENUM('a','b'), st SET('x','y'), js JSON)`)
	when := time.Date(2024, 1, 2, 3, 4, 5, 678000000, time.UTC)
	day := time.Date(2024, 2, 29, 0, 0, 0, 0, time.UTC)
	mustExec(t, db, "INSERT INTO types VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
		1, int8(-8), uint8(255), int16(-300), 8000000, int32(-2000000000), uint32(4000000000),
		int64(-9000000000000000000), uint64(math.MaxUint64), float32(1.5), 2.25, "12.345", when, when, day,
		"-51:04:05.12", 2024, "h\u00e9llo", "abc", `it's "q"\`, []byte{0, 1, 2}, []byte{0xff}, []byte{5},
		"b", "x,y", []byte(`{"k": 1}`))
	mustExec(t, db, "INSERT INTO types (id) VALUES (2)")

	common := []any{int64(1), int64(-8), int64(255), int64(-300), int64(8000000), int64(-2000000000),
		int64(4000000000), int64(-9000000000000000000), nil, 1.5, 2.25, []byte("12.345"),
		when, when.Truncate(time.Second), day, []byte("-51:04:05.12"), int64(2024), []byte("h\u00e9llo"),
		[]byte("abc"), []byte(`it's "q"\`), []byte{0, 1, 2}, []byte{0xff}, []byte{5}, []byte("b"),
		[]byte("x,y"), nil}
	for _, protocol := range []struct {
		name    string
		query   string
		args    []any
		maxUint any
	}{
		{"text", "SELECT * FROM types ORDER BY id", nil, uint64(math.MaxUint64)},
		{"binary", "SELECT * FROM types WHERE id > ? ORDER BY id", []any{0}, []byte("18446744073709551615")},
	} {
		t.Run(protocol.name, func(t *testing.T) {
			rows, err := db.Query(protocol.query, protocol.args...)
			if err != nil {
				t.Fatal(err)
			}
			defer rows.Close()
			cols, _ := rows.Columns()
			got := make([]any, len(cols))
			ptrs := make([]any, len(cols))
			for i := range got {
				ptrs[i] = &got[i]
			}
			if !rows.Next() {
				t.Fatal(rows.Err())
			}
			if err := rows.Scan(ptrs...); err != nil {
				t.Fatal(err)
			}
			want := append([]any(nil), common...)
			want[8] = protocol.maxUint
			for i := range want {
				if i == 25 {
					if js, ok := got[i].([]byte); !ok || !bytes.Contains(js, []byte(`"k"`)) {
						t.Errorf("%s = %#v, want the JSON text", cols[i], got[i])
					}
					continue
				}
				if wt, ok := want[i].(time.Time); ok {
					if gt, ok := got[i].(time.Time); !ok || !gt.Equal(wt) {
						t.Errorf("%s = %#v, want %v", cols[i], got[i], wt)
					}
					continue
				}
				if !reflect.DeepEqual(got[i], want[i]) {
					t.Errorf("%s = %#v (%T), want %#v (%T)", cols[i], got[i], got[i], want[i], want[i])
				}
			}
			// Host types.
			var ti int8
			var tu uint8
			var iu uint32
			var bu uint64
			var vc string
			var tx sql.NullString
			var dt time.Time
			if err := rows.Scan(new(any), &ti, &tu, new(any), new(any), new(any), &iu, new(any), &bu,
				new(any), new(any), new(any), &dt, new(any), new(any), new(any), new(any), &vc,
				new(any), &tx, new(any), new(any), new(any), new(any), new(any), new(any)); err != nil {
				t.Fatal(err)
			}
			if ti != -8 || tu != 255 || iu != 4000000000 || bu != math.MaxUint64 || vc != "h\u00e9llo" ||
				tx.String != `it's "q"\` || !dt.Equal(when) {
				t.Errorf("scanned %v %v %v %v %q %q %v", ti, tu, iu, bu, vc, tx.String, dt)
			}
			// The row of NULLs.
			if !rows.Next() {
				t.Fatal(rows.Err())
			}
			if err := rows.Scan(ptrs...); err != nil {
				t.Fatal(err)
			}
			for i := 1; i < len(got); i++ {
				if got[i] != nil {
					t.Errorf("%s = %#v, want NULL", cols[i], got[i])
				}
			}
			var s string
			err = rows.Scan(new(any), new(any), &s, new(any), new(any), new(any), new(any), new(any),
				new(any), new(any), new(any), new(any), new(any), new(any), new(any), new(any), new(any),
				new(any), new(any), new(any), new(any), new(any), new(any), new(any), new(any), new(any))
			if err == nil || !strings.Contains(err.Error(), `converting NULL to string is unsupported`) {
				t.Errorf("NULL into a string: %v", err)
			}
			if rows.Next() {
				t.Error("a third row")
			}
			if err := rows.Err(); err != nil {
				t.Error(err)
			}
		})
	}

	rows, err := db.Query("SELECT ti, tu, bu, dec1, vc, bl, dt, f FROM types")
	if err != nil {
		t.Fatal(err)
	}
	defer rows.Close()
	types, err := rows.ColumnTypes()
	if err != nil {
		t.Fatal(err)
	}
	var names []string
	for _, ct := range types {
		names = append(names, ct.DatabaseTypeName())
	}
	if got := strings.Join(names, " "); got != "TINYINT UNSIGNED TINYINT UNSIGNED BIGINT DECIMAL VARCHAR BLOB DATETIME FLOAT" {
		t.Errorf("database type names: %s", got)
	}
	if p, s, ok := types[3].DecimalSize(); !ok || p != 10 || s != 3 {
		t.Errorf("DECIMAL(10,3) size: %d, %d, %v", p, s, ok)
	}
	if n, ok := types[0].Nullable(); !ok || !n {
		t.Errorf("nullable: %v, %v", n, ok)
	}
	if st := types[0].ScanType(); st != reflect.TypeOf(sql.NullInt64{}) {
		t.Errorf("scan type of a nullable TINYINT: %v", st)
	}
}

func TestServerInterpolationAndTimeZones(t *testing.T) {
	requireServer(t)
	idb := openDB(t, rootDSN("", "interpolateParams=true"), nil)
	var s string
	cases := []struct {
		query string
		args  []any
		want  string
	}{
		{"SELECT CONCAT(?, ?, ?)", []any{"it's", 1.5, true}, "it's1.51"},
		{"SELECT CONCAT(?, '-', ?, '-', ?)", []any{`it's \`, -3, uint64(7)}, `it's \--3-7`},
		{"SELECT HEX(?)", []any{[]byte("\x00\x01'")}, "000127"},
		{"SELECT ?", []any{time.Date(2024, 1, 2, 3, 4, 5, 120000000, time.UTC)}, "2024-01-02 03:04:05.12"},
		{"SELECT ? = 1000000", []any{1e6}, "1"},
	}
	for _, c := range cases {
		if err := idb.QueryRow(c.query, c.args...).Scan(&s); err != nil || s != c.want {
			t.Errorf("%s %v = %q, %v; want %q", c.query, c.args, s, err, c.want)
		}
	}
	var null sql.NullString
	if err := idb.QueryRow("SELECT ?", nil).Scan(&null); err != nil || null.Valid {
		t.Errorf("NULL: %v, %v", null, err)
	}
	// With NO_BACKSLASH_ESCAPES the server's status tells the client to
	// double quotes instead.
	nb := openDB(t, rootDSN("", "interpolateParams=true&sql_mode=%27NO_BACKSLASH_ESCAPES%27"), nil)
	if err := nb.QueryRow("SELECT CONCAT(?, ?)", `a\b`, "it's").Scan(&s); err != nil || s != `a\bit's` {
		t.Errorf("without backslash escapes: %q, %v", s, err)
	}

	// Without parseTime, DATETIME(3) is text in both protocols.
	plain := openDB(t, rootDSN("", ""), nil)
	for _, args := range [][]any{nil, {"x"}} {
		q := "SELECT CAST('2024-01-02 03:04:05.678' AS DATETIME(3))"
		if args != nil {
			q = "SELECT CAST('2024-01-02 03:04:05.678' AS DATETIME(3)) FROM DUAL WHERE ? = 'x'"
		}
		if err := plain.QueryRow(q, args...).Scan(&s); err != nil || s != "2024-01-02 03:04:05.678" {
			t.Errorf("%s: %q, %v", q, s, err)
		}
	}
	// loc: values are read and written in the configured zone.
	tokyo := openDB(t, rootDSN("", "parseTime=true&loc=Asia%2FTokyo"), nil)
	var got time.Time
	if err := tokyo.QueryRow("SELECT CAST('2024-01-01 09:00:00' AS DATETIME)").Scan(&got); err != nil ||
		!got.Equal(time.Date(2024, 1, 1, 0, 0, 0, 0, time.UTC)) || got.Location().String() != "Asia/Tokyo" {
		t.Errorf("read in Tokyo: %v, %v", got, err)
	}
	if err := tokyo.QueryRow("SELECT CAST(? AS CHAR)", time.Date(2024, 1, 1, 0, 0, 0, 0, time.UTC)).Scan(&s); err != nil ||
		s != "2024-01-01 09:00:00" {
		t.Errorf("written in Tokyo: %q, %v", s, err)
	}
}

func TestServerRowsOver16MiB(t *testing.T) {
	testDB(t)
	for _, params := range []string{
		"maxAllowedPacket=0",       // the server's limit: one split execute packet
		"maxAllowedPacket=1048576", // 1 MiB: the value goes as long data
	} {
		t.Run(params, func(t *testing.T) {
			db := openDB(t, rootDSN("fwk_go_test", params), nil)
			mustExec(t, db, "DROP TABLE IF EXISTS big")
			mustExec(t, db, "CREATE TABLE big (id INT, b LONGBLOB)")
			payload := bytes.Repeat([]byte("x"), 17<<20+5)
			for i := 0; i < len(payload); i += 4093 {
				payload[i] = byte(i % 251)
			}
			mustExec(t, db, "INSERT INTO big VALUES (1, ?)", payload)
			for _, q := range []struct {
				query string
				args  []any
			}{{"SELECT b FROM big", nil}, {"SELECT b FROM big WHERE id = ?", []any{1}}} {
				var got []byte
				if err := db.QueryRow(q.query, q.args...).Scan(&got); err != nil {
					t.Fatalf("%s: %v", q.query, err)
				}
				if !bytes.Equal(got, payload) {
					t.Errorf("%s: %d bytes back, want %d", q.query, len(got), len(payload))
				}
			}
		})
	}
	// A value of exactly 16777215 - 4 bytes: the row is one maximal part
	// and an empty one.
	db := openDB(t, rootDSN("", ""), nil)
	var s string
	if err := db.QueryRow("SELECT REPEAT('y', 16777215 - 4)").Scan(&s); err != nil || len(s) != 16777211 {
		t.Errorf("a maximal packet: %d bytes, %v", len(s), err)
	}
}

func TestServerMultiStatements(t *testing.T) {
	testDB(t)
	multi := openDB(t, rootDSN("fwk_go_test", "multiStatements=true"), nil)
	mustExec(t, multi, "DROP TABLE IF EXISTS m; CREATE TABLE m (a INT); INSERT INTO m VALUES (1),(2)")
	rows, err := multi.Query("UPDATE m SET a = a + 1; SELECT a FROM m ORDER BY a; SELECT 'z'")
	if err != nil {
		t.Fatal(err)
	}
	var got []int64
	for rows.Next() {
		var a int64
		if err := rows.Scan(&a); err != nil {
			t.Fatal(err)
		}
		got = append(got, a)
	}
	if fmt.Sprint(got) != "[2 3]" {
		t.Errorf("first result set with columns: %v", got)
	}
	var z string
	if !rows.NextResultSet() || !rows.Next() || rows.Scan(&z) != nil || z != "z" {
		t.Errorf("second result set: %q, %v", z, rows.Err())
	}
	if rows.Next() || rows.NextResultSet() {
		t.Error("more than two result sets")
	}
	rows.Close()

	// Each statement of one command has its own counts.
	conn, err := multi.Conn(context.Background())
	if err != nil {
		t.Fatal(err)
	}
	defer conn.Close()
	err = conn.Raw(func(dc any) error {
		r, err := dc.(*mysqlConn).Exec("INSERT INTO m VALUES (7); UPDATE m SET a = 0 WHERE a < 5", nil)
		if err != nil {
			return err
		}
		if all := r.(Result).AllRowsAffected(); fmt.Sprint(all) != "[1 2]" {
			t.Errorf("AllRowsAffected = %v", all)
		}
		return nil
	})
	if err != nil {
		t.Fatal(err)
	}
	_, err = multi.Exec("SELECT 1; SELECT * FROM no_such_table")
	if me := (*MySQLError)(nil); !errors.As(err, &me) || me.Number != 1146 {
		t.Errorf("an error in the second statement: %v", err)
	}
	// Without the flag, two statements are a syntax error.
	_, err = openDB(t, rootDSN("", ""), nil).Exec("SELECT 1; SELECT 2")
	if !errors.Is(err, &MySQLError{Number: 1064}) {
		t.Errorf("two statements without multiStatements: %v", err)
	}
}

func TestServerTransactions(t *testing.T) {
	db := testDB(t)
	mustExec(t, db, "DROP TABLE IF EXISTS tx")
	mustExec(t, db, "CREATE TABLE tx (id INT AUTO_INCREMENT PRIMARY KEY, v VARCHAR(10)) ENGINE=InnoDB")
	count := func() (n int) {
		t.Helper()
		if err := db.QueryRow("SELECT COUNT(*) FROM tx").Scan(&n); err != nil {
			t.Fatal(err)
		}
		return
	}

	tx, err := db.Begin()
	if err != nil {
		t.Fatal(err)
	}
	r, err := tx.Exec("INSERT INTO tx (v) VALUES (?), (?)", "a", "b")
	if err != nil {
		t.Fatal(err)
	}
	if n, _ := r.RowsAffected(); n != 2 {
		t.Errorf("RowsAffected = %d", n)
	}
	if id, _ := r.LastInsertId(); id != 1 {
		t.Errorf("LastInsertId = %d", id)
	}
	if err := tx.Rollback(); err != nil {
		t.Fatal(err)
	}
	if err := tx.Rollback(); err != sql.ErrTxDone {
		t.Errorf("second rollback: %v", err)
	}
	if n := count(); n != 0 {
		t.Errorf("%d rows after rollback", n)
	}

	tx, _ = db.Begin()
	st, err := tx.Prepare("INSERT INTO tx (v) VALUES (?)")
	if err != nil {
		t.Fatal(err)
	}
	for _, v := range []string{"x", "y", "z"} {
		if _, err := st.Exec(v); err != nil {
			t.Fatal(err)
		}
	}
	if _, err := st.Exec("1", "2"); err == nil || !strings.Contains(err.Error(), "expected 1 arguments, got 2") {
		t.Errorf("two arguments for one: %v", err)
	}
	st.Close()
	if err := tx.Commit(); err != nil {
		t.Fatal(err)
	}
	if n := count(); n != 3 {
		t.Errorf("%d rows after commit", n)
	}

	if _, err := db.BeginTx(context.Background(), &sql.TxOptions{Isolation: sql.LevelSnapshot}); err == nil ||
		err.Error() != "mysql: unsupported isolation level: 5" {
		t.Errorf("snapshot isolation: %v", err)
	}
	ro, err := db.BeginTx(context.Background(), &sql.TxOptions{Isolation: sql.LevelReadCommitted, ReadOnly: true})
	if err != nil {
		t.Fatal(err)
	}
	if _, err := ro.Exec("INSERT INTO tx (v) VALUES ('r')"); !errors.Is(err, &MySQLError{Number: 1792}) {
		t.Errorf("insert in a read-only transaction: %v", err)
	}
	ro.Rollback()

	// Rows left open when the transaction ends are closed by it.
	tx, _ = db.Begin()
	open, err := tx.Query("SELECT v FROM tx")
	if err != nil || !open.Next() {
		t.Fatal(err)
	}
	if err := tx.Commit(); err != nil {
		t.Fatal(err)
	}
	if open.Next() {
		t.Error("rows still readable after commit")
	}
	var v string
	if err := db.QueryRow("SELECT v FROM tx WHERE id = ?", 999).Scan(&v); err != sql.ErrNoRows {
		t.Errorf("no row: %v", err)
	}

	// One statement of the pool used from several goroutines.
	sel, err := db.Prepare("SELECT v FROM tx WHERE id = ?")
	if err != nil {
		t.Fatal(err)
	}
	defer sel.Close()
	var wg sync.WaitGroup
	errs := make(chan error, 100)
	for g := 0; g < 4; g++ {
		wg.Add(1)
		go func() {
			defer wg.Done()
			for i := 0; i < 25; i++ {
				var v string
				if err := sel.QueryRow(i%3 + 3).Scan(&v); err != nil {
					errs <- err
				}
			}
		}()
	}
	wg.Wait()
	close(errs)
	for err := range errs {
		t.Error(err)
	}
}

func connectionID(t *testing.T, q interface {
	QueryRow(string, ...any) *sql.Row
}) int64 {
	t.Helper()
	var id int64
	if err := q.QueryRow("SELECT CONNECTION_ID()").Scan(&id); err != nil {
		t.Fatal(err)
	}
	return id
}

func TestServerKilledConnectionsAreRetried(t *testing.T) {
	requireServer(t)
	admin := openDB(t, rootDSN("", ""), nil)
	log := &capturedLog{}
	pool := openDB(t, rootDSN("", ""), log)
	pool.SetMaxIdleConns(4)

	// Three idle connections, all killed by the server.
	conns := make([]*sql.Conn, 3)
	for i := range conns {
		c, err := pool.Conn(context.Background())
		if err != nil {
			t.Fatal(err)
		}
		conns[i] = c
	}
	for _, c := range conns {
		var id int64
		if err := c.QueryRowContext(context.Background(), "SELECT CONNECTION_ID()").Scan(&id); err != nil {
			t.Fatal(err)
		}
		mustExec(t, admin, fmt.Sprintf("KILL %d", id))
		c.Close()
	}
	time.Sleep(100 * time.Millisecond)
	// The liveness probe finds each dead before a statement is written to
	// it, so database/sql retries, up to a new connection.
	for i := 0; i < 5; i++ {
		var v int
		if err := pool.QueryRow("SELECT ?", i).Scan(&v); err != nil || v != i {
			t.Fatalf("query %d after the kills: %v, %v", i, v, err)
		}
	}
	if !strings.Contains(log.Text(), "closing bad idle connection: EOF") {
		t.Errorf("log: %q", log.Text())
	}

	// KILL QUERY of a running statement: the server's error comes back,
	// and the connection stays usable.
	conn, err := pool.Conn(context.Background())
	if err != nil {
		t.Fatal(err)
	}
	defer conn.Close()
	var id int64
	conn.QueryRowContext(context.Background(), "SELECT CONNECTION_ID()").Scan(&id)
	go func() {
		time.Sleep(200 * time.Millisecond)
		admin.Exec(fmt.Sprintf("KILL QUERY %d", id))
	}()
	var slept int
	err = conn.QueryRowContext(context.Background(), "SELECT SLEEP(5)").Scan(&slept)
	if !(errors.Is(err, &MySQLError{Number: 1317}) || err == nil && slept == 1) {
		t.Errorf("KILL QUERY: %v, %d", err, slept)
	}
	var one int
	if err := conn.QueryRowContext(context.Background(), "SELECT 1").Scan(&one); err != nil {
		t.Errorf("after KILL QUERY: %v", err)
	}
}

func TestServerCancellationAndReadTimeout(t *testing.T) {
	requireServer(t)
	db := openDB(t, rootDSN("", ""), nil)
	// Queries under a context that is never done keep their connection.
	long, stop := context.WithTimeout(context.Background(), time.Minute)
	defer stop()
	var id1, id2 int64
	db.QueryRowContext(long, "SELECT CONNECTION_ID()").Scan(&id1)
	db.QueryRowContext(long, "SELECT CONNECTION_ID()").Scan(&id2)
	if id1 != id2 || id1 == 0 {
		t.Errorf("connection ids %d, %d under a context", id1, id2)
	}

	ctx, cancel := context.WithTimeout(context.Background(), 200*time.Millisecond)
	defer cancel()
	start := time.Now()
	var v int
	err := db.QueryRowContext(ctx, "SELECT SLEEP(3)").Scan(&v)
	if !errors.Is(err, context.DeadlineExceeded) {
		t.Errorf("cancelled query: %v", err)
	}
	if d := time.Since(start); d > 2*time.Second {
		t.Errorf("cancellation took %v", d)
	}
	if err := db.QueryRow("SELECT 1").Scan(&v); err != nil {
		t.Errorf("the pool after a cancellation: %v", err)
	}

	log := &capturedLog{}
	slow := openDB(t, rootDSN("", "readTimeout=300ms"), log)
	start = time.Now()
	err = slow.QueryRow("SELECT SLEEP(3)").Scan(&v)
	if err != ErrInvalidConn {
		t.Errorf("past the read timeout: %v", err)
	}
	if d := time.Since(start); d > 2*time.Second {
		t.Errorf("the read timeout took %v", d)
	}
	if !strings.Contains(log.Text(), "i/o timeout") {
		t.Errorf("log: %q", log.Text())
	}
}

func TestServerSessionSettingsAndLocalFiles(t *testing.T) {
	db := testDB(t)
	var v string
	cs := openDB(t, rootDSN("", "charset=latin9,utf8mb4&sql_mode=%27ANSI_QUOTES%27"), nil)
	if err := cs.QueryRow("SELECT @@character_set_client").Scan(&v); err != nil || v != "utf8mb4" {
		t.Errorf("charset: %q, %v", v, err)
	}
	if err := cs.QueryRow("SELECT @@sql_mode").Scan(&v); err != nil || v != "ANSI_QUOTES" {
		t.Errorf("sql_mode: %q, %v", v, err)
	}
	col := openDB(t, rootDSN("", "collation=utf8mb4_bin&charset=utf8mb4"), nil)
	if err := col.QueryRow("SELECT @@collation_connection").Scan(&v); err != nil || v != "utf8mb4_bin" {
		t.Errorf("collation: %q, %v", v, err)
	}
	found := openDB(t, rootDSN("fwk_go_test", "clientFoundRows=true"), nil)
	mustExec(t, db, "DROP TABLE IF EXISTS fr")
	mustExec(t, db, "CREATE TABLE fr (a INT)")
	mustExec(t, db, "INSERT INTO fr VALUES (1)")
	for _, c := range []struct {
		db   *sql.DB
		want int64
	}{{found, 1}, {db, 0}} {
		if n, _ := mustExec(t, c.db, "UPDATE fr SET a = 1").RowsAffected(); n != c.want {
			t.Errorf("rows affected: %d, want %d", n, c.want)
		}
	}

	mustExec(t, db, "TRUNCATE fr")
	_, err := db.Exec("LOAD DATA LOCAL INFILE '/tmp/x.csv' INTO TABLE fr")
	if err == nil || err.Error() != "local file '/tmp/x.csv' is not registered" {
		t.Errorf("a file that is not registered: %v", err)
	}
	if err := db.QueryRow("SELECT 'still usable'").Scan(&v); err != nil {
		t.Error(err)
	}
	path := filepath.Join(t.TempDir(), "rows.csv")
	var text strings.Builder
	for i := 0; i < 5000; i++ {
		fmt.Fprintf(&text, "%d\n", i)
	}
	if err := os.WriteFile(path, []byte(text.String()), 0o644); err != nil {
		t.Fatal(err)
	}
	RegisterLocalFile(path)
	defer DeregisterLocalFile(path)
	if n, _ := mustExec(t, db, "LOAD DATA LOCAL INFILE '"+path+"' INTO TABLE fr").RowsAffected(); n != 5000 {
		t.Errorf("rows from the file: %d", n)
	}
	RegisterReaderHandler("rows", func() io.Reader { return strings.NewReader("7\n8\n9\n") })
	defer DeregisterReaderHandler("rows")
	if n, _ := mustExec(t, db, "LOAD DATA LOCAL INFILE 'Reader::rows' INTO TABLE fr").RowsAffected(); n != 3 {
		t.Errorf("rows from the reader: %d", n)
	}
	_, err = db.Exec("LOAD DATA LOCAL INFILE 'Reader::none' INTO TABLE fr")
	if err == nil || err.Error() != "reader 'none' is not registered" {
		t.Errorf("an unknown reader: %v", err)
	}
	var total int
	db.QueryRow("SELECT COUNT(*) FROM fr").Scan(&total)
	if total != 5003 {
		t.Errorf("%d rows loaded", total)
	}
}
