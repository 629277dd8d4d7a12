package mysql

import (
	"context"
	"crypto/rsa"
	"crypto/tls"
	"fmt"
	"io"
	"net"
	"strings"
	"sync"
)

// The module-wide registries the DSN and the server's requests refer to by
// name: TLS settings, server public keys, dial functions, and the files and
// readers that LOAD DATA LOCAL INFILE may send.
var (
	tlsConfigLock     sync.RWMutex
	tlsConfigRegistry map[string]*tls.Config

	serverPubKeyLock     sync.RWMutex
	serverPubKeyRegistry map[string]*rsa.PublicKey

	dialsLock sync.RWMutex
	dials     map[string]DialContextFunc

	fileRegisterLock   sync.RWMutex
	fileRegister       map[string]bool
	readerRegisterLock sync.RWMutex
	readerRegister     map[string]func() io.Reader
)

// RegisterTLSConfig registers TLS settings under a name that a DSN can
// select with tls=name. The names true, false, skip-verify and preferred
// are reserved.
func RegisterTLSConfig(key string, config *tls.Config) error {
	switch strings.ToLower(key) {
	case "true", "false", "skip-verify", "preferred":
		return fmt.Errorf("key '%s' is reserved", key)
	}
	tlsConfigLock.Lock()
	defer tlsConfigLock.Unlock()
	if tlsConfigRegistry == nil {
		tlsConfigRegistry = make(map[string]*tls.Config)
	}
	tlsConfigRegistry[key] = config
	return nil
}

// DeregisterTLSConfig removes the TLS settings registered under key.
func DeregisterTLSConfig(key string) {
	tlsConfigLock.Lock()
	defer tlsConfigLock.Unlock()
	delete(tlsConfigRegistry, key)
}

func getTLSConfigClone(key string) *tls.Config {
	tlsConfigLock.RLock()
	defer tlsConfigLock.RUnlock()
	if c, ok := tlsConfigRegistry[key]; ok && c != nil {
		return c.Clone()
	}
	return nil
}

// RegisterServerPubKey registers a server's RSA public key under a name
// that a DSN can select with serverPubKey=name. With it, sha256_password
// and caching_sha2_password send the encrypted password without first
// asking the server for its key.
func RegisterServerPubKey(name string, pubKey *rsa.PublicKey) {
	serverPubKeyLock.Lock()
	defer serverPubKeyLock.Unlock()
	if serverPubKeyRegistry == nil {
		serverPubKeyRegistry = make(map[string]*rsa.PublicKey)
	}
	serverPubKeyRegistry[name] = pubKey
}

// DeregisterServerPubKey removes the key registered under name.
func DeregisterServerPubKey(name string) {
	serverPubKeyLock.Lock()
	defer serverPubKeyLock.Unlock()
	delete(serverPubKeyRegistry, name)
}

func getServerPubKey(name string) *rsa.PublicKey {
	serverPubKeyLock.RLock()
	defer serverPubKeyLock.RUnlock()
	return serverPubKeyRegistry[name]
}

// DialContextFunc opens a connection to addr for a custom network.
type DialContextFunc func(ctx context.Context, addr string) (net.Conn, error)

// RegisterDialContext makes a DSN's network name net(addr) dial with dial.
// The context passed to it carries the DSN's timeout, if any.
func RegisterDialContext(network string, dial DialContextFunc) {
	dialsLock.Lock()
	defer dialsLock.Unlock()
	if dials == nil {
		dials = make(map[string]DialContextFunc)
	}
	dials[network] = dial
}

func getDialFunc(network string) DialContextFunc {
	dialsLock.RLock()
	defer dialsLock.RUnlock()
	return dials[network]
}

// RegisterLocalFile permits LOAD DATA LOCAL INFILE to send the file at
// filePath.
func RegisterLocalFile(filePath string) {
	fileRegisterLock.Lock()
	defer fileRegisterLock.Unlock()
	if fileRegister == nil {
		fileRegister = make(map[string]bool)
	}
	fileRegister[filePath] = true
}

// DeregisterLocalFile withdraws the permission of RegisterLocalFile.
func DeregisterLocalFile(filePath string) {
	fileRegisterLock.Lock()
	defer fileRegisterLock.Unlock()
	delete(fileRegister, filePath)
}

func isLocalFileRegistered(filePath string) bool {
	fileRegisterLock.RLock()
	defer fileRegisterLock.RUnlock()
	return fileRegister[filePath]
}

// RegisterReaderHandler makes LOAD DATA LOCAL INFILE 'Reader::name' send
// what the reader returned by handler yields. A reader that is also an
// io.Closer is closed afterwards.
func RegisterReaderHandler(name string, handler func() io.Reader) {
	readerRegisterLock.Lock()
	defer readerRegisterLock.Unlock()
	if readerRegister == nil {
		readerRegister = make(map[string]func() io.Reader)
	}
	readerRegister[name] = handler
}

// DeregisterReaderHandler removes the handler registered under name.
func DeregisterReaderHandler(name string) {
	readerRegisterLock.Lock()
	defer readerRegisterLock.Unlock()
	delete(readerRegister, name)
}

func getReaderHandler(name string) (func() io.Reader, bool) {
	readerRegisterLock.RLock()
	defer readerRegisterLock.RUnlock()
	h, ok := readerRegister[name]
	return h, ok
}
