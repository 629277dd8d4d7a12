package config

import "github.com/fernwick/app-stub/helper"

// AppConfig the application section
type AppConfig struct {
	AppID                      uint64 `json:"appID"`
	AppNum                     uint64 `json:"appNum"`
	AppName                    string `json:"appName"`
	AppEnv                     string `json:"appEnv"`
	AppKey                     string `json:"appKey"`
	PrivateKey                 string `json:"privateKey"`
	AppDebug                   bool   `json:"appDebug"`
	Domain                     string `json:"domain"`
	PublicDir                  string `json:"publicDir"`
	StorageDir                 string `json:"storageDir"`
	ResourceDir                string `json:"resourceDir"`
	TimeLocation               string `json:"timeLocation"`
	TimeLayout                 string `json:"timeLayout"`
	TokenExpireDuration        uint   `json:"tokenExpireDuration"`
	RefreshTokenExpireDuration uint   `json:"refreshTokenExpireDuration"`
}

// CreateAppConfig return *AppConfig with the defaults, a fresh key each call
func CreateAppConfig() *AppConfig {
	return &AppConfig{
		AppID:                      1,
		AppNum:                     4,
		AppName:                    "{{ .Key }}",
		AppEnv:                     "local",
		AppKey:                     helper.RandString(32),
		PrivateKey:                 "",
		AppDebug:                   false,
		Domain:                     _domain,
		PublicDir:                  "public",
		StorageDir:                 "storage",
		ResourceDir:                "resource",
		TimeLocation:               "Asia/Shanghai",
		TimeLayout:                 _timeLayout,
		TokenExpireDuration:        7200,
		RefreshTokenExpireDuration: 31536000,
	}
}
