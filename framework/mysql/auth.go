package mysql

import (
	"bytes"
	"crypto/rand"
	"crypto/rsa"
	"crypto/sha1"
	"crypto/sha256"
	"crypto/sha512"
	"crypto/x509"
	"encoding/pem"
	"errors"
	"fmt"
	"math"
)

// scramblePassword is the mysql_native_password response:
// SHA1(password) XOR SHA1(scramble + SHA1(SHA1(password))).
func scramblePassword(scramble []byte, password string) []byte {
	if len(password) == 0 {
		return nil
	}
	if len(scramble) > 20 {
		scramble = scramble[:20]
	}
	stage1 := sha1.Sum([]byte(password))
	hash := sha1.Sum(stage1[:])
	h := sha1.New()
	h.Write(scramble)
	h.Write(hash[:])
	out := h.Sum(nil)
	for i := range out {
		out[i] ^= stage1[i]
	}
	return out
}

// scrambleSHA256Password is the caching_sha2_password response:
// SHA256(password) XOR SHA256(SHA256(SHA256(password)) + scramble).
func scrambleSHA256Password(scramble []byte, password string) []byte {
	if len(password) == 0 {
		return nil
	}
	m1 := sha256.Sum256([]byte(password))
	m2 := sha256.Sum256(m1[:])
	h := sha256.New()
	h.Write(m2[:])
	h.Write(scramble)
	m3 := h.Sum(nil)
	for i := range m3 {
		m3[i] ^= m1[i]
	}
	return m3
}

// oldHash is MySQL's pre-4.1 password hash.
func oldHash(s []byte) [2]uint32 {
	var nr, add, nr2 uint32 = 1345345333, 7, 0x12345671
	for _, c := range s {
		if c == ' ' || c == '\t' {
			continue
		}
		tmp := uint32(c)
		nr ^= (((nr & 63) + add) * tmp) + (nr << 8)
		nr2 += (nr2 << 8) ^ nr
		add += tmp
	}
	return [2]uint32{nr & (1<<31 - 1), nr2 & (1<<31 - 1)}
}

// scrambleOldPassword is the pre-4.1 response to the first 8 bytes of the
// scramble.
func scrambleOldPassword(scramble []byte, password string) []byte {
	if len(scramble) > 8 {
		scramble = scramble[:8]
	}
	hashPw := oldHash([]byte(password))
	hashSc := oldHash(scramble)
	const m = 0x3FFFFFFF
	s1 := uint64(hashPw[0]^hashSc[0]) % m
	s2 := uint64(hashPw[1]^hashSc[1]) % m
	next := func() float64 {
		s1 = (s1*3 + s2) % m
		s2 = (s1 + s2 + 33) % m
		return float64(s1) / float64(m)
	}
	out := make([]byte, 8)
	for i := range out {
		out[i] = byte(math.Floor(next()*31) + 64)
	}
	mask := byte(math.Floor(next() * 31))
	for i := range out {
		out[i] ^= mask
	}
	return out
}

// encryptPassword encrypts the password, masked with the scramble, under
// the server's key (RSA-OAEP with SHA-1).
func encryptPassword(password string, seed []byte, pub *rsa.PublicKey) ([]byte, error) {
	plain := make([]byte, len(password)+1)
	copy(plain, password)
	for i := range plain {
		if len(seed) > 0 {
			plain[i] ^= seed[i%len(seed)]
		}
	}
	return rsa.EncryptOAEP(sha1.New(), rand.Reader, pub, plain, nil)
}

func (mc *mysqlConn) sendEncryptedPassword(seed []byte, pub *rsa.PublicKey) error {
	enc, err := encryptPassword(mc.cfg.Passwd, seed, pub)
	if err != nil {
		return err
	}
	return mc.writeAuthSwitchPacket(enc)
}

var errNotRSAKey = errors.New("server public key is not an RSA key")

// parsePubKey decodes the PEM-encoded PKIX key the server sent.
func parsePubKey(data []byte, noPem string) (*rsa.PublicKey, error) {
	block, _ := pem.Decode(data)
	if block == nil {
		return nil, fmt.Errorf("%s%s", noPem, data)
	}
	pkix, err := x509.ParsePKIXPublicKey(block.Bytes)
	if err != nil {
		return nil, err
	}
	pub, ok := pkix.(*rsa.PublicKey)
	if !ok {
		return nil, errNotRSAKey
	}
	return pub, nil
}

// auth computes the response of the named plugin to the scramble.
func (mc *mysqlConn) auth(authData []byte, plugin string) ([]byte, error) {
	switch plugin {
	case "caching_sha2_password":
		return scrambleSHA256Password(authData, mc.cfg.Passwd), nil
	case "mysql_old_password":
		if !mc.cfg.AllowOldPasswords {
			return nil, ErrOldPassword
		}
		if len(mc.cfg.Passwd) == 0 {
			return nil, nil
		}
		return append(scrambleOldPassword(authData, mc.cfg.Passwd), 0), nil
	case "mysql_clear_password":
		if !mc.cfg.AllowCleartextPasswords {
			return nil, ErrCleartextPassword
		}
		return append([]byte(mc.cfg.Passwd), 0), nil
	case "mysql_native_password":
		if !mc.cfg.AllowNativePasswords {
			return nil, ErrNativePassword
		}
		return scramblePassword(authData, mc.cfg.Passwd), nil
	case "sha256_password":
		switch {
		case len(mc.cfg.Passwd) == 0:
			return []byte{0}, nil
		case mc.tls != nil:
			return append([]byte(mc.cfg.Passwd), 0), nil
		case mc.cfg.pubKey == nil:
			return []byte{1}, nil // asks the server for its key
		}
		return encryptPassword(mc.cfg.Passwd, authData, mc.cfg.pubKey)
	case "client_ed25519":
		if len(authData) != 32 {
			return nil, ErrMalformPkt
		}
		return authEd25519(authData, mc.cfg.Passwd), nil
	}
	mc.log("unknown auth plugin:", plugin)
	return nil, ErrUnknownPlugin
}

