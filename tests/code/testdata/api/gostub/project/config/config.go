// Package config stands in for the application's configuration.
package config

type AppConfig struct {
	AppID  uint64
	AppNum uint64
}

func App() AppConfig { return AppConfig{AppID: 1, AppNum: 1} }
