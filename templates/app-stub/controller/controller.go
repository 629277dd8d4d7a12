package controller

// Paging of the list handlers when the query names none.
const (
	_defaultPage     = 1
	_defaultPageSize = 20
)
