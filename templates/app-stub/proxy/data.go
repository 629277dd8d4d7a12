package proxy

import (
	"context"

	"github.com/fernwick/app-stub/model"
	"github.com/fernwick/app-stub/repository"
)

var (
	dataRepository = repository.CreateDataRepository()
)

// GetAuthByAccessToken return *model.Auth, error
func GetAuthByAccessToken(ctx context.Context, accessToken string) (*model.Auth, error) {
	return dataRepository.GetAuthByAccessToken(ctx, accessToken)
}
