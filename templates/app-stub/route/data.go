package route

import (
	"github.com/fernwick/app-stub/controller"
	"github.com/fernwick/app-stub/middleware"

	"github.com/fernwick/framework/web"
)

func dataRoute(app *web.Application, prefix string) {

	dataController := controller.CreateDataController()

	app.Get(prefix+"/config/rbac/", middleware.Chain(dataController.Rbac))
	app.Get(prefix+"/config/rbac/user/right/", middleware.Chain(dataController.RbacUserRight))
}
