#include "web/errors.h"

namespace web {

const base::Error ErrMovedPermanently("moved permanently");
const base::Error ErrFound("found");
const base::Error ErrTemporaryRedirect("temporary redirect");
const base::Error ErrPermanentRedirect("permanent redirect");
const base::Error ErrUnauthorized("unauthorized");
const base::Error ErrForbidden("forbidden");
const base::Error ErrNotFound("not found");
const base::Error ErrNotImplemented("not implemented");
const base::Error ErrMethodNotAllowed("method not allowed");
const base::Error ErrContentTypeNotSupported("content-type not supported");
const base::Error ErrCrossOriginRequestBlocked("cross origin request blocked");
const base::Error ErrCallback("callback");
const base::Error ErrUnexpected("unexpected");
const base::Error ErrBadGateway("bad gateway");
const base::Error ErrGatewayTimeout("gateway timeout");

int StatusOf(const base::Error& err) {
  struct Entry {
    const base::Error* error;
    int status;
  };
  static const Entry table[] = {
      {&ErrMovedPermanently, 301},  {&ErrFound, 302},
      {&ErrTemporaryRedirect, 307}, {&ErrPermanentRedirect, 308},
      {&ErrUnauthorized, 401},      {&ErrForbidden, 403},
      {&ErrNotFound, 404},          {&ErrContentTypeNotSupported, 415},
      {&ErrNotImplemented, 501},    {&ErrBadGateway, 502},
      {&ErrGatewayTimeout, 504},
  };
  for (const Entry& e : table) {
    if (err.Is(*e.error)) return e.status;
  }
  return 400;
}

std::string PublicMessage(const base::Error& err) {
  if (err.Is(ErrBadGateway)) return ErrBadGateway.message();
  if (err.Is(ErrGatewayTimeout)) return ErrGatewayTimeout.message();
  return err.message();
}

}  // namespace web
