package contract

import (
	"context"

	"github.com/fernwick/app-stub/model"
)

// DataRepository the application's own data: the caller behind a token
type DataRepository interface {
	GetAuthByAccessToken(ctx context.Context, accessToken string) (*model.Auth, error)
}
