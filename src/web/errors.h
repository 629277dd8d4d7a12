// The framework's fixed errors, compared by identity, and the response
// status each one answers with. A client error (4xx) is told to the client
// in its own words; a server error (5xx) by its kind alone, the detail going
// to the log; any other error is an internal one, 500 "internal error".
// The Go framework's web/errors.go is the twin.
#pragma once

#include <string>

#include "base/error.h"

namespace web {

extern const base::Error ErrMovedPermanently;         // 301
extern const base::Error ErrFound;                    // 302
extern const base::Error ErrTemporaryRedirect;        // 307
extern const base::Error ErrPermanentRedirect;        // 308
extern const base::Error ErrUnauthorized;             // 401
extern const base::Error ErrForbidden;                // 403
extern const base::Error ErrNotFound;                 // 404
extern const base::Error ErrNotImplemented;           // 501
extern const base::Error ErrMethodNotAllowed;         // 400
extern const base::Error ErrContentTypeNotSupported;  // 415
extern const base::Error ErrCrossOriginRequestBlocked;  // 400
extern const base::Error ErrCallback;                 // the value is a Callback
extern const base::Error ErrUnexpected;               // 400
// Input a request cannot be served with; Invalid makes one with a message
// of its own, which the client is told.
extern const base::Error ErrInvalid;                  // 400
// A service this one calls could not be reached (refused, reset, no such
// host) or did not answer in time; the errors wrapping them carry the detail.
extern const base::Error ErrBadGateway;               // 502
extern const base::Error ErrGatewayTimeout;           // 504
// Answers every error that is none of the above.
extern const base::Error ErrInternal;                 // 500

// A client error (ErrInvalid) with the text `message`.
base::Error Invalid(std::string message);

// The status that answers err: the table above, 500 for anything else.
int StatusOf(const base::Error& err);

// The text a client is told for err: its message for a client error, the
// kind's own words for a server error, since the detail may name internal
// addresses and belongs in the log only.
std::string PublicMessage(const base::Error& err);

}  // namespace web
