// The bytes of a response head as the server sends them: status line, the
// handler's fields, then Date, a sniffed Content-Type, Content-Length and
// the Connection token the connection's fate needs. Written straight into
// a reused buffer rather than through Beast's serializer, which costs more
// than the rest of a small request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "web/http.h"

namespace web {

// "Mon, 02 Jan 2006 15:04:05 GMT", remade at most once a second per thread.
std::string_view HTTPDate();

// The content type of an unlabelled body: HTML, binary or plain text, as
// Go's server guesses the common cases.
std::string_view SniffContentType(std::string_view body);

// False when the handler set a field the server writes itself (Date,
// Content-Length, Connection, Transfer-Encoding): such rare responses go
// through Beast's serializer, which merges them.
bool PlainHead(const http::fields& fields);

// Appends the head of `res` (fields PlainHead accepts) answering a request
// of HTTP `version` to `out`. A `bodyless` status gets no length; otherwise
// the body's length and, without Content-Type, its sniffed type.
void AppendHead(std::string& out, const http::response<http::string_body>& res, unsigned version,
                bool keepAlive, bool bodyless);

}  // namespace web
