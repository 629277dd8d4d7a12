// The framework's fixed errors, compared by identity, and the response
// status each one answers with.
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
// A service this one calls could not be reached (refused, reset, no such
// host) or did not answer in time; the errors wrapping them carry the detail.
extern const base::Error ErrBadGateway;               // 502
extern const base::Error ErrGatewayTimeout;           // 504

// The status that answers err: the table above, 400 for anything else.
int StatusOf(const base::Error& err);

// The text a client is told for err: the gateway errors' own words, since
// their detail names internal addresses and belongs in the log only.
std::string PublicMessage(const base::Error& err);

}  // namespace web
