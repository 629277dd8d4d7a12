// The skeleton's own routes.
package route

import "github.com/fernwick/framework/web"

func dataRoute(app *web.Application, prefix string) {}
