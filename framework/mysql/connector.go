package mysql

import (
	"context"
	"crypto/tls"
	"database/sql/driver"
	"encoding/binary"
	"errors"
	"fmt"
	"net"
	"os"
	"runtime"
	"sort"
	"strconv"
	"strings"
	"time"
)

// defaultDialTimeout bounds the dial and the wait for the server's greeting
// when the DSN sets no timeout: an unreachable host must not hold the caller
// for the system's connect time-out (about half a minute), nor one behind a
// proxy that accepts the connection and never answers.
var defaultDialTimeout = 5 * time.Second

// connector opens connections for one configuration; all of them share it.
type connector struct {
	cfg               *Config
	encodedAttributes string
}

// NewConnector returns a connector for database/sql's OpenDB from a
// configuration, which it copies.
func NewConnector(cfg *Config) (driver.Connector, error) {
	cfg = cfg.Clone()
	if err := cfg.normalize(); err != nil {
		return nil, err
	}
	return newConnector(cfg), nil
}

func newConnector(cfg *Config) *connector {
	return &connector{cfg: cfg, encodedAttributes: encodeConnectionAttributes(cfg)}
}

// Driver returns the driver registered as "mysql".
func (c *connector) Driver() driver.Driver { return &MySQLDriver{} }

// Connect opens and authenticates one connection.
func (c *connector) Connect(ctx context.Context) (driver.Conn, error) {
	mc, err := c.connect(ctx)
	if err != nil {
		return nil, err
	}
	return mc, nil
}

func (c *connector) connect(ctx context.Context) (*mysqlConn, error) {
	cfg := c.cfg
	mc := &mysqlConn{
		cfg:              cfg,
		connector:        c,
		tls:              cfg.TLS,
		maxAllowedPacket: maxPacketSize,
		maxWriteSize:     maxPacketSize - 1,
		closech:          make(chan struct{}),
		parseTime:        cfg.ParseTime,
	}

	timeout := cfg.Timeout
	if timeout <= 0 {
		timeout = defaultDialTimeout
	}
	var err error
	if dial := getDialFunc(cfg.Net); dial != nil {
		dctx := ctx
		if cfg.Timeout > 0 {
			var cancel context.CancelFunc
			dctx, cancel = context.WithTimeout(ctx, cfg.Timeout)
			defer cancel()
		}
		mc.netConn, err = dial(dctx, cfg.Addr)
	} else {
		nd := net.Dialer{Timeout: timeout}
		mc.netConn, err = nd.DialContext(ctx, cfg.Net, cfg.Addr)
	}
	if err != nil {
		return nil, err
	}
	if tc, ok := mc.netConn.(*net.TCPConn); ok {
		if err := tc.SetKeepAlive(true); err != nil {
			mc.log("enabling TCP keep-alive: ", err)
		}
	}

	mc.startWatcher()
	if err := mc.watchCancel(ctx); err != nil {
		mc.cleanup()
		return nil, err
	}
	defer mc.finish()

	mc.buf = newBuffer(mc.netConn)
	mc.buf.timeout = cfg.ReadTimeout
	mc.writeTimeout = cfg.WriteTimeout

	authData, plugin, err := mc.readGreeting(timeout)
	if err != nil {
		mc.cleanup()
		return nil, err
	}
	if plugin == "" {
		plugin = "mysql_native_password"
	}
	authResp, err := mc.auth(authData, plugin)
	if err != nil {
		// Answer with the native method; the server may switch from it.
		mc.log("could not use requested auth plugin '"+plugin+"': ", err.Error())
		plugin = "mysql_native_password"
		if authResp, err = mc.auth(authData, plugin); err != nil {
			mc.cleanup()
			return nil, err
		}
	}
	if err = mc.writeHandshakeResponsePacket(authResp, plugin); err != nil {
		mc.cleanup()
		return nil, err
	}
	if err = mc.handleAuthResult(authData, plugin); err != nil {
		mc.cleanup()
		return nil, err
	}

	if cfg.MaxAllowedPacket > 0 {
		mc.maxAllowedPacket = cfg.MaxAllowedPacket
	} else {
		maxap, err := mc.getSystemVar("max_allowed_packet")
		if err != nil {
			mc.Close()
			return nil, err
		}
		n, err := strconv.Atoi(string(maxap))
		if err != nil {
			mc.Close()
			return nil, err
		}
		mc.maxAllowedPacket = n - 1
	}
	if mc.maxAllowedPacket < maxPacketSize {
		mc.maxWriteSize = mc.maxAllowedPacket
	}

	if err = mc.handleParams(); err != nil {
		mc.Close()
		return nil, err
	}
	return mc, nil
}

