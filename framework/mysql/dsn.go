package mysql

import (
	"crypto/rsa"
	"crypto/tls"
	"errors"
	"fmt"
	"math/big"
	"net"
	"net/url"
	"sort"
	"strconv"
	"strings"
	"time"
)

var (
	errInvalidDSNUnescaped       = errors.New("invalid DSN: did you forget to escape a param value?")
	errInvalidDSNAddr            = errors.New("invalid DSN: network address not terminated (missing closing brace)")
	errInvalidDSNNoSlash         = errors.New("invalid DSN: missing the slash separating the database name")
	errInvalidDSNUnsafeCollation = errors.New("invalid DSN: interpolateParams can not be used with unsafe collations")
)

// Config holds the settings of a connection, as a DSN gives them.
type Config struct {
	User                 string            // account name
	Passwd               string            // password
	Net                  string            // "tcp", "unix" or a network registered with RegisterDialContext
	Addr                 string            // address (default 127.0.0.1:3306 for tcp, /tmp/mysql.sock for unix)
	DBName               string            // default schema
	Params               map[string]string // session variables set after connecting
	ConnectionAttributes string            // extra connection attributes, "key:value" pairs separated by commas
	Collation            string            // connection collation (default utf8mb4_general_ci)
	Loc                  *time.Location    // zone of date-time values read and written
	MaxAllowedPacket     int               // largest packet sent; 0 or less asks the server
	ServerPubKey         string            // name of a key registered with RegisterServerPubKey
	pubKey               *rsa.PublicKey    // the key found for ServerPubKey
	TLSConfig            string            // "true", "false", "skip-verify", "preferred" or a registered name
	TLS                  *tls.Config       // the TLS settings in force
	Timeout              time.Duration     // dial timeout, also for the server's greeting (default 5s)
	ReadTimeout          time.Duration     // I/O read timeout
	WriteTimeout         time.Duration     // I/O write timeout
	Logger               Logger            // where problems that are not returned go

	AllowAllFiles            bool // send any file LOAD DATA LOCAL INFILE asks for
	AllowCleartextPasswords  bool // permit mysql_clear_password
	AllowFallbackToPlaintext bool // go on without TLS when the server cannot do it
	AllowNativePasswords     bool // permit mysql_native_password
	AllowOldPasswords        bool // permit mysql_old_password
	CheckConnLiveness        bool // probe a pooled connection's socket before reuse
	ClientFoundRows          bool // report matched rather than changed rows
	ColumnsWithAlias         bool // name columns table.column
	InterpolateParams        bool // put arguments into the statement text instead of preparing it
	MultiStatements          bool // allow several statements per query
	ParseTime                bool // return DATE, DATETIME and TIMESTAMP as time.Time
	RejectReadOnly           bool // treat the read-only errors 1290 and 1792 as a bad connection
}

// NewConfig returns a configuration with the defaults an empty DSN gives.
func NewConfig() *Config {
	return &Config{
		Loc:                  time.UTC,
		MaxAllowedPacket:     defaultMaxAllowedPacket,
		Logger:               getDefaultLogger(),
		AllowNativePasswords: true,
		CheckConnLiveness:    true,
	}
}

// Clone returns a deep copy: its own TLS settings, parameters and key.
func (cfg *Config) Clone() *Config {
	cp := *cfg
	if cp.TLS != nil {
		cp.TLS = cfg.TLS.Clone()
	}
	if len(cp.Params) > 0 {
		cp.Params = make(map[string]string, len(cfg.Params))
		for k, v := range cfg.Params {
			cp.Params[k] = v
		}
	}
	if cfg.pubKey != nil {
		cp.pubKey = &rsa.PublicKey{N: new(big.Int).Set(cfg.pubKey.N), E: cfg.pubKey.E}
	}
	return &cp
}

