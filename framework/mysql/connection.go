package mysql

import (
	"context"
	"crypto/tls"
	"database/sql/driver"
	"encoding/json"
	"errors"
	"io"
	"net"
	"strconv"
	"strings"
	"sync/atomic"
	"time"
)

// mysqlConn is one connection to the server. It is used by one goroutine
// at a time, plus its watcher goroutine, which may only cancel it.
type mysqlConn struct {
	buf              buffer
	netConn          net.Conn
	rawConn          net.Conn // the plain socket under TLS
	result           mysqlResult
	cfg              *Config // shared with the connector
	connector        *connector
	tls              *tls.Config // TLS in force for this connection
	maxAllowedPacket int
	maxWriteSize     int
	writeTimeout     time.Duration
	flags            clientFlag
	status           statusFlag
	sequence         uint8
	parseTime        bool
	opening          bool  // reading the server's greeting
	readErr          error // why the last failed read failed

	// Cancellation: contexts go to the watcher goroutine, which closes
	// the socket when one is done before its operation finishes.
	watching bool
	watcher  chan<- context.Context
	closech  chan struct{} // closed with the connection
	finished chan<- struct{}
	canceled atomicError // the context error that closed the connection
	closed   int32       // set once, by cleanup
}

// log reports a problem the caller does not get back.
func (mc *mysqlConn) log(v ...any) {
	mc.cfg.Logger.Print(v...)
}

func (mc *mysqlConn) isClosed() bool { return atomic.LoadInt32(&mc.closed) != 0 }

// Close sends COM_QUIT and closes the socket. Closing twice is harmless.
func (mc *mysqlConn) Close() (err error) {
	if !mc.isClosed() {
		err = mc.writeCommandPacket(comQuit)
	}
	mc.cleanup()
	return
}

// cleanup closes the socket; only the first call acts. It must not touch
// state that the connection's user owns, as the watcher may call it.
func (mc *mysqlConn) cleanup() {
	if !atomic.CompareAndSwapInt32(&mc.closed, 0, 1) {
		return
	}
	close(mc.closech)
	if err := mc.netConn.Close(); err != nil {
		mc.log("closing the connection: ", err)
	}
}

// error is the reason a closed connection cannot be used.
func (mc *mysqlConn) error() error {
	if mc.isClosed() {
		if err := mc.canceled.Value(); err != nil {
			return err
		}
		return ErrInvalidConn
	}
	return nil
}

func (mc *mysqlConn) cancel(err error) {
	mc.canceled.Set(err)
	mc.cleanup()
}

// startWatcher starts the goroutine that closes the connection when the
// context of the operation in progress is done.
func (mc *mysqlConn) startWatcher() {
	watcher := make(chan context.Context, 1)
	mc.watcher = watcher
	finished := make(chan struct{})
	mc.finished = finished
	go func() {
		for {
			var ctx context.Context
			select {
			case ctx = <-watcher:
			case <-mc.closech:
				return
			}
			select {
			case <-ctx.Done():
				mc.cancel(ctx.Err())
			case <-finished:
			case <-mc.closech:
				return
			}
		}
	}()
}

// watchCancel hands ctx to the watcher for the operation that follows;
// finish ends the watch.
func (mc *mysqlConn) watchCancel(ctx context.Context) error {
	if mc.watching {
		// The previous operation never finished: the connection's state
		// is unknown.
		mc.cleanup()
		return nil
	}
	if err := ctx.Err(); err != nil {
		return err
	}
	if ctx.Done() == nil {
		return nil
	}
	if mc.watcher == nil {
		return nil
	}
	mc.watching = true
	mc.watcher <- ctx
	return nil
}

func (mc *mysqlConn) finish() {
	if !mc.watching || mc.finished == nil {
		return
	}
	select {
	case mc.finished <- struct{}{}:
	case <-mc.closech:
	}
	mc.watching = false
}

func (mc *mysqlConn) clearResult() {
	mc.result.affectedRows = mc.result.affectedRows[:0]
	mc.result.insertIds = mc.result.insertIds[:0]
}

// IsValid reports whether the connection may go back to the pool.
func (mc *mysqlConn) IsValid() bool { return !mc.isClosed() }

