package config

import "time"

// ServerConfig the web service section; time-outs in seconds
type ServerConfig struct {
	Network           string `json:"network"`
	Addr              string `json:"addr"`
	ReadTimeout       int64  `json:"readTimeout"`
	ReadHeaderTimeout int64  `json:"readHeaderTimeout"`
	WriteTimeout      int64  `json:"writeTimeout"`
	IdleTimeout       int64  `json:"idleTimeout"`
	// GobBodies lets requests send their bodies in gob
	// (Content-Type: application/x-gob). Off by default: Go's gob decoder is
	// not made for input from strangers, so turn it on only when every
	// caller is trusted. Off, such bodies are answered 415; answers in gob
	// are given either way.
	GobBodies bool `json:"gobBodies"`
}

// CreateServerConfig return *ServerConfig on tcp or on a unix socket
func CreateServerConfig(tcp bool) *ServerConfig {
	cfg := &ServerConfig{
		Network:           "unix",
		Addr:              "./log/unix.sock",
		ReadTimeout:       32,
		ReadHeaderTimeout: 8,
		WriteTimeout:      32,
		IdleTimeout:       8,
	}
	if tcp {
		cfg.Network = "tcp"
		cfg.Addr = "127.0.0.1:3000"
	}
	return cfg
}

// Patience is how long a request may wait on what it needs (the token
// service, a database connection) and still have its answer written within
// the write time-out: three quarters of it. Zero when there is no write
// time-out, and so no limit.
func (s *ServerConfig) Patience() time.Duration {
	limit := time.Duration(s.WriteTimeout) * time.Second
	if limit <= 0 {
		return 0
	}
	return limit - limit/4
}
