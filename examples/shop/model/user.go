package model

// User is provided by the application skeleton; it has no table here.
// @Entity
type User struct {
	// @PrimaryKey
	ID       uint64 `json:"id"`
	UserName string `json:"userName"`
}

// NewUser return *User
func NewUser() *User { return &User{} }

// NewUsers return *UserCollection
func NewUsers() *UserCollection { return &UserCollection{} }

// UserCollection User list
type UserCollection []User
