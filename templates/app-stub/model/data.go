package model

import "sync"

var _authPool = sync.Pool{
	New: func() any {
		return NewAuth()
	}}

// Auth the user behind an access token
type Auth struct {
	UserID    uint64 `json:"userID"`
	UserRight int64  `json:"userRight"`
}

// NewAuth return *Auth
func NewAuth() *Auth {
	return &Auth{}
}

// CreateAuth return *Auth from the pool
func CreateAuth() *Auth {
	return _authPool.Get().(*Auth)
}

// Release zeroes the record and returns it to the pool
func (o *Auth) Release() {
	o.UserID = 0
	o.UserRight = 0
	_authPool.Put(o)
}

// AuthCollection Auth list
type AuthCollection []Auth

// NewAuthes return *AuthCollection
func NewAuthes() *AuthCollection {
	return &AuthCollection{}
}

// CreateAuthes return *AuthCollection
func CreateAuthes() *AuthCollection {
	authes := make(AuthCollection, 0)
	return &authes
}

// Release releases every element
func (o *AuthCollection) Release() {
	for i := 0; i < len(*o); i++ {
		(*o)[i].Release()
	}
}
