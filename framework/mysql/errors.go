package mysql

import (
	"errors"
	"fmt"
	"log"
	"os"
	"sync"
)

// Errors of the client. Server errors are *MySQLError values.
var (
	ErrInvalidConn       = errors.New("invalid connection")
	ErrMalformPkt        = errors.New("malformed packet")
	ErrNoTLS             = errors.New("TLS requested but server does not support TLS")
	ErrCleartextPassword = errors.New("this user requires clear text authentication. If you still want to use it, please add 'allowCleartextPasswords=1' to your DSN")
	ErrNativePassword    = errors.New("this user requires mysql native password authentication")
	ErrOldPassword       = errors.New("this user requires old password authentication. If you still want to use it, please add 'allowOldPasswords=1' to your DSN. See the driver's documentation of allowOldPasswords")
	ErrUnknownPlugin     = errors.New("this authentication plugin is not supported")
	ErrOldProtocol       = errors.New("MySQL server does not support required protocol 41+")
	ErrPktSync           = errors.New("commands out of sync. You can't run this command now")
	ErrPktSyncMul        = errors.New("commands out of sync. Did you run multiple statements at once?")
	ErrPktTooLarge       = errors.New("packet for query is too large. Try adjusting the `Config.MaxAllowedPacket`")
	ErrBusyBuffer        = errors.New("busy buffer")

	// errBadConnNoWrite: nothing of the command was written, so
	// database/sql may retry it on another connection.
	errBadConnNoWrite = errors.New("bad connection")
)

// lostError is a connection lost before it was of use, told in words of
// its own (which address, what was awaited); it is ErrInvalidConn to
// errors.Is, as a connection lost later is.
type lostError struct{ msg string }

func (e *lostError) Error() string { return e.msg }
func (e *lostError) Unwrap() error { return ErrInvalidConn }

// MySQLError is an error reported by the server.
type MySQLError struct {
	Number   uint16
	SQLState [5]byte
	Message  string
}

func (me *MySQLError) Error() string {
	if me.SQLState != [5]byte{} {
		return fmt.Sprintf("Error %d (%s): %s", me.Number, me.SQLState[:], me.Message)
	}
	return fmt.Sprintf("Error %d: %s", me.Number, me.Message)
}

// Is reports server errors with the same number as the same error, so that
// errors.Is(err, &MySQLError{Number: 1062}) finds a duplicate key.
func (me *MySQLError) Is(err error) bool {
	if other, ok := err.(*MySQLError); ok {
		return other.Number == me.Number
	}
	return false
}

// Logger receives the problems the driver does not return to a caller:
// failed socket closes, busy buffers, read and write errors before
// "invalid connection", failed liveness probes.
type Logger interface {
	Print(v ...any)
}

var (
	loggerMu      sync.RWMutex
	defaultLogger Logger = log.New(os.Stderr, "[mysql] ", log.Ldate|log.Ltime)
)

// SetLogger replaces the default logger, which configurations made from
// now on use when they name none.
func SetLogger(logger Logger) error {
	if logger == nil {
		return errors.New("logger is nil")
	}
	loggerMu.Lock()
	defaultLogger = logger
	loggerMu.Unlock()
	return nil
}

func getDefaultLogger() Logger {
	loggerMu.RLock()
	defer loggerMu.RUnlock()
	return defaultLogger
}
