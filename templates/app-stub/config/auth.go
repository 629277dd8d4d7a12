package config

// AuthConfig the addresses of the token-verification service
type AuthConfig struct {
	Addr []string `json:"addr"`
}

// CreateAuthConfig return *AuthConfig with the service at auth.<domain>
func CreateAuthConfig(domain string) *AuthConfig {
	return &AuthConfig{
		Addr: []string{"https://auth." + domain + "/authorize/" + _key + "/"},
	}
}
