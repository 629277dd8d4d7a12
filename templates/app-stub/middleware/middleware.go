package middleware

import (
	"context"
	"strings"

	"github.com/fernwick/app-stub/config"
	"github.com/fernwick/app-stub/proxy"

	"github.com/fernwick/framework/web"
)

// Chain wraps next in the request chain: origin check, content type, bearer
// authentication against the required rights, next, after
func Chain(next web.Next, rights ...int64) web.Next {
	return func(c *web.Ctx) (any, error) {
		if err := checkOrigin(c); err != nil {
			return nil, err
		}
		before(c)
		if err := bearerAuth(c, rights); err != nil {
			return nil, err
		}
		value, err := next(c)
		after(c)
		return value, err
	}
}

// Direct wraps next in the request chain without authentication; the rights
// are not used
func Direct(next web.Next, rights ...int64) web.Next {
	return func(c *web.Ctx) (any, error) {
		if err := checkOrigin(c); err != nil {
			return nil, err
		}
		before(c)
		value, err := next(c)
		after(c)
		return value, err
	}
}

func checkOrigin(c *web.Ctx) error {
	origin := c.Origin()
	if origin == "" {
		return nil
	}
	if !CheckCors(origin) {
		return web.ErrCrossOriginRequestBlocked
	}
	c.SetOrigin(origin)
	return nil
}

func before(c *web.Ctx) {
	setContentType(c)
}

func after(c *web.Ctx) {
}

// bearerAuth resolves the bearer token into the caller and checks that the
// caller holds every required right
func bearerAuth(c *web.Ctx, rights []int64) error {
	token := c.BearerToken()
	if token == "" {
		return web.ErrUnauthorized
	}
	ctx, cancel := lookupContext(c)
	auth, err := proxy.GetAuthByAccessToken(ctx, token)
	cancel()
	if err != nil {
		return err
	}
	userRight := auth.UserRight
	c.Init(auth.UserID, userRight)
	auth.Release()
	for _, right := range rights {
		if right < 1 || right&userRight <= 0 {
			return web.ErrForbidden
		}
	}
	return nil
}

// lookupContext bounds the token lookup by the request's own limits: it ends
// with the request, and early enough within the server's write time-out
// that the "gateway timeout" answer still reaches the client.
func lookupContext(c *web.Ctx) (context.Context, context.CancelFunc) {
	limit := config.Server().Patience()
	if limit <= 0 {
		return context.WithCancel(c.Context())
	}
	return context.WithTimeout(c.Context(), limit)
}

// CheckCors admits an http(s) origin on the configured domain or one of its
// subdomains, and http(s)://localhost:3000; any http(s) origin when no
// domain is configured (web.CheckOrigin)
func CheckCors(origin string) bool {
	return web.CheckOrigin(origin, config.App().Domain)
}

// Cors answers a cross-origin preflight request. An origin the requests
// themselves would be refused for is told nothing: without the
// Access-Control-Allow-* headers the browser does not send the request
func Cors(set func(key string, value string), origin string, methods []string) {
	if !CheckCors(origin) {
		return
	}
	set("Access-Control-Allow-Origin", origin)
	if len(methods) > 0 {
		set("Access-Control-Allow-Methods", strings.Join(methods, ", "))
	}
	set("Access-Control-Allow-Headers", "Accept, Authorization, Content-Type, Attrs")
	set("Access-Control-Max-Age", "86400")
	set("Vary", "Accept-Encoding, Origin")
}