// readAuthResult reads the server's answer to an auth response: OK (no
// data, no plugin), more data, or a switch to another plugin.
func (mc *mysqlConn) readAuthResult() (data []byte, plugin string, ok bool, err error) {
	pkt, err := mc.readPacket()
	if err != nil {
		return nil, "", false, err
	}
	switch pkt[0] {
	case iOK:
		return nil, "", true, mc.handleOkPacket(pkt)
	case iAuthMoreData:
		return append([]byte(nil), pkt[1:]...), "", false, nil
	case iEOF:
		if len(pkt) == 1 {
			// An old server asks for the pre-4.1 scramble.
			return nil, "mysql_old_password", false, nil
		}
		zero := bytes.IndexByte(pkt, 0x00)
		if zero < 0 {
			return nil, "", false, ErrMalformPkt
		}
		data := pkt[zero+1:]
		if len(data) == 21 && data[20] == 0 {
			// MySQL ends a 20-byte scramble with a zero byte, as in the
			// greeting; it is not part of the scramble.
			data = data[:20]
		}
		return append([]byte(nil), data...), string(pkt[1:zero]), false, nil
	}
	return nil, "", false, mc.handleErrorPacket(pkt)
}

// writeAuthSwitchPacket sends an auth response as a packet of its own.
func (mc *mysqlConn) writeAuthSwitchPacket(authData []byte) error {
	if mc.buf.busy() {
		mc.log(ErrBusyBuffer)
		return errBadConnNoWrite
	}
	data := make([]byte, 4+len(authData))
	copy(data[4:], authData)
	return mc.writePacket(data)
}

// handleAuthResult follows the server through plugin switches and the
// exchanges of caching_sha2_password and sha256_password to the final OK.
func (mc *mysqlConn) handleAuthResult(oldAuthData []byte, plugin string) error {
	authData, newPlugin, ok, err := mc.readAuthResult()
	if err != nil || ok {
		return err
	}
	if newPlugin != "" {
		// A switch to another plugin, maybe with a new scramble.
		plugin = newPlugin
		if authData == nil {
			authData = oldAuthData
		} else {
			oldAuthData = authData
		}
		resp, err := mc.auth(authData, plugin)
		if err != nil {
			return err
		}
		if err := mc.writeAuthSwitchPacket(resp); err != nil {
			return err
		}
		authData, newPlugin, ok, err = mc.readAuthResult()
		if err != nil || ok {
			return err
		}
		if newPlugin != "" {
			return ErrMalformPkt // a second switch
		}
	}

	switch plugin {
	case "caching_sha2_password":
		switch {
		case len(authData) == 0:
			return nil
		case len(authData) != 1:
			return ErrMalformPkt
		case authData[0] == cachingSha2PasswordFastAuthSuccess:
			return mc.readResultOK()
		case authData[0] != cachingSha2PasswordPerformFullAuthentication:
			return ErrMalformPkt
		}
		if mc.tls != nil || mc.cfg.Net == "unix" {
			// The channel is private: the password goes in clear.
			if err := mc.writeAuthSwitchPacket(append([]byte(mc.cfg.Passwd), 0)); err != nil {
				return err
			}
			return mc.readResultOK()
		}
		pub := mc.cfg.pubKey
		if pub == nil {
			if mc.buf.busy() {
				return ErrBusyBuffer
			}
			if err := mc.writePacket([]byte{0, 0, 0, 0, cachingSha2PasswordRequestPublicKey}); err != nil {
				return err
			}
			data, err := mc.readPacket()
			if err != nil {
				return err
			}
			if data[0] != iAuthMoreData {
				return errors.New("unexpected resp from server for caching_sha2_password, perform full authentication")
			}
			if pub, err = parsePubKey(data[1:], "no pem data found, data: "); err != nil {
				return err
			}
		}
		if err := mc.sendEncryptedPassword(oldAuthData, pub); err != nil {
			return err
		}
		return mc.readResultOK()

	case "sha256_password":
		if len(authData) == 0 {
			return nil
		}
		pub, err := parsePubKey(authData, "no Pem data found, data: ")
		if err != nil {
			return err
		}
		if err := mc.sendEncryptedPassword(oldAuthData, pub); err != nil {
			return err
		}
		return mc.readResultOK()
	}
	return nil
}

// authEd25519 is MariaDB's client_ed25519 response: the Ed25519 signature
// (RFC 8032) of the scramble, made with SHA-512(password) as the expanded
// secret key. Standard Ed25519 derives that expansion from a 32-byte seed,
// so crypto/ed25519 cannot make it from a password.
func authEd25519(scramble []byte, password string) []byte {
	h := sha512.Sum512([]byte(password))
	return ed25519SignExpanded(h[:32], h[32:], scramble)
}
