// Package web stands in for the framework's web package: the request
// context, router and errors generated code uses, without behaviour.
package web

import (
	"context"
	"errors"
	"io"
	"net/http"
)

var (
	ErrNotFound                  = errors.New("not found")
	ErrInvalid                   = errors.New("invalid")
	ErrUnauthorized              = errors.New("unauthorized")
	ErrForbidden                 = errors.New("forbidden")
	ErrCrossOriginRequestBlocked = errors.New("cross origin request blocked")
)

type Ctx struct{}

func (c *Ctx) QueryFilter() string                       { return "" }
func (c *Ctx) QueryOrderBy() string                      { return "" }
func (c *Ctx) QueryPage(def int) int                     { return def }
func (c *Ctx) QueryPageSize(def int) int                 { return def }
func (c *Ctx) TryParseBody(v any) error                  { return nil }
func (c *Ctx) TryParseParam(name string, v any) error    { return nil }
func (c *Ctx) HeaderAttrs() []string                     { return nil }
func (c *Ctx) UserID() uint64                            { return 0 }
func (c *Ctx) UserRight() int64                          { return 0 }
func (c *Ctx) Init(userID uint64, userRight int64)       {}
func (c *Ctx) Origin() string                            { return "" }
func (c *Ctx) SetOrigin(origin string)                   {}
func (c *Ctx) Accept() string                            { return "" }
func (c *Ctx) SetContentType(contentType string)         {}
func (c *Ctx) BearerToken() string                       { return "" }
func (c *Ctx) ParamInt(name string) (int, error)         { return 0, nil }
func (c *Ctx) ParamInt8(name string) (int8, error)       { return 0, nil }
func (c *Ctx) ParamInt16(name string) (int16, error)     { return 0, nil }
func (c *Ctx) ParamInt32(name string) (int32, error)     { return 0, nil }
func (c *Ctx) ParamInt64(name string) (int64, error)     { return 0, nil }
func (c *Ctx) ParamUint(name string) (uint, error)       { return 0, nil }
func (c *Ctx) ParamUint8(name string) (uint8, error)     { return 0, nil }
func (c *Ctx) ParamUint16(name string) (uint16, error)   { return 0, nil }
func (c *Ctx) ParamUint32(name string) (uint32, error)   { return 0, nil }
func (c *Ctx) ParamUint64(name string) (uint64, error)   { return 0, nil }
func (c *Ctx) ParamFloat32(name string) (float32, error) { return 0, nil }
func (c *Ctx) ParamFloat64(name string) (float64, error) { return 0, nil }
func (c *Ctx) ParamString(name string) (string, error)   { return "", nil }

type Next func(c *Ctx) (any, error)

// Handler is the name the stand-in middleware uses.
type Handler = Next

type Cors func(set func(key string, value string), origin string, methods []string)

type Application struct{}

func CreateApplication() *Application { return &Application{} }

func (a *Application) SetCORS(cors Cors) {}

func (a *Application) ListenAndServe(network string, addr string, options ...func(s *http.Server)) error {
	return errors.New("web stand-in: no server")
}

func (a *Application) Get(path string, h Handler)    {}
func (a *Application) Post(path string, h Handler)   {}
func (a *Application) Put(path string, h Handler)    {}
func (a *Application) Patch(path string, h Handler)  {}
func (a *Application) Delete(path string, h Handler) {}

func (c *Ctx) Context() context.Context { return context.Background() }

func DoContext(ctx context.Context, method string, url string, token string, body io.Reader,
	prepare func(r *http.Request), result any, badRequest func(status int, body []byte) error) error {
	return ErrUnauthorized
}

func Do(method string, url string, token string, body io.Reader, prepare func(r *http.Request), result any,
	badRequest func(status int, body []byte) error) error {
	return ErrUnauthorized
}
