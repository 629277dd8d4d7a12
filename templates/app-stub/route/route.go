package route

import (
	"sync"

	"github.com/fernwick/framework/web"
)

var (
	_once   sync.Once
	_prefix string
)

// Init route init
func Init(app *web.Application) {
	_once.Do(func() {
		dataRoute(app, _prefix)
	})
}