// Ping checks that the server answers.
func (mc *mysqlConn) Ping(ctx context.Context) (err error) {
	if mc.isClosed() {
		mc.log(ErrInvalidConn)
		return driver.ErrBadConn
	}
	if err = mc.watchCancel(ctx); err != nil {
		return
	}
	defer mc.finish()
	mc.clearResult()
	if err = mc.writeCommandPacket(comPing); err != nil {
		return mc.markBadConn(err)
	}
	return mc.readResultOK()
}

// ResetSession runs before a pooled connection is reused: a connection the
// server closed while it was idle is found here, before a statement is
// written to it, so database/sql can safely take another.
func (mc *mysqlConn) ResetSession(ctx context.Context) error {
	if mc.isClosed() {
		return driver.ErrBadConn
	}
	if !mc.cfg.CheckConnLiveness {
		return nil
	}
	conn := mc.rawConn
	if conn == nil {
		conn = mc.netConn
	}
	if mc.cfg.ReadTimeout != 0 {
		if err := conn.SetReadDeadline(time.Now().Add(mc.cfg.ReadTimeout)); err != nil {
			mc.log("closing bad idle connection: ", err)
			return driver.ErrBadConn
		}
	}
	if err := connCheck(conn); err != nil {
		mc.log("closing bad idle connection: ", err)
		return driver.ErrBadConn
	}
	return nil
}

var errUnexpectedRead = errors.New("unexpected read from socket")

// markBadConn turns "nothing was written" into database/sql's signal to
// retry on another connection.
func (mc *mysqlConn) markBadConn(err error) error {
	if err == errBadConnNoWrite {
		return driver.ErrBadConn
	}
	return err
}

// CheckNamedValue converts arguments to the kinds the client sends.
func (mc *mysqlConn) CheckNamedValue(nv *driver.NamedValue) (err error) {
	nv.Value, err = converter{}.ConvertValue(nv.Value)
	return
}

var errNamedParameters = errors.New("mysql: driver does not support the use of Named Parameters")

// checkNamed refuses named arguments: the protocol has only positions.
func checkNamed(args []driver.NamedValue) error {
	for i := range args {
		if args[i].Name != "" {
			return errNamedParameters
		}
	}
	return nil
}

// named gives the arguments of the calls without a context the form of
// those with one, which the client works on.
func named(args []driver.Value) []driver.NamedValue {
	if len(args) == 0 {
		return nil
	}
	nv := make([]driver.NamedValue, len(args))
	for i, v := range args {
		nv[i] = driver.NamedValue{Ordinal: i + 1, Value: v}
	}
	return nv
}

// Exec runs a statement without result rows through the text protocol.
// With arguments and without interpolation it returns driver.ErrSkip, so
// that database/sql prepares the statement instead.
func (mc *mysqlConn) Exec(query string, args []driver.Value) (driver.Result, error) {
	return mc.execArgs(query, named(args))
}

// textQuery is the statement to send through the text protocol: the query
// with its arguments interpolated. Without interpolation, arguments call for
// a prepared statement (driver.ErrSkip).
func (mc *mysqlConn) textQuery(query string, args []driver.NamedValue) (string, error) {
	if mc.isClosed() {
		mc.log(ErrInvalidConn)
		return "", driver.ErrBadConn
	}
	if len(args) == 0 {
		return query, nil
	}
	if !mc.cfg.InterpolateParams {
		return "", driver.ErrSkip
	}
	return mc.interpolateParams(query, args)
}

func (mc *mysqlConn) execArgs(query string, args []driver.NamedValue) (driver.Result, error) {
	query, err := mc.textQuery(query, args)
	if err != nil {
		return nil, err
	}
	if err := mc.exec(query); err != nil {
		return nil, mc.markBadConn(err)
	}
	return mc.result.copy(), nil
}

// exec runs a statement through the text protocol and skips any rows.
func (mc *mysqlConn) exec(query string) error {
	mc.clearResult()
	if err := mc.writeCommandPacketStr(comQuery, query); err != nil {
		return err
	}
	resLen, err := mc.readResultSetHeaderPacket()
	if err != nil {
		return err
	}
	if err := mc.skipResultSet(resLen); err != nil {
		return err
	}
	return mc.discardResults()
}

// ExecContext is Exec with cancellation.
func (mc *mysqlConn) ExecContext(ctx context.Context, query string, args []driver.NamedValue) (driver.Result, error) {
	if err := checkNamed(args); err != nil {
		return nil, err
	}
	if err := mc.watchCancel(ctx); err != nil {
		return nil, err
	}
	defer mc.finish()
	return mc.execArgs(query, args)
}

