package repository

import (
	"context"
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

// GetAuthByAccessToken asks the token-verification service who holds the
// token, for no longer than ctx allows: a service that cannot be reached is
// web.ErrBadGateway, one too slow web.ErrGatewayTimeout
func (r *DataRepository) GetAuthByAccessToken(ctx context.Context, accessToken string) (*model.Auth, error) {
	auth := model.CreateAuth()
	if err := web.DoContext(ctx, http.MethodGet, config.AuthUrl(), accessToken, nil, nil, auth, nil); err != nil {
		auth.Release()
		return nil, err
	}
	return auth, nil
}
