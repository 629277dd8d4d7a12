package repository

import (
	"net/http"
	"sync"

	"github.com/fernwick/app-stub/config"
	"github.com/fernwick/app-stub/contract"
	"github.com/fernwick/app-stub/model"

	"github.com/fernwick/framework/web"
)

var (
	_dataRepository     contract.DataRepository
	_onceDataRepository sync.Once
)

// CreateDataRepository return contract.DataRepository
func CreateDataRepository() contract.DataRepository {

	_onceDataRepository.Do(func() {
		_dataRepository = &DataRepository{}
	})

	return _dataRepository
}

// DataRepository the application's own data
type DataRepository struct {
}

// GetAuthByAccessToken asks the token-verification service who holds the token
func (r *DataRepository) GetAuthByAccessToken(accessToken string) (*model.Auth, error) {
	auth := model.CreateAuth()
	if err := web.Do(http.MethodGet, config.AuthUrl(), accessToken, nil, nil, auth, nil); err != nil {
		auth.Release()
		return nil, err
	}
	return auth, nil
}