// normalize checks the settings and fills in what follows from them.
func (cfg *Config) normalize() error {
	if cfg.InterpolateParams && unsafeCollations[cfg.Collation] {
		return errInvalidDSNUnsafeCollation
	}
	if cfg.Net == "" {
		cfg.Net = "tcp"
	}
	if cfg.Addr == "" {
		switch cfg.Net {
		case "tcp":
			cfg.Addr = "127.0.0.1:3306"
		case "unix":
			cfg.Addr = "/tmp/mysql.sock"
		default:
			return errors.New("default addr for network '" + cfg.Net + "' unknown")
		}
	} else if cfg.Net == "tcp" {
		cfg.Addr = ensureHavePort(cfg.Addr)
	}
	if cfg.TLS == nil {
		switch cfg.TLSConfig {
		case "", "false":
		case "true":
			cfg.TLS = &tls.Config{}
		case "skip-verify", "preferred":
			cfg.TLS = &tls.Config{InsecureSkipVerify: true}
			cfg.AllowFallbackToPlaintext = cfg.AllowFallbackToPlaintext || cfg.TLSConfig == "preferred"
		default:
			cfg.TLS = getTLSConfigClone(cfg.TLSConfig)
			if cfg.TLS == nil {
				return errors.New("invalid value / unknown config name: " + cfg.TLSConfig)
			}
		}
	}
	if cfg.TLS != nil {
		// Older protocol versions have known weaknesses; servers that
		// speak TLS at all speak 1.2.
		if cfg.TLS.MinVersion < tls.VersionTLS12 {
			cfg.TLS.MinVersion = tls.VersionTLS12
		}
		if cfg.TLS.ServerName == "" && !cfg.TLS.InsecureSkipVerify {
			if host, _, err := net.SplitHostPort(cfg.Addr); err == nil {
				cfg.TLS.ServerName = host
			}
		}
	}
	if cfg.ServerPubKey != "" {
		cfg.pubKey = getServerPubKey(cfg.ServerPubKey)
		if cfg.pubKey == nil {
			return errors.New("invalid value / unknown server pub key name: " + cfg.ServerPubKey)
		}
	}
	if cfg.Logger == nil {
		cfg.Logger = getDefaultLogger()
	}
	if cfg.Loc == nil {
		// A configuration built by hand without a zone reads and writes
		// UTC, as a parsed one does.
		cfg.Loc = time.UTC
	}
	return nil
}

// ensureHavePort adds the default port to an address without one.
func ensureHavePort(addr string) string {
	if _, _, err := net.SplitHostPort(addr); err != nil {
		return net.JoinHostPort(addr, "3306")
	}
	return addr
}

