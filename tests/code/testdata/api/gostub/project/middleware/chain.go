// What the application skeleton gives the generated routes.
package middleware

import "github.com/fernwick/framework/web"

func Chain(h web.Handler, rights ...int64) web.Handler { return h }
