package web

import (
	"errors"
	"net/http"

	"github.com/fernwick/framework/utils"
)

// The framework's errors. A callback returns one (or wraps one with %w) to
// answer with its status; any other error is answered with 400.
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
	ErrInvalid = utils.ErrInvalid

	// ErrRequestEntityTooLarge is returned by a request body read beyond the
	// application's MaxBodyBytes. 413.
	ErrRequestEntityTooLarge = errors.New("request entity too large")

	// ErrBadGateway and ErrGatewayTimeout are returned by Do when the other
	// service cannot be reached or does not answer in time. 502 and 504.
	ErrBadGateway     = errors.New("bad gateway")
	ErrGatewayTimeout = errors.New("gateway timeout")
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
	{ErrContentTypeNotSupported, http.StatusUnsupportedMediaType},
	{ErrRequestEntityTooLarge, http.StatusRequestEntityTooLarge},
	{ErrBadGateway, http.StatusBadGateway},
	{ErrGatewayTimeout, http.StatusGatewayTimeout},
}

// statusOf is the response status that answers err. Wrapped errors count,
// so fmt.Errorf("user %d: %w", id, ErrNotFound) is still a 404.
func statusOf(err error) int {
	for _, s := range statuses {
		if errors.Is(err, s.err) {
			return s.status
		}
	}
	return http.StatusBadRequest
}
