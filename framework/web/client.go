package web

import (
	"context"
	"encoding/json"
	"errors"
	"io"
	"net"
	"net/http"
	"strings"
	"time"
)

// client is shared by every call of Do; its time-out bounds a whole
// exchange, so a service that hangs cannot hold a request forever.
var client = &http.Client{Timeout: 30 * time.Second}

// Do calls another JSON service; it is DoContext with a background context.
func Do(method, url, token string, body io.Reader, prepare func(r *http.Request), result any,
	badRequest func(status int, body []byte) error) error {
	return DoContext(context.Background(), method, url, token, body, prepare, result, badRequest)
}

// DoContext sends one request to url and maps the answer onto the
// framework's errors. prepare adjusts the request; without it
// "Content-Type" and "Accept" are "application/json". A token is sent as
// "Authorization: Bearer <token>".
//
// 200, 201 and 202 decode the JSON answer into result (when not nil); 204
// leaves it. 400 returns badRequest(status, body), or without one the JSON
// text of the body as the error: the other service's words, which a
// callback that returns them answers as its own failure, 500 "internal
// error" (badRequest decides what, if anything, the client is told). Every
// copy of the token in that error is written "***": a service that echoes
// it must not have it logged. 401, 403 and 404 return ErrUnauthorized,
// ErrForbidden and ErrNotFound, any other status ErrUnexpected. A service
// that cannot be reached gives ErrBadGateway, one that does not answer
// before ctx ends or the client's time-out ErrGatewayTimeout; their message
// names no address, the detail is in the error chain and in the
// application's log line.
func DoContext(ctx context.Context, method, url, token string, body io.Reader, prepare func(r *http.Request),
	result any, badRequest func(status int, body []byte) error) error {
	req, err := http.NewRequestWithContext(ctx, method, url, body)
	if err != nil {
		return &kindError{kind: ErrBadGateway, cause: err}
	}
	if prepare != nil {
		prepare(req)
	} else {
		req.Header.Set("Content-Type", "application/json")
		req.Header.Set("Accept", "application/json")
	}
	if token != "" {
		req.Header.Set("Authorization", "Bearer "+token)
	}

	res, err := client.Do(req)
	if err != nil {
		return transportError(err)
	}
	defer res.Body.Close()

	switch res.StatusCode {
	case http.StatusOK, http.StatusCreated, http.StatusAccepted:
		if result != nil {
			if err := json.NewDecoder(res.Body).Decode(result); err != nil {
				return readError(err)
			}
		}
		// Read to the end, so the connection can carry the next call.
		io.Copy(io.Discard, res.Body)
		return nil
	case http.StatusNoContent:
		return nil
	case http.StatusBadRequest:
		text, err := io.ReadAll(res.Body)
		if err != nil {
			return readError(err)
		}
		if badRequest != nil {
			return withoutToken(badRequest(res.StatusCode, text), token)
		}
		var message string
		if err := json.Unmarshal(text, &message); err != nil {
			return err
		}
		return withoutToken(errors.New(message), token)
	case http.StatusUnauthorized:
		return ErrUnauthorized
	case http.StatusForbidden:
		return ErrForbidden
	case http.StatusNotFound:
		return ErrNotFound
	}
	return ErrUnexpected
}

// withoutToken is err with every copy of token in its message masked. It
// still matches what err matches under errors.Is, so its status stays; it
// does not unwrap to err, whose text holds the token.
func withoutToken(err error, token string) error {
	if err == nil || token == "" || !strings.Contains(err.Error(), token) {
		return err
	}
	return &maskedError{strings.ReplaceAll(err.Error(), token, "***"), err}
}

type maskedError struct {
	text string
	err  error
}

func (e *maskedError) Error() string        { return e.text }
func (e *maskedError) Is(target error) bool { return errors.Is(e.err, target) }

// transportError is a failure to reach another service: it reads as its
// kind alone, since the response shows it to the client, and keeps the
// transport's error (with the address) for the log.
func transportError(err error) error {
	var ne net.Error
	if errors.Is(err, context.DeadlineExceeded) || (errors.As(err, &ne) && ne.Timeout()) {
		return &kindError{kind: ErrGatewayTimeout, cause: err}
	}
	return &kindError{kind: ErrBadGateway, cause: err}
}

// readError tells a body cut off by the transport (a time-out, a reset)
// from one that is not what was expected.
func readError(err error) error {
	var ne net.Error
	if errors.Is(err, context.DeadlineExceeded) || errors.Is(err, context.Canceled) || errors.As(err, &ne) {
		return transportError(err)
	}
	return err
}
