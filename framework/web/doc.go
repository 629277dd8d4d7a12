// Package web is the HTTP framework of applications built on fwkgen: a
// route tree per method, the application that dispatches requests to
// callbacks, the request context with its typed getters, content
// negotiation, cross-origin preflight, and a small JSON client.
package web
