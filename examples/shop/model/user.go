package model

// User is provided by the application skeleton; it has no table here.
// @Entity
type User struct {
	ID       uint64 `json:"id"`
	UserName string `json:"userName"`
}
