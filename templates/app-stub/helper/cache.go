package helper

import (
	"crypto"
	"sync"
)

var (
	_privateKeyMu sync.Mutex
	_privateKey   crypto.Signer
)

// PrivateKey return the signing key, made by create on first use (and again
// after a failed attempt) and kept afterwards
func PrivateKey(create func() (crypto.Signer, error)) (crypto.Signer, error) {
	_privateKeyMu.Lock()
	defer _privateKeyMu.Unlock()
	if _privateKey != nil {
		return _privateKey, nil
	}
	key, err := create()
	if err != nil {
		return nil, err
	}
	_privateKey = key
	return key, nil
}