// readGreeting reads the server's handshake within timeout. A read that
// fails is reported with the server's address, and not as a bad
// connection: database/sql would try again and again, each time waiting as
// long for an address that does not answer.
func (mc *mysqlConn) readGreeting(timeout time.Duration) ([]byte, string, error) {
	mc.buf.timeout = 0
	mc.opening = true
	defer func() {
		mc.opening = false
		mc.buf.timeout = mc.cfg.ReadTimeout
	}()
	if err := mc.netConn.SetReadDeadline(time.Now().Add(timeout)); err != nil {
		return nil, "", err
	}
	authData, plugin, err := mc.readHandshakePacket()
	if err == ErrInvalidConn {
		var ne net.Error
		if errors.As(mc.readErr, &ne) && ne.Timeout() {
			return nil, "", &lostError{fmt.Sprintf("%s %s: no greeting from a database server within %v", mc.cfg.Net, mc.cfg.Addr, timeout)}
		}
		return nil, "", &lostError{fmt.Sprintf("%s %s: the connection was closed before the database server's greeting", mc.cfg.Net, mc.cfg.Addr)}
	}
	if err != nil {
		return nil, "", err
	}
	return authData, plugin, mc.netConn.SetReadDeadline(time.Time{})
}

// encodeConnectionAttributes encodes the attributes the handshake sends.
func encodeConnectionAttributes(cfg *Config) string {
	var b []byte
	pair := func(k, v string) {
		b = appendLengthEncodedString(b, k)
		b = appendLengthEncodedString(b, v)
	}
	pair("_client_name", "fernwick-mysql")
	pair("_os", runtime.GOOS)
	pair("_platform", runtime.GOARCH)
	pair("_pid", strconv.Itoa(os.Getpid()))
	if host, _, err := net.SplitHostPort(cfg.Addr); err == nil {
		pair("_server_host", host)
	}
	for _, item := range strings.Split(cfg.ConnectionAttributes, ",") {
		k, v, found := strings.Cut(item, ":")
		if !found {
			continue
		}
		pair(k, v)
	}
	return string(b)
}

// readHandshakePacket reads Protocol::HandshakeV10: the scramble and the
// auth plugin the server asks for (empty when it names none).
func (mc *mysqlConn) readHandshakePacket() (authData []byte, plugin string, err error) {
	data, err := mc.readPacket()
	if err != nil {
		return nil, "", err
	}
	if data[0] == iERR {
		return nil, "", mc.handleErrorPacket(data)
	}
	if data[0] < minProtocolVersion {
		return nil, "", fmt.Errorf("unsupported protocol version %d. Version %d or higher is required",
			data[0], minProtocolVersion)
	}
	// server version (zero-terminated), connection id
	pos := indexByteFrom(data, 0x00, 1)
	if pos < 0 {
		return nil, "", ErrMalformPkt
	}
	pos += 1 + 4
	if pos+8+1+2 > len(data) {
		return nil, "", ErrMalformPkt
	}
	authData = append([]byte(nil), data[pos:pos+8]...)
	pos += 8 + 1 // filler
	mc.flags = clientFlag(binary.LittleEndian.Uint16(data[pos:]))
	if mc.flags&clientProtocol41 == 0 {
		return nil, "", ErrOldProtocol
	}
	if mc.flags&clientSSL == 0 && mc.tls != nil {
		if !mc.cfg.AllowFallbackToPlaintext {
			return nil, "", ErrNoTLS
		}
		mc.tls = nil
	}
	pos += 2
	if len(data) > pos {
		// character set, status flags, upper capability flags, length
		// of the auth data, reserved
		pos += 1 + 2 + 2 + 1 + 10
		if pos+12 > len(data) {
			return nil, "", ErrMalformPkt
		}
		authData = append(authData, data[pos:pos+12]...)
		pos += 13
		if pos <= len(data) {
			rest := data[pos:]
			if end := indexByteFrom(rest, 0x00, 0); end >= 0 {
				rest = rest[:end]
			}
			plugin = string(rest)
		}
	}
	return authData, plugin, nil
}

func indexByteFrom(b []byte, c byte, from int) int {
	for i := from; i < len(b); i++ {
		if b[i] == c {
			return i
		}
	}
	return -1
}

