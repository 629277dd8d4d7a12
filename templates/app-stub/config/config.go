package config

import (
	"errors"
	"fmt"
	"sync"
	"time"

	"github.com/fernwick/app-stub/helper"

	"github.com/fernwick/framework/utils"
)

const (
	_fileName   = "config.json"
	_key        = "{{ .Key }}"
	_domain     = "example.com"
	_timeLayout = "2006-01-02 15:04:05"

	_databaseDriver    = "{{ .DatabaseDriver }}"
	_databaseHost      = "{{ .DatabaseHost }}"
	_databasePort      = 3306
	_databaseName      = "{{ .DatabaseName }}"
	_databaseUser      = "{{ .DatabaseUser }}"
	_databaseCharset   = "{{ .DatabaseCharset }}"
	_databaseCollation = "{{ .DatabaseCollation }}"
)

// webConfig the content of config.json; the rights are not part of it,
// they come from rbac.go.
type webConfig struct {
	App      *AppConfig       `json:"app"`
	Server   *ServerConfig    `json:"server"`
	Database *DatabaseCluster `json:"database"`
	Auth     *AuthConfig      `json:"auth"`
}

var (
	_once     sync.Once
	_config   *webConfig
	_rbac     *RightCollection
	_location *time.Location
)

// Init reads config.json once per process, then loads its time zone
func Init() error {
	var err error
	_once.Do(func() {
		var cfg *webConfig
		if cfg, err = readConfig(); err != nil {
			return
		}
		_config = cfg
		_rbac = CreateRbacConfig()
		_location, err = time.LoadLocation(cfg.App.TimeLocation)
	})
	return err
}

// readConfig reads config.json when there is one; a missing section takes
// its defaults.
func readConfig() (*webConfig, error) {
	cfg := &webConfig{}
	if utils.FileExist(_fileName) {
		if err := utils.ReadJSON(_fileName, cfg); err != nil {
			return nil, err
		}
	}
	if cfg.App == nil {
		cfg.App = CreateAppConfig()
	}
	if cfg.Server == nil {
		cfg.Server = CreateServerConfig(false)
	}
	if cfg.Database == nil {
		cfg.Database = CreateDatabaseClusterConfig()
	}
	if cfg.Database.Write == nil {
		return nil, errors.New("config.Database.Write is nil")
	}
	if cfg.Database.Read == nil {
		return nil, errors.New("config.Database.Read is nil")
	}
	if len(cfg.Database.Read) == 0 {
		return nil, errors.New("config.Database.Read len is 0")
	}
	if cfg.Auth == nil {
		cfg.Auth = CreateAuthConfig(cfg.App.Domain)
	}
	if len(cfg.Auth.Addr) == 0 {
		return nil, errors.New("config.Auth.Addr len is 0")
	}
	return cfg, nil
}

// WriteConfig writes config.json with fresh defaults, readable by its owner
// only since it holds the database password and the application key; an
// existing file is replaced (and narrowed to that mode) only with force.
func WriteConfig(tcp bool, verbose bool, force bool) error {
	app := CreateAppConfig()
	cfg := &webConfig{
		App:      app,
		Server:   CreateServerConfig(tcp),
		Database: CreateDatabaseClusterConfig(),
		Auth:     CreateAuthConfig(app.Domain),
	}
	if err := utils.WriteSecretJSON(_fileName, cfg, force); err != nil {
		return err
	}
	if verbose {
		fmt.Printf("create %s\n", _fileName)
	}
	return nil
}

// App return *AppConfig
func App() *AppConfig { return _config.App }

// Server return *ServerConfig
func Server() *ServerConfig { return _config.Server }

// Database return *DatabaseCluster
func Database() *DatabaseCluster { return _config.Database }

// Auth return *AuthConfig
func Auth() *AuthConfig { return _config.Auth }

// Rbac return *RightCollection, sorted by key
func Rbac() *RightCollection { return _rbac }

// Key return the application key
func Key() string { return _key }

// TimeLocation return the configured time zone
func TimeLocation() *time.Location { return _location }

// TimeLayout return the configured layout of times
func TimeLayout() string {
	if _config.App.TimeLayout == "" {
		return _timeLayout
	}
	return _config.App.TimeLayout
}

// AuthUrl return the address of the token-verification service, one chosen
// at random when there are several
func AuthUrl() string {
	addr := _config.Auth.Addr
	if len(addr) == 1 {
		return addr[0]
	}
	return addr[helper.RandMax(len(addr))]
}
