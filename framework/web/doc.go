// Package web is the HTTP framework of applications built on fwkgen: a
// route tree per method, the application that dispatches requests to
// callbacks, the request context with its typed getters, content
// negotiation, cross-origin preflight, and a small JSON client.
//
// A route callback returns a value and an error:
//
//	app.Get("/users/:id", func(c *web.Ctx) (any, error) {
//		id, err := c.ParamUint64("id")
//		if err != nil {
//			return nil, err
//		}
//		return proxy.GetUser(id)
//	})
//
// A value is written in the content type the context settled on (JSON,
// XML or gob) with status 201 for POST and 200 otherwise; no value answers
// 204. An error answers with its status (ErrNotFound 404, ErrUnauthorized
// 401, ErrInvalid 400, ErrConflict 409, wrapped ones too) and a log line.
// The body of a client error (4xx) is its message; that of a server error
// (5xx) its kind alone, such as "service unavailable", since the detail may
// name addresses or tables. An error the framework does not know is the
// application's own failure: 500 "internal error". Invalid, Conflict and
// Unavailable make the errors an application answers with most.
//
// The response of a callback is held back until the callback returns (up
// to 1 MiB), so that a panic is answered with a clean 500, and a value the
// encoding cannot write with that failure in plain text (501 for
// octet-stream), rather than with half a success. Request bodies are
// limited by Application.MaxBodyBytes (32 MiB unless set): a larger one is
// answered with 413. They are read as JSON or XML; as gob only where
// Application.GobBodies says the callers are trusted, and 415 otherwise.
//
// Log lines are written with utils.Printable: what a request carries into
// them cannot start a line of its own. CheckOrigin is the origin check of
// cross-origin requests and of their preflight.
package web
