package web

import (
	"errors"
	"net/http"

	"github.com/fernwick/framework/utils"
)

// The framework's errors. A callback returns one (or wraps one with %w) to
// answer with its status. Client errors (4xx) are answered with the text of
// the error returned; server errors (5xx) with the fixed text of their kind
// alone, the detail going to the log. Any error that is none of these is an
// internal one: 500 "internal error".
var (
	ErrMovedPermanently          = errors.New("moved permanently")            // 301
	ErrFound                     = errors.New("found")                        // 302
	ErrTemporaryRedirect         = errors.New("temporary redirect")           // 307
	ErrPermanentRedirect         = errors.New("permanent redirect")           // 308
	ErrUnauthorized              = errors.New("unauthorized")                 // 401
	ErrForbidden                 = errors.New("forbidden")                    // 403
	ErrNotFound                  = errors.New("not found")                    // 404
	ErrNotImplemented            = errors.New("not implemented")              // 501
	ErrMethodNotAllowed          = errors.New("method not allowed")           // 400
	ErrContentTypeNotSupported   = errors.New("content-type not supported")   // 415
	ErrCrossOriginRequestBlocked = errors.New("cross origin request blocked") // 400
	ErrUnexpected                = errors.New("unexpected")                   // 400

	// ErrCallback with a Callback as the value hands the response over to
	// that Callback.
	ErrCallback = errors.New("callback")

	// ErrInvalid is input a request cannot be served with (a bad filter, a
	// value of the wrong type); the same value as utils.ErrInvalid. 400.
	// Invalid makes one with a message of its own.
	ErrInvalid = utils.ErrInvalid

	// ErrConflict is a write that the stored records refuse: a duplicate
	// of a unique value, a reference to a missing record, a record still
	// referenced. 409. Conflict makes one with a message of its own.
	ErrConflict = errors.New("conflict")

	// ErrRequestEntityTooLarge is returned by a request body read beyond the
	// application's MaxBodyBytes. 413.
	ErrRequestEntityTooLarge = errors.New("request entity too large")

	// ErrInternal answers every error that is not one of the framework's.
	// 500.
	ErrInternal = errors.New("internal error")

	// ErrBadGateway and ErrGatewayTimeout are returned by Do when the other
	// service cannot be reached or does not answer in time. 502 and 504.
	ErrBadGateway     = errors.New("bad gateway")
	ErrGatewayTimeout = errors.New("gateway timeout")

	// ErrServiceUnavailable is a request that could not be served for now:
	// the database cannot be reached, or no connection to it came free in
	// time. 503. Unavailable wraps the cause in one.
	ErrServiceUnavailable = errors.New("service unavailable")
)

var statuses = [...]struct {
	err    error
	status int
}{
	{ErrMovedPermanently, http.StatusMovedPermanently},
	{ErrFound, http.StatusFound},
	{ErrTemporaryRedirect, http.StatusTemporaryRedirect},
	{ErrPermanentRedirect, http.StatusPermanentRedirect},
	{ErrUnauthorized, http.StatusUnauthorized},
	{ErrForbidden, http.StatusForbidden},
	{ErrNotFound, http.StatusNotFound},
	{ErrNotImplemented, http.StatusNotImplemented},
	{ErrMethodNotAllowed, http.StatusBadRequest},
	{ErrContentTypeNotSupported, http.StatusUnsupportedMediaType},
	{ErrCrossOriginRequestBlocked, http.StatusBadRequest},
	{ErrUnexpected, http.StatusBadRequest},
	{ErrInvalid, http.StatusBadRequest},
	{ErrConflict, http.StatusConflict},
	{ErrRequestEntityTooLarge, http.StatusRequestEntityTooLarge},
	{ErrInternal, http.StatusInternalServerError},
	{ErrBadGateway, http.StatusBadGateway},
	{ErrServiceUnavailable, http.StatusServiceUnavailable},
	{ErrGatewayTimeout, http.StatusGatewayTimeout},
}

// answerOf is the response status that answers err and the text the client
// is told. Wrapped errors count, so fmt.Errorf("user %d: %w", id,
// ErrNotFound) is still a 404 with that text; a server error is told as its
// kind alone, since its detail may name addresses, tables or keys.
func answerOf(err error) (status int, text string) {
	for _, s := range statuses {
		if errors.Is(err, s.err) {
			if s.status >= http.StatusInternalServerError {
				return s.status, s.err.Error()
			}
			return s.status, err.Error()
		}
	}
	return http.StatusInternalServerError, ErrInternal.Error()
}

// Invalid is a client error with the text message (a validation's "name
// required", say): answered with 400 and that text.
func Invalid(message string) error { return &kindError{kind: ErrInvalid, text: message} }

// Conflict is a write refused by the stored records, told to the client
// as message ("name already exists"); the cause, which names the storage's
// own keys, goes to the log line only. Answered with 409.
func Conflict(message string, cause error) error {
	return &kindError{kind: ErrConflict, text: message, cause: cause}
}

// Unavailable is a request that cannot be served for now because of cause
// (a database that cannot be reached, say): answered with 503 "service
// unavailable", the cause in the log line.
func Unavailable(cause error) error { return &kindError{kind: ErrServiceUnavailable, cause: cause} }

// kindError is one of the framework's errors with a text of its own for
// the client (its kind's when empty) and a cause that only the log shows.
type kindError struct {
	kind  error
	text  string
	cause error
}

func (e *kindError) Error() string {
	if e.text != "" {
		return e.text
	}
	return e.kind.Error()
}

func (e *kindError) Is(target error) bool { return target == e.kind }
func (e *kindError) Unwrap() error        { return e.cause }

// logText is err's message, with the detail that the message itself leaves
// out for the client: the cause of a failed call to another service, of an
// unavailable database, of a refused write.
func logText(err error) string {
	var ke *kindError
	if errors.As(err, &ke) && ke.cause != nil {
		return err.Error() + " (" + ke.cause.Error() + ")"
	}
	return err.Error()
}
