package web

import (
	"crypto/tls"
	"errors"
	"net"
	"net/http"
)

// ListenAndServe listens on network ("tcp" or "unix") and addr and serves
// until the server stops; options adjust the server (time-outs, mostly)
// before serving. A unix socket file is removed when serving ends. After a
// Shutdown of the server the result is http.ErrServerClosed.
func (a *Application) ListenAndServe(network, addr string, options ...func(s *http.Server)) error {
	ln, err := net.Listen(network, addr)
	if err != nil {
		return err
	}
	return a.serve(ln, nil, options)
}

// ListenAndServeTLS is ListenAndServe over TLS with config, which must hold
// the server's certificate.
func (a *Application) ListenAndServeTLS(network, addr string, config *tls.Config,
	options ...func(s *http.Server)) error {
	if config == nil || (len(config.Certificates) == 0 && config.GetCertificate == nil) {
		return errors.New("web: the TLS settings hold no certificate")
	}
	ln, err := net.Listen(network, addr)
	if err != nil {
		return err
	}
	return a.serve(ln, config, options)
}

func (a *Application) serve(ln net.Listener, config *tls.Config, options []func(s *http.Server)) error {
	s := &http.Server{Handler: a, TLSConfig: config}
	for _, option := range options {
		option(s)
	}
	var err error
	if config != nil {
		err = s.ServeTLS(ln, "", "")
	} else {
		err = s.Serve(ln) // closes ln, which removes a unix socket file
	}
	if errors.Is(err, http.ErrServerClosed) {
		s.Close()
	}
	return err
}