// FormatDSN returns the DSN that gives this configuration: the parameters
// that differ from the defaults, in a fixed order.
func (cfg *Config) FormatDSN() string {
	var b strings.Builder
	if cfg.User != "" {
		b.WriteString(cfg.User)
		if cfg.Passwd != "" {
			b.WriteByte(':')
			b.WriteString(cfg.Passwd)
		}
		b.WriteByte('@')
	}
	if cfg.Net != "" {
		b.WriteString(cfg.Net)
		if cfg.Addr != "" {
			b.WriteByte('(')
			b.WriteString(cfg.Addr)
			b.WriteByte(')')
		}
	}
	b.WriteByte('/')
	b.WriteString(url.PathEscape(cfg.DBName))

	first := true
	param := func(name, value string) {
		if first {
			b.WriteByte('?')
			first = false
		} else {
			b.WriteByte('&')
		}
		b.WriteString(name)
		b.WriteByte('=')
		b.WriteString(value)
	}
	flag := func(name string, set bool, value string) {
		if set {
			param(name, value)
		}
	}
	flag("allowAllFiles", cfg.AllowAllFiles, "true")
	flag("allowCleartextPasswords", cfg.AllowCleartextPasswords, "true")
	flag("allowFallbackToPlaintext", cfg.AllowFallbackToPlaintext, "true")
	flag("allowNativePasswords", !cfg.AllowNativePasswords, "false")
	flag("allowOldPasswords", cfg.AllowOldPasswords, "true")
	flag("checkConnLiveness", !cfg.CheckConnLiveness, "false")
	flag("clientFoundRows", cfg.ClientFoundRows, "true")
	flag("collation", cfg.Collation != "", cfg.Collation)
	flag("columnsWithAlias", cfg.ColumnsWithAlias, "true")
	flag("interpolateParams", cfg.InterpolateParams, "true")
	if cfg.Loc != time.UTC && cfg.Loc != nil {
		param("loc", url.QueryEscape(cfg.Loc.String()))
	}
	flag("multiStatements", cfg.MultiStatements, "true")
	flag("parseTime", cfg.ParseTime, "true")
	if cfg.ReadTimeout > 0 {
		param("readTimeout", cfg.ReadTimeout.String())
	}
	flag("rejectReadOnly", cfg.RejectReadOnly, "true")
	flag("serverPubKey", cfg.ServerPubKey != "", url.QueryEscape(cfg.ServerPubKey))
	if cfg.Timeout > 0 {
		param("timeout", cfg.Timeout.String())
	}
	flag("tls", cfg.TLSConfig != "", url.QueryEscape(cfg.TLSConfig))
	if cfg.WriteTimeout > 0 {
		param("writeTimeout", cfg.WriteTimeout.String())
	}
	if cfg.MaxAllowedPacket != defaultMaxAllowedPacket {
		param("maxAllowedPacket", strconv.Itoa(cfg.MaxAllowedPacket))
	}
	if len(cfg.Params) > 0 {
		names := make([]string, 0, len(cfg.Params))
		for name := range cfg.Params {
			names = append(names, name)
		}
		sort.Strings(names)
		for _, name := range names {
			param(name, url.QueryEscape(cfg.Params[name]))
		}
	}
	return b.String()
}

// ParseDSN parses a DSN of the form
//
//	[user[:password]@][net[(addr)]]/dbname[?param1=value1&paramN=valueN]
//
// into a configuration. The password may contain ':' and '@'; parameter
// values are query-escaped.
func ParseDSN(dsn string) (*Config, error) {
	cfg := NewConfig()
	foundSlash := false
	for i := len(dsn) - 1; i >= 0; i-- {
		if dsn[i] != '/' {
			continue
		}
		foundSlash = true
		var j, k int
		if i > 0 {
			// The account ends at the last '@' before the slash.
			for j = i; j >= 0; j-- {
				if dsn[j] == '@' {
					for k = 0; k < j; k++ {
						if dsn[k] == ':' {
							cfg.Passwd = dsn[k+1 : j]
							break
						}
					}
					cfg.User = dsn[:k]
					break
				}
			}
			j++ // start of the network part (0 without an account)
			// net(addr)
			for k = j; k < i; k++ {
				if dsn[k] == '(' {
					if dsn[i-1] != ')' {
						if strings.ContainsRune(dsn[k+1:i], ')') {
							return nil, errInvalidDSNUnescaped
						}
						return nil, errInvalidDSNAddr
					}
					cfg.Addr = dsn[k+1 : i-1]
					break
				}
			}
			cfg.Net = dsn[j:k]
		}
		// dbname[?params]
		for j = i + 1; j < len(dsn); j++ {
			if dsn[j] == '?' {
				if err := parseDSNParams(cfg, dsn[j+1:]); err != nil {
					return nil, err
				}
				break
			}
		}
		dbname := dsn[i+1 : j]
		var err error
		if cfg.DBName, err = url.PathUnescape(dbname); err != nil {
			return nil, fmt.Errorf("invalid dbname %q: %w", dbname, err)
		}
		break
	}
	if !foundSlash && len(dsn) > 0 {
		return nil, errInvalidDSNNoSlash
	}
	if err := cfg.normalize(); err != nil {
		return nil, err
	}
	return cfg, nil
}

