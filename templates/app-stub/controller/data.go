package controller

import (
	"sync"

	"github.com/fernwick/app-stub/config"

	"github.com/fernwick/framework/web"
)

var (
	_dataController     *DataController
	_onceDataController sync.Once
)

// CreateDataController return *DataController
func CreateDataController() *DataController {

	_onceDataController.Do(func() {
		_dataController = &DataController{}
	})

	return _dataController
}

// DataController the application's own handlers
type DataController struct {
}

// Index answers the empty text
func (r *DataController) Index(c *web.Ctx) (any, error) {
	return "", nil
}

// Rbac the rights the application knows
func (r *DataController) Rbac(c *web.Ctx) (any, error) {
	return config.Rbac(), nil
}

// RbacUserRight the names of the caller's rights, joined by ","
func (r *DataController) RbacUserRight(c *web.Ctx) (any, error) {
	return config.Rbac().Keys(c.UserRight()), nil
}
