package web

import (
	"io"
	"net/http"
)

// The shapes generated code and the application skeleton are written
// against: changing one of them breaks every application, so it must fail
// here first.
var (
	_ func(*Ctx) string                                                                                              = (*Ctx).QueryFilter
	_ func(*Ctx, int) int                                                                                            = (*Ctx).QueryPage
	_ func(*Ctx, int) int                                                                                            = (*Ctx).QueryPageSize
	_ func(*Ctx, any) error                                                                                          = (*Ctx).TryParseBody
	_ func(*Ctx, string, any) error                                                                                  = (*Ctx).TryParseParam
	_ func(*Ctx) []string                                                                                            = (*Ctx).HeaderAttrs
	_ func(*Ctx) uint64                                                                                              = (*Ctx).UserID
	_ func(*Ctx) int64                                                                                               = (*Ctx).UserRight
	_ func(*Ctx, uint64, int64)                                                                                      = (*Ctx).Init
	_ func(*Ctx, string)                                                                                             = (*Ctx).SetOrigin
	_ func(*Ctx, string)                                                                                             = (*Ctx).SetContentType
	_ func(*Ctx, string) (int, error)                                                                                = (*Ctx).ParamInt
	_ func(*Ctx, string) (uint64, error)                                                                             = (*Ctx).ParamUint64
	_ func(*Ctx, string) (float32, error)                                                                            = (*Ctx).ParamFloat32
	_ func(*Ctx, string) (string, error)                                                                             = (*Ctx).ParamString
	_ func(*Application, string, Handler)                                                                            = (*Application).Get
	_ func(*Application, string, Handler)                                                                            = (*Application).Patch
	_ func(*Application, Cors)                                                                                       = (*Application).SetCORS
	_ Cors                                                                                                           = func(set func(key string, value string), origin string, methods []string) {}
	_ Next                                                                                                           = Handler(nil)
	_ func() *Application                                                                                            = CreateApplication
	_ func(*Application, string, string, ...func(s *http.Server)) error                                              = (*Application).ListenAndServe
	_ func(string, string, string, io.Reader, func(r *http.Request), any, func(status int, body []byte) error) error = Do
)
