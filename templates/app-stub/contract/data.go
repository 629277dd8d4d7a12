package contract

import "github.com/fernwick/app-stub/model"

// DataRepository the application's own data: the caller behind a token
type DataRepository interface {
	GetAuthByAccessToken(accessToken string) (*model.Auth, error)
}
