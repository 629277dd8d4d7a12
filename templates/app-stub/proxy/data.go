package proxy

import (
	"github.com/fernwick/app-stub/model"
	"github.com/fernwick/app-stub/repository"
)

var (
	dataRepository = repository.CreateDataRepository()
)

// GetAuthByAccessToken return *model.Auth, error
func GetAuthByAccessToken(accessToken string) (*model.Auth, error) {
	return dataRepository.GetAuthByAccessToken(accessToken)
}