func readBool(input string) (value bool, valid bool) {
	switch input {
	case "1", "true", "TRUE", "True":
		return true, true
	case "0", "false", "FALSE", "False":
		return false, true
	}
	return false, false
}

// parseDSNParams sets the configuration from the DSN's parameters.
func parseDSNParams(cfg *Config, params string) error {
	for _, v := range strings.Split(params, "&") {
		key, value, found := strings.Cut(v, "=")
		if !found {
			continue
		}
		setBool := func(field *bool) error {
			b, ok := readBool(value)
			if !ok {
				return errors.New("invalid bool value: " + value)
			}
			*field = b
			return nil
		}
		setDuration := func(field *time.Duration) error {
			d, err := time.ParseDuration(value)
			if err != nil {
				return err
			}
			*field = d
			return nil
		}
		var err error
		switch key {
		case "allowAllFiles":
			err = setBool(&cfg.AllowAllFiles)
		case "allowCleartextPasswords":
			err = setBool(&cfg.AllowCleartextPasswords)
		case "allowFallbackToPlaintext":
			err = setBool(&cfg.AllowFallbackToPlaintext)
		case "allowNativePasswords":
			err = setBool(&cfg.AllowNativePasswords)
		case "allowOldPasswords":
			err = setBool(&cfg.AllowOldPasswords)
		case "checkConnLiveness":
			err = setBool(&cfg.CheckConnLiveness)
		case "clientFoundRows":
			err = setBool(&cfg.ClientFoundRows)
		case "collation":
			cfg.Collation = value
		case "columnsWithAlias":
			err = setBool(&cfg.ColumnsWithAlias)
		case "compress":
			err = errors.New("compression not implemented yet")
		case "connectionAttributes":
			var s string
			if s, err = url.QueryUnescape(value); err != nil {
				err = fmt.Errorf("invalid connectionAttributes value: %v", err)
			} else {
				cfg.ConnectionAttributes = s
			}
		case "interpolateParams":
			err = setBool(&cfg.InterpolateParams)
		case "loc":
			var s string
			if s, err = url.QueryUnescape(value); err == nil {
				cfg.Loc, err = time.LoadLocation(s)
			}
		case "multiStatements":
			err = setBool(&cfg.MultiStatements)
		case "parseTime":
			err = setBool(&cfg.ParseTime)
		case "readTimeout":
			err = setDuration(&cfg.ReadTimeout)
		case "rejectReadOnly":
			err = setBool(&cfg.RejectReadOnly)
		case "serverPubKey":
			var s string
			if s, err = url.QueryUnescape(value); err != nil {
				err = fmt.Errorf("invalid value for server pub key name: %v", err)
			} else {
				cfg.ServerPubKey = s
			}
		case "strict":
			err = errors.New("strict mode has been removed. See the driver's documentation of its DSN parameters")
		case "timeout":
			err = setDuration(&cfg.Timeout)
		case "tls":
			if b, ok := readBool(value); ok {
				cfg.TLSConfig = strconv.FormatBool(b)
			} else if lower := strings.ToLower(value); lower == "skip-verify" || lower == "preferred" {
				cfg.TLSConfig = lower
			} else {
				var s string
				if s, err = url.QueryUnescape(value); err != nil {
					err = fmt.Errorf("invalid value for TLS config name: %v", err)
				} else {
					cfg.TLSConfig = s
				}
			}
		case "writeTimeout":
			err = setDuration(&cfg.WriteTimeout)
		case "maxAllowedPacket":
			cfg.MaxAllowedPacket, err = strconv.Atoi(value)
		default:
			if cfg.Params == nil {
				cfg.Params = make(map[string]string)
			}
			var s string
			s, err = url.QueryUnescape(value)
			cfg.Params[key] = s
		}
		if err != nil {
			return err
		}
	}
	return nil
}
