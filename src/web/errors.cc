/*
 * Defines the shared error values and turns an error into what a client sees. StatusOf and
 * PublicMessage both go through one table lookup, so status and text come from the same entry. An
 * error that matches no entry, such as a plain ErrCallback, answers as 500 "internal error".
 */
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

const base::Error ErrInternal("internal error");
const base::Error ErrInvalid("invalid");

// The text is the caller's own, while ErrInvalid goes along as the second argument so that the
// lookup below finds its entry.
base::Error Invalid(std::string message) { return base::Error(std::move(message), ErrInvalid); }

namespace {

struct Entry {
  const base::Error* error;
  int status;
};

// The entry that answers err, or none.
const Entry* EntryOf(const base::Error& err) {
  static const Entry table[] = {
      {&ErrMovedPermanently, 301},  {&ErrFound, 302},           {&ErrTemporaryRedirect, 307},
      {&ErrPermanentRedirect, 308}, {&ErrUnauthorized, 401},    {&ErrForbidden, 403},
      {&ErrNotFound, 404},          {&ErrMethodNotAllowed, 400}, {&ErrContentTypeNotSupported, 415},
      {&ErrCrossOriginRequestBlocked, 400}, {&ErrUnexpected, 400}, {&ErrInvalid, 400}, {&ErrInternal, 500},
      {&ErrNotImplemented, 501},    {&ErrBadGateway, 502},      {&ErrGatewayTimeout, 504},
  };
  // The first match wins, so the table's order matters for an error that matches more than one
  // entry.
  for (const Entry& e : table) {
    if (err.Is(*e.error)) return &e;
  }
  return nullptr;
}

}  // namespace

int StatusOf(const base::Error& err) {
  const Entry* e = EntryOf(err);
  return e != nullptr ? e->status : 500;
}

std::string PublicMessage(const base::Error& err) {
  const Entry* e = EntryOf(err);
  if (e == nullptr) return ErrInternal.message();
  // Invalid("bad id") has status 400 and is told as "bad id"; an error wrapping ErrBadGateway has
  // 502 and is told as "bad gateway", whatever its own message.
  return e->status >= 500 ? e->error->message() : err.message();
}

}  // namespace web
