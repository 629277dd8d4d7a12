package web

import (
	"bytes"
	"context"
	"encoding/gob"
	"encoding/json"
	"encoding/xml"
	"errors"
	"io"
	"mime/multipart"
	"net/http"
	"net/url"
	"strconv"
	"strings"
	"sync"
)

// Ctx is the request context handed to a route callback. Contexts are
// pooled: one must not be used after its callback has returned.
type Ctx struct {
	w              http.ResponseWriter
	r              *http.Request
	param          *Params
	query          url.Values
	userID         uint64
	userRight      int64
	accept         string
	acceptRead     bool
	contentType    string
	contentTypeSet bool

	resp      response
	body      limitedBody
	gobBodies bool
}

var ctxPool = sync.Pool{New: func() any { return new(Ctx) }}

// acquireCtx takes a context from the pool and binds it to one exchange;
// the request body is bounded by limit when it is above zero, and read as
// gob only with gobBodies.
func acquireCtx(w http.ResponseWriter, r *http.Request, ps *Params, limit int64, gobBodies bool) *Ctx {
	c := ctxPool.Get().(*Ctx)
	c.resp.reset(w)
	c.w = &c.resp
	c.r = r
	c.param = ps
	c.query = nil
	c.userID = 0
	c.userRight = 0
	c.accept, c.acceptRead = "", false
	c.contentType, c.contentTypeSet = "", false
	c.body = limitedBody{}
	c.gobBodies = gobBodies
	if limit > 0 && r.Body != nil && r.Body != http.NoBody {
		c.body = limitedBody{rc: r.Body, left: limit}
		r.Body = &c.body
	}
	return c
}

func (c *Ctx) release() {
	c.resp.w = nil
	c.w = nil
	c.r = nil
	c.param = nil
	c.query = nil
	c.body = limitedBody{}
	ctxPool.Put(c)
}

// Init stores the caller's identity.
func (c *Ctx) Init(userID uint64, userRight int64) {
	c.userID = userID
	c.userRight = userRight
}

// UserID returns the caller's user id stored by Init.
func (c *Ctx) UserID() uint64 { return c.userID }

// UserRight returns the caller's rights stored by Init.
func (c *Ctx) UserRight() int64 { return c.userRight }

// Writer returns the response writer. What is written is held back until
// the callback returns (up to a size), so a later failure can still be
// answered cleanly.
func (c *Ctx) Writer() http.ResponseWriter { return c.w }

// Request returns the request.
func (c *Ctx) Request() *http.Request { return c.r }

// Context returns the request's context: it ends when the client goes
// away or the server's time-out strikes.
func (c *Ctx) Context() context.Context { return c.r.Context() }

// Param returns the value of the path parameter name, or "".
func (c *Ctx) Param(name string) string {
	if c.param == nil {
		return ""
	}
	return c.param.Val(name)
}

// Query returns the first value of the URL query parameter name, or "".
// The query is parsed once per request; malformed pairs are left out.
func (c *Ctx) Query(name string) string {
	if c.query == nil {
		c.query, _ = url.ParseQuery(c.r.URL.RawQuery)
	}
	return c.query.Get(name)
}

// Form returns the request's form value name.
func (c *Ctx) Form(name string) string { return c.r.FormValue(name) }

// FormFile returns the file uploaded as name.
func (c *Ctx) FormFile(name string) (multipart.File, *multipart.FileHeader, error) {
	return c.r.FormFile(name)
}

// Host returns the request's host.
func (c *Ctx) Host() string { return c.r.Host }

// Path returns the request's URL path.
func (c *Ctx) Path() string { return c.r.URL.Path }

// Body returns the request body, bounded by the application's MaxBodyBytes.
func (c *Ctx) Body() io.ReadCloser { return c.r.Body }

// Method returns the request's method.
func (c *Ctx) Method() string { return c.r.Method }

// RemoteAddr returns the client's network address.
func (c *Ctx) RemoteAddr() string { return c.r.RemoteAddr }

// Get returns the request header name.
func (c *Ctx) Get(name string) string { return c.r.Header.Get(name) }

// header is Get for a name already in canonical form.
func (c *Ctx) header(canonical string) string {
	if v := c.r.Header[canonical]; len(v) > 0 {
		return v[0]
	}
	return ""
}

// Origin returns the "Origin" request header.
func (c *Ctx) Origin() string { return c.header("Origin") }

// UserAgent returns the "User-Agent" request header.
func (c *Ctx) UserAgent() string { return c.header("User-Agent") }

// IsAjax reports whether "X-Requested-With" is "XMLHttpRequest".
func (c *Ctx) IsAjax() bool { return c.header("X-Requested-With") == "XMLHttpRequest" }

// BearerToken returns the credentials of "Authorization: Bearer <token>",
// the scheme in any letter case, or "".
func (c *Ctx) BearerToken() string {
	auth := c.header("Authorization")
	const prefix = "bearer "
	if len(auth) < len(prefix) {
		return ""
	}
	for i := 0; i < len(prefix); i++ {
		b := auth[i]
		if 'A' <= b && b <= 'Z' {
			b += 'a' - 'A'
		}
		if b != prefix[i] {
			return ""
		}
	}
	return auth[len(prefix):]
}

// Accept returns the "Accept" request header.
func (c *Ctx) Accept() string {
	if !c.acceptRead {
		c.acceptRead = true
		c.accept = c.header("Accept")
	}
	return c.accept
}

