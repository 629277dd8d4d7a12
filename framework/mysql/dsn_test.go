package mysql

import (
	"crypto/tls"
	"testing"
	"time"
)

func TestParseDSNDefaults(t *testing.T) {
	cfg, err := ParseDSN("")
	if err != nil {
		t.Fatal(err)
	}
	if cfg.Net != "tcp" || cfg.Addr != "127.0.0.1:3306" || cfg.DBName != "" || cfg.Loc != time.UTC ||
		cfg.MaxAllowedPacket != 64<<20 || !cfg.AllowNativePasswords || !cfg.CheckConnLiveness ||
		cfg.Logger == nil || cfg.TLS != nil {
		t.Errorf("defaults: %+v", cfg)
	}
}

func TestParseDSN(t *testing.T) {
	cfg, err := ParseDSN("us:er:p@ss:w@rd@tcp(db:3307)/app?parseTime=true&charset=utf8&foo&timeout=1m30s")
	if err != nil {
		t.Fatal(err)
	}
	if cfg.User != "us" || cfg.Passwd != "er:p@ss:w@rd" || cfg.Net != "tcp" || cfg.Addr != "db:3307" ||
		cfg.DBName != "app" || !cfg.ParseTime || cfg.Params["charset"] != "utf8" || len(cfg.Params) != 1 ||
		cfg.Timeout != 90*time.Second {
		t.Errorf("parsed %+v", cfg)
	}

	addrs := []struct{ dsn, net, addr string }{
		{"user@tcp(db)/app", "tcp", "db:3306"},
		{"user@tcp(::1)/app", "tcp", "[::1]:3306"},
		{"user@tcp([::1]:3310)/app", "tcp", "[::1]:3310"},
		{"user@unix/app", "unix", "/tmp/mysql.sock"},
		{"user@unix(/run/my.sock)/app", "unix", "/run/my.sock"},
		{"/app", "tcp", "127.0.0.1:3306"},
	}
	for _, a := range addrs {
		cfg, err := ParseDSN(a.dsn)
		if err != nil || cfg.Net != a.net || cfg.Addr != a.addr {
			t.Errorf("%s: %v %q %q", a.dsn, err, cfg.Net, cfg.Addr)
		}
	}

	cfg, _ = ParseDSN("/app?tls=Skip-Verify")
	if cfg.TLSConfig != "skip-verify" || cfg.TLS == nil || !cfg.TLS.InsecureSkipVerify || cfg.TLS.MinVersion != tls.VersionTLS12 {
		t.Errorf("skip-verify: %q %+v", cfg.TLSConfig, cfg.TLS)
	}
	cfg, _ = ParseDSN("/app?tls=preferred")
	if !cfg.AllowFallbackToPlaintext {
		t.Error("preferred TLS does not fall back")
	}
	cfg, _ = ParseDSN("u@tcp(db.example:3306)/app?tls=true")
	if cfg.TLS.ServerName != "db.example" || cfg.TLS.InsecureSkipVerify {
		t.Errorf("verified TLS: %+v", cfg.TLS)
	}
	if err := RegisterTLSConfig("old", &tls.Config{MinVersion: tls.VersionTLS10, ServerName: "x"}); err != nil {
		t.Fatal(err)
	}
	defer DeregisterTLSConfig("old")
	cfg, _ = ParseDSN("/app?tls=old")
	if cfg.TLS.MinVersion != tls.VersionTLS12 || cfg.TLS.ServerName != "x" {
		t.Errorf("registered TLS: %+v", cfg.TLS)
	}
	if err := RegisterTLSConfig("Preferred", &tls.Config{}); err == nil {
		t.Error("a reserved name was registered")
	}
	cfg, _ = ParseDSN("/app?loc=Asia%2FShanghai")
	if cfg.Loc.String() != "Asia/Shanghai" {
		t.Errorf("loc %v", cfg.Loc)
	}
	cfg, _ = ParseDSN("/my%20db")
	if cfg.DBName != "my db" {
		t.Errorf("dbname %q", cfg.DBName)
	}
}

