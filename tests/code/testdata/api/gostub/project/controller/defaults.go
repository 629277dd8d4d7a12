// What the application skeleton gives the generated controllers.
package controller

const (
	_defaultPage     = 1
	_defaultPageSize = 20
)