// ContentType returns the content type the response is written in: the
// one SetContentType cached, else the request's "Content-Type".
func (c *Ctx) ContentType() string {
	if !c.contentTypeSet {
		c.contentTypeSet = true
		c.contentType = c.header("Content-Type")
	}
	return c.contentType
}

// SetContentType caches contentType unless one is cached already and sets
// the response header "Content-Type" to it.
func (c *Ctx) SetContentType(contentType string) {
	if !c.contentTypeSet || c.contentType == "" {
		c.contentTypeSet = true
		c.contentType = contentType
	}
	c.w.Header().Set("Content-Type", contentType)
}

// SetOrigin sets the response header "Access-Control-Allow-Origin".
func (c *Ctx) SetOrigin(origin string) { c.w.Header().Set("Access-Control-Allow-Origin", origin) }

// SetVersion sets the response header "Version".
func (c *Ctx) SetVersion(version string) { c.w.Header().Set("Version", version) }

// HeaderAttrs returns the "Attrs" request header split at every ",", or nil
// when it is empty.
func (c *Ctx) HeaderAttrs() []string {
	attrs := c.header("Attrs")
	if attrs == "" {
		return nil
	}
	return strings.Split(attrs, ",")
}

// QueryFilter returns the query parameter "filter".
func (c *Ctx) QueryFilter() string { return c.Query("filter") }

// QueryOrderBy returns the query parameter "orderBy".
func (c *Ctx) QueryOrderBy() string { return c.Query("orderBy") }

// QueryPage returns the integer query parameter "page", or byDefault when
// it is missing or not an integer.
func (c *Ctx) QueryPage(byDefault int) int { return c.queryInt("page", byDefault) }

// QueryPageSize returns the integer query parameter "pageSize", or
// byDefault when it is missing or not an integer.
func (c *Ctx) QueryPageSize(byDefault int) int { return c.queryInt("pageSize", byDefault) }

func (c *Ctx) queryInt(name string, byDefault int) int {
	v, err := strconv.Atoi(c.Query(name))
	if err != nil {
		return byDefault
	}
	return v
}

// TryParseBody decodes the request body into v as JSON, gob or XML: by the
// request's "Content-Type" when it names one of them, otherwise by
// ContentType(). Anything else is ErrContentTypeNotSupported, and so is gob
// unless the application's GobBodies lets it in. A body that does not
// decode is a client error (ErrInvalid) with the decoder's text.
func (c *Ctx) TryParseBody(v any) error {
	err := c.decodeBody(v)
	if err == nil || errors.Is(err, ErrContentTypeNotSupported) || errors.Is(err, ErrRequestEntityTooLarge) {
		return err
	}
	return Invalid(err.Error())
}

func (c *Ctx) decodeBody(v any) error {
	kind := bodyEncoding(c.header("Content-Type"))
	if kind == "" {
		kind = bodyEncoding(c.ContentType())
	}
	body := c.r.Body
	if body == nil {
		body = http.NoBody
	}
	switch kind {
	case "application/json":
		return json.NewDecoder(body).Decode(v)
	case "application/x-gob":
		return c.decodeGob(body, v)
	case "application/xml":
		return xml.NewDecoder(body).Decode(v)
	}
	return ErrContentTypeNotSupported
}

// decodeGob reads the body whole and lets the gob decoder at it only once
// checkGob has found every size the stream announces backed by its bytes.
func (c *Ctx) decodeGob(body io.Reader, v any) error {
	if !c.gobBodies {
		return ErrContentTypeNotSupported
	}
	stream, err := readBody(body, c.r.ContentLength, c.body.left)
	if err != nil {
		return err
	}
	if err := checkGob(stream); err != nil {
		return err
	}
	return gob.NewDecoder(bytes.NewReader(stream)).Decode(v)
}

// bodyEncoding names the decoder of a content type, or "" for none.
func bodyEncoding(contentType string) string {
	for _, kind := range [...]string{"application/json", "application/x-gob", "application/xml"} {
		if strings.HasPrefix(contentType, kind) {
			return kind
		}
	}
	return ""
}

// TryParseParam parses the path parameter name into target (see TryParse).
func (c *Ctx) TryParseParam(name string, target any) error { return TryParse(c.Param(name), target) }

// TryParseQuery parses the query parameter name into target (see TryParse).
func (c *Ctx) TryParseQuery(name string, target any) error { return TryParse(c.Query(name), target) }

// TryParseForm parses the form value name into target (see TryParse).
func (c *Ctx) TryParseForm(name string, target any) error { return TryParse(c.Form(name), target) }

// write encodes v into the response by ContentType(): XML, gob, or JSON
// for anything else; octet-stream and Avro are ErrNotImplemented. An
// unlabelled response is labelled with the encoding used.
func (c *Ctx) write(v any) error {
	var used string
	switch ct := c.ContentType(); ct {
	case "application/xml", "application/x-gob":
		used = ct
	case "application/x-avro", "application/octet-stream":
		return ErrNotImplemented
	default:
		used = "application/json"
	}
	h := c.resp.Header()
	if _, ok := h["Content-Type"]; !ok {
		h["Content-Type"] = []string{used}
	}
	switch used {
	case "application/xml":
		return xml.NewEncoder(&c.resp).Encode(v)
	case "application/x-gob":
		return gob.NewEncoder(&c.resp).Encode(v)
	}
	return json.NewEncoder(&c.resp).Encode(v)
}