func TestParseDSNErrors(t *testing.T) {
	cases := []struct{ dsn, want string }{
		{"user@tcp(db", "invalid DSN: missing the slash separating the database name"},
		{"user@tcp(db/app", "invalid DSN: network address not terminated (missing closing brace)"},
		{"user@tcp(db)/app?loc=Asia/Shanghai", "invalid DSN: did you forget to escape a param value?"},
		{"/app?parseTime=yes", "invalid bool value: yes"},
		{"/app?interpolateParams=true&collation=gbk_chinese_ci", "invalid DSN: interpolateParams can not be used with unsafe collations"},
		{"/app?tls=custom", "invalid value / unknown config name: custom"},
		{"/app?serverPubKey=nokey", "invalid value / unknown server pub key name: nokey"},
		{"/app?compress=true", "compression not implemented yet"},
		{"/app?timeout=5", `time: missing unit in duration "5"`},
		{"/app?readTimeout=abc", `time: invalid duration "abc"`},
		{"/app?maxAllowedPacket=x", `strconv.Atoi: parsing "x": invalid syntax`},
		{"/app?loc=Nowhere%2FLand", "unknown time zone Nowhere/Land"},
		{"/a%zzb", `invalid dbname "a%zzb": invalid URL escape "%zz"`},
		{"/app?x=%g", `invalid URL escape "%g"`},
		{"/app?connectionAttributes=%g", `invalid connectionAttributes value: invalid URL escape "%g"`},
		{"/app?tls=%g", `invalid value for TLS config name: invalid URL escape "%g"`},
		{"foo/", "default addr for network 'foo' unknown"},
	}
	for _, c := range cases {
		if _, err := ParseDSN(c.dsn); err == nil || err.Error() != c.want {
			t.Errorf("%s: got %v, want %q", c.dsn, err, c.want)
		}
	}
	if _, err := ParseDSN("/app?strict=true"); err == nil || err.Error()[:29] != "strict mode has been removed." {
		t.Errorf("strict: %v", err)
	}
}

func TestFormatDSNRoundTrips(t *testing.T) {
	for _, dsn := range []string{
		"u@tcp(h:1)/d?parseTime=true&sql_mode=ANSI",
		"u:p@unix(/tmp/s)/?allowNativePasswords=false&checkConnLiveness=false&collation=utf8_bin&" +
			"loc=Europe%2FBerlin&readTimeout=1m30s&tls=skip-verify&maxAllowedPacket=0&a=x+y&b=%2F",
		"tcp(127.0.0.1:3306)/my%20db?timeout=500ms",
		"u@tcp(h:1)/?allowAllFiles=true&allowCleartextPasswords=true&allowFallbackToPlaintext=true&" +
			"allowOldPasswords=true&clientFoundRows=true&columnsWithAlias=true&interpolateParams=true&" +
			"multiStatements=true&rejectReadOnly=true&writeTimeout=2s",
	} {
		cfg, err := ParseDSN(dsn)
		if err != nil {
			t.Fatalf("%s: %v", dsn, err)
		}
		if got := cfg.FormatDSN(); got != dsn {
			t.Errorf("FormatDSN\n got %s\nwant %s", got, dsn)
		}
	}
}

func TestConfigCloneIsDeep(t *testing.T) {
	cfg, _ := ParseDSN("/app?tls=skip-verify&charset=utf8")
	cp := cfg.Clone()
	cp.TLS.ServerName = "changed"
	cp.Params["charset"] = "latin1"
	if cfg.TLS.ServerName != "" || cfg.Params["charset"] != "utf8" {
		t.Error("the clone shares state with the original")
	}
	// NewConnector copies too, and fills in what a hand-made one lacks.
	hand := &Config{User: "u", Addr: "db"}
	c, err := NewConnector(hand)
	if err != nil {
		t.Fatal(err)
	}
	if hand.Net != "" || c.(*connector).cfg.Loc != time.UTC || c.(*connector).cfg.Addr != "db:3306" {
		t.Errorf("NewConnector: %+v / %+v", hand, c.(*connector).cfg)
	}
}

func TestCollations(t *testing.T) {
	if len(collations) != 143 {
		t.Errorf("%d collations", len(collations))
	}
	for name, id := range map[string]byte{"utf8_general_ci": 33, "utf8mb4_general_ci": 45, "binary": 63, "utf8mb4_0900_ai_ci": 255} {
		if collations[name] != id {
			t.Errorf("%s = %d, want %d", name, collations[name], id)
		}
	}
	if !unsafeCollations["sjis_bin"] || unsafeCollations["utf8_bin"] {
		t.Error("unsafe collations")
	}
}
