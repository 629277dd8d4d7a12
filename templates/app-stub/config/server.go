package config

// ServerConfig the web service section; time-outs in seconds
type ServerConfig struct {
	Network           string `json:"network"`
	Addr              string `json:"addr"`
	ReadTimeout       int64  `json:"readTimeout"`
	ReadHeaderTimeout int64  `json:"readHeaderTimeout"`
	WriteTimeout      int64  `json:"writeTimeout"`
	IdleTimeout       int64  `json:"idleTimeout"`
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
