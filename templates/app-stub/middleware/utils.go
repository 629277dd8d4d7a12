package middleware

import "github.com/fernwick/framework/web"

// setContentType answers in the type the request accepts when it is one the
// application writes, JSON otherwise
func setContentType(c *web.Ctx) {
	switch accept := c.Accept(); accept {
	case "application/xml", "application/json", "application/x-gob", "application/octet-stream":
		c.SetContentType(accept)
	default:
		c.SetContentType("application/json")
	}
}