// Query runs a query through the text protocol.
func (mc *mysqlConn) Query(query string, args []driver.Value) (driver.Rows, error) {
	return mc.query(query, named(args))
}

// QueryContext is Query with cancellation, which lasts until the rows
// are closed.
func (mc *mysqlConn) QueryContext(ctx context.Context, query string, args []driver.NamedValue) (driver.Rows, error) {
	if err := checkNamed(args); err != nil {
		return nil, err
	}
	if err := mc.watchCancel(ctx); err != nil {
		return nil, err
	}
	rows, err := mc.query(query, args)
	if err != nil {
		mc.finish()
		return nil, err
	}
	if mc.watching {
		rows.watched = mc
	}
	return rows, nil
}

func (mc *mysqlConn) query(query string, args []driver.NamedValue) (*textRows, error) {
	query, err := mc.textQuery(query, args)
	if err != nil {
		return nil, err
	}
	mc.clearResult()
	if err := mc.writeCommandPacketStr(comQuery, query); err != nil {
		return nil, mc.markBadConn(err)
	}
	resLen, err := mc.readResultSetHeaderPacket()
	if err != nil {
		return nil, err
	}
	rows := &textRows{mysqlRows{mc: mc}}
	if resLen > 0 {
		rows.rs.columns, err = mc.readColumns(resLen, nil)
		return rows, err
	}
	// No columns: move on to a later result set that has some.
	rows.rs.done = true
	if mc.status&statusMoreResultsExists != 0 {
		if err := rows.NextResultSet(); err != nil && err != io.EOF {
			return nil, err
		}
	} else {
		rows.mc = nil
	}
	return rows, nil
}

// interpolateParams writes the arguments into the statement text. It
// returns driver.ErrSkip when it cannot, so that the statement is prepared.
func (mc *mysqlConn) interpolateParams(query string, args []driver.NamedValue) (string, error) {
	// A '?' inside a quoted literal counts too: the text is not parsed.
	if strings.Count(query, "?") != len(args) {
		return "", driver.ErrSkip
	}
	buf, err := mc.buf.takeCompleteBuffer()
	if err != nil {
		mc.log(err)
		return "", ErrInvalidConn
	}
	buf = buf[:0]
	noBackslash := mc.status&statusNoBackslashEscapes != 0
	escapeBytes := func(v []byte) {
		if noBackslash {
			buf = escapeBytesQuotes(buf, v)
		} else {
			buf = escapeBytesBackslash(buf, v)
		}
	}
	argPos := 0
	for i := 0; i < len(query); i++ {
		q := strings.IndexByte(query[i:], '?')
		if q == -1 {
			buf = append(buf, query[i:]...)
			break
		}
		buf = append(buf, query[i:i+q]...)
		i += q

		switch v := args[argPos].Value.(type) {
		case nil:
			buf = append(buf, "NULL"...)
		case int64:
			buf = strconv.AppendInt(buf, v, 10)
		case uint64:
			buf = strconv.AppendUint(buf, v, 10)
		case float64:
			buf = strconv.AppendFloat(buf, v, 'g', -1, 64)
		case bool:
			if v {
				buf = append(buf, '1')
			} else {
				buf = append(buf, '0')
			}
		case time.Time:
			if v.IsZero() {
				buf = append(buf, "'0000-00-00'"...)
			} else {
				buf = append(buf, '\'')
				if buf, err = appendDateTime(buf, v.In(mc.cfg.Loc)); err != nil {
					return "", err
				}
				buf = append(buf, '\'')
			}
		case json.RawMessage:
			buf = append(buf, '\'')
			escapeBytes(v)
			buf = append(buf, '\'')
		case []byte:
			if v == nil {
				buf = append(buf, "NULL"...)
			} else {
				buf = append(buf, "_binary'"...)
				escapeBytes(v)
				buf = append(buf, '\'')
			}
		case string:
			buf = append(buf, '\'')
			if noBackslash {
				buf = escapeStringQuotes(buf, v)
			} else {
				buf = escapeStringBackslash(buf, v)
			}
			buf = append(buf, '\'')
		default:
			return "", driver.ErrSkip
		}
		argPos++
		if len(buf)+4 > mc.maxAllowedPacket {
			return "", driver.ErrSkip
		}
	}
	if argPos != len(args) {
		return "", driver.ErrSkip
	}
	mc.buf.store(buf)
	return string(buf), nil
}