// writeHandshakeResponsePacket sends Protocol::HandshakeResponse41,
// switching to TLS first when it is in force.
func (mc *mysqlConn) writeHandshakeResponsePacket(authResp []byte, plugin string) error {
	clientFlags := clientProtocol41 | clientSecureConn | clientLongPassword | clientTransactions |
		clientLocalFiles | clientPluginAuth | clientMultiResults | clientConnectAttrs |
		mc.flags&clientLongFlag
	if mc.cfg.ClientFoundRows {
		clientFlags |= clientFoundRows
	}
	if mc.tls != nil {
		clientFlags |= clientSSL
	}
	if mc.cfg.MultiStatements {
		clientFlags |= clientMultiStatements
	}
	if len(authResp) > 250 {
		clientFlags |= clientPluginAuthLenEncClientData
	}
	if mc.cfg.DBName != "" {
		clientFlags |= clientConnectWithDB
	}
	if mc.buf.busy() {
		mc.log(ErrBusyBuffer)
		return errBadConnNoWrite
	}
	collation := mc.cfg.Collation
	if collation == "" {
		collation = defaultCollation
	}
	collationID, ok := collations[collation]
	if !ok {
		return fmt.Errorf("unknown collation: %q", collation)
	}

	data := make([]byte, 4+32, 4+32+len(mc.cfg.User)+1+9+len(authResp)+len(mc.cfg.DBName)+1+
		len(plugin)+1+9+len(mc.connector.encodedAttributes))
	binary.LittleEndian.PutUint32(data[4:], uint32(clientFlags))
	// data[8:12]: the largest packet the client will receive, 0 = no limit
	data[12] = collationID

	if mc.tls != nil {
		// The SSL request is the response's first 32 bytes alone; the rest
		// follows over TLS.
		if err := mc.writePacket(data[:4+32]); err != nil {
			return err
		}
		tlsConn := tls.Client(mc.netConn, mc.tls)
		if err := tlsConn.Handshake(); err != nil {
			if cerr := mc.canceled.Value(); cerr != nil {
				return cerr
			}
			return err
		}
		mc.rawConn = mc.netConn
		mc.netConn = tlsConn
		mc.buf.nc = tlsConn
	}

	data = append(data, mc.cfg.User...)
	data = append(data, 0)
	data = appendLengthEncodedBytes(data, authResp)
	if mc.cfg.DBName != "" {
		data = append(data, mc.cfg.DBName...)
		data = append(data, 0)
	}
	data = append(data, plugin...)
	data = append(data, 0)
	data = appendLengthEncodedString(data, mc.connector.encodedAttributes)
	return mc.writePacket(data)
}

// handleParams sets the session variables of the DSN: charset with SET
// NAMES (the first of a comma-separated list the server accepts), the
// others in one SET statement.
func (mc *mysqlConn) handleParams() error {
	names := make([]string, 0, len(mc.cfg.Params))
	for name := range mc.cfg.Params {
		names = append(names, name)
	}
	sort.Strings(names)
	var set strings.Builder
	for _, name := range names {
		val := mc.cfg.Params[name]
		if name != "charset" {
			if set.Len() == 0 {
				set.WriteString("SET ")
			} else {
				set.WriteString(", ")
			}
			set.WriteString(name + " = " + val)
			continue
		}
		var err error
		for _, cs := range strings.Split(val, ",") {
			stmt := "SET NAMES " + cs
			if mc.cfg.Collation != "" {
				stmt += " COLLATE " + mc.cfg.Collation
			}
			if err = mc.exec(stmt); err == nil {
				break
			}
		}
		if err != nil {
			return err
		}
	}
	if set.Len() > 0 {
		return mc.exec(set.String())
	}
	return nil
}

// getSystemVar reads a server variable as text.
func (mc *mysqlConn) getSystemVar(name string) ([]byte, error) {
	rows, err := mc.query("SELECT @@"+name, nil)
	if err != nil {
		return nil, err
	}
	if rows.rs.columns != nil {
		// Read the value as text, whatever its column type.
		asText := &columnSet{fields: append([]mysqlField(nil), rows.rs.columns.fields...), names: rows.rs.columns.names}
		for i := range asText.fields {
			asText.fields[i].fieldType = fieldTypeVarChar
		}
		rows.rs.columns = asText
	}
	dest := make([]driver.Value, len(rows.Columns()))
	err = rows.Next(dest)
	var value []byte
	if err == nil && len(dest) > 0 {
		if b, ok := dest[0].([]byte); ok {
			value = append([]byte(nil), b...)
		}
	}
	if cerr := rows.Close(); err == nil {
		err = cerr
	}
	if err == nil && len(dest) == 0 {
		err = errors.New("no value for @@" + name)
	}
	return value, err
}
