// Handshake and authentication: plugin responses, auth switches, the
// caching_sha2_password and sha256_password exchanges, session variables.
#include <cmath>
#include <cstring>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include "base/quote.h"
#include "mysql/connection.h"

namespace mysql {
namespace {

// Hashes `a` followed by `b` as one message and returns the raw digest bytes, not hex: 20 for
// SHA-1, 32 for SHA-256. An empty `b` adds nothing, which is how the one-argument calls work.
std::string digest(const EVP_MD* md, std::string_view a, std::string_view b) {
  EVP_MD_CTX* c = EVP_MD_CTX_new();
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestInit_ex(c, md, nullptr);
  EVP_DigestUpdate(c, a.data(), a.size());
  EVP_DigestUpdate(c, b.data(), b.size());
  EVP_DigestFinal_ex(c, out, &n);
  EVP_MD_CTX_free(c);
  return std::string(reinterpret_cast<char*>(out), n);
}

std::string sha1(std::string_view a, std::string_view b = {}) { return digest(EVP_sha1(), a, b); }
std::string sha256(std::string_view a, std::string_view b = {}) { return digest(EVP_sha256(), a, b); }

// MySQL's pre-4.1 password hash.
void oldHash(std::string_view s, uint32_t out[2]) {
  uint32_t r1 = 1345345333, r2 = 0x12345671, add = 7;
  for (unsigned char c : s) {
    // Blanks and tabs do not count, so "a b" hashes like "ab".
    if (c == ' ' || c == '\t') continue;
    uint32_t tmp = c;
    // The arithmetic relies on 32-bit wraparound, so the types must stay uint32_t. For a first
    // character 'a' (97), r1 & 63 is 53 and the product is (53 + 7) * 97 = 5820; add then grows to
    // 104.
    r1 ^= (((r1 & 63) + add) * tmp) + (r1 << 8);
    r2 += (r2 << 8) ^ r1;
    add += tmp;
  }
  // The top bit is cleared, leaving two 31-bit halves.
  out[0] = r1 & ((1u << 31) - 1);
  out[1] = r2 & ((1u << 31) - 1);
}

// Parses a PEM public key and accepts RSA alone. `noPemMessage` lets each caller word the case
// where the text holds no PEM block; the received text is appended to it.
base::Result<std::shared_ptr<EVP_PKEY>> parsePubKey(std::string_view pem, const char* noPemMessage) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (key == nullptr) {
    // Tell a missing PEM block from one that does not decode.
    if (pem.find("-----BEGIN") == std::string_view::npos) {
      return base::Errorf("{}{}", noPemMessage, pem);
    }
    return base::Error("x509: failed to parse public key");
  }
  // Ownership passes to the shared_ptr before the type check, so a key of another type is freed on
  // that return as well.
  std::shared_ptr<EVP_PKEY> owned(key, EVP_PKEY_free);
  if (EVP_PKEY_base_id(key) != EVP_PKEY_RSA) return base::Error("server public key is not an RSA key");
  return owned;
}

}  // namespace

// Computes SHA1(password) XOR SHA1(scramble + SHA1(SHA1(password))). A server that stores the
// double hash can undo the XOR, hash the result once and compare, so the password itself does not
// travel. An empty password gives an empty response.
std::string scramblePassword(std::string_view scramble, std::string_view password) {
  if (password.empty()) return {};
  std::string stage1 = sha1(password);
  std::string hash = sha1(stage1);
  std::string s = sha1(scramble.substr(0, std::min<size_t>(20, scramble.size())), hash);
  // Both strings are 20-byte digests, so one index serves the two.
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(s[i] ^ stage1[i]);
  return s;
}

// Seeds a small generator from the hashes of password and scramble, then draws eight characters
// and one mask from it. The order of the draws is part of the result.
std::string scrambleOldPassword(std::string_view scramble, std::string_view password) {
  scramble = scramble.substr(0, std::min<size_t>(8, scramble.size()));
  uint32_t hashPw[2], hashSc[2];
  oldHash(password, hashPw);
  oldHash(scramble, hashSc);
  const uint64_t m = 0x3FFFFFFF;
  uint64_t s1 = (hashPw[0] ^ hashSc[0]) % m, s2 = (hashPw[1] ^ hashSc[1]) % m;
  auto next = [&] {
    // s2 is computed from the s1 just updated, so these two steps cannot be swapped. s1 stays
    // below m, which keeps the returned fraction under 1.
    s1 = (s1 * 3 + s2) % m;
    s2 = (s1 + s2 + 33) % m;
    return static_cast<double>(s1) / static_cast<double>(m);
  };
  std::string out(8, '\0');
  // Each draw gives 0 to 30, so a character lies between 64 and 94. The mask is also at most 30
  // and changes the low five bits alone, so the final bytes lie between 64 and 95 and none is
  // zero.
  for (auto& c : out) c = static_cast<char>(static_cast<int>(std::floor(next() * 31)) + 64);
  char mask = static_cast<char>(std::floor(next() * 31));
  for (auto& c : out) c = static_cast<char>(c ^ mask);
  return out;
}

std::string scrambleSHA256Password(std::string_view scramble, std::string_view password) {
  if (password.empty()) return {};
  std::string m1 = sha256(password);
  std::string m2 = sha256(m1);
  // Here the double hash comes before the scramble, the reverse of scramblePassword; swapping them
  // would give a response the server rejects.
  std::string m3 = sha256(m2, scramble);
  for (size_t i = 0; i < m1.size(); ++i) m1[i] = static_cast<char>(m1[i] ^ m3[i]);
  return m1;
}

base::Result<std::string> encryptPassword(std::string_view password, std::string_view seed,
                                          EVP_PKEY* pub) {
  std::string plain(password);
  // The terminating zero belongs to the message and is XORed and encrypted with the password.
  plain += '\0';
  // The seed repeats as often as needed: with 20 bytes, plain[20] meets seed[0] again. The guard
  // also keeps the modulus from being zero.
  if (!seed.empty()) {
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(plain[i] ^ seed[i % seed.size()]);
  }
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(pub, nullptr);
  if (!ctx) return base::Error("rsa: cannot use the server key");
  std::string out;
  size_t outLen = 0;
  // The call with a null output asks for the size the ciphertext may need; the second call
  // encrypts and sets the real length. OAEP with SHA-1 takes 42 bytes of the key size, so a
  // 2048-bit key carries 256 - 42 = 214 bytes, a password of 213 plus its zero.
  bool ok = EVP_PKEY_encrypt_init(ctx) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha1()) == 1 &&
            EVP_PKEY_encrypt(ctx, nullptr, &outLen,
                             reinterpret_cast<const unsigned char*>(plain.data()), plain.size()) == 1;
  if (ok) {
    out.resize(outLen);
    ok = EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &outLen,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size()) == 1;
    out.resize(outLen);
  }
  EVP_PKEY_CTX_free(ctx);
  if (!ok) return base::Error("crypto/rsa: message too long for RSA key size");
  return out;
}

base::Error mysqlConn::sendEncryptedPassword(std::string_view seed, EVP_PKEY* pub) {
  auto enc = encryptPassword(cfg->Passwd, seed, pub);
  if (!enc.ok()) return enc.error();
  return writeAuthSwitchPacket(*enc);
}

// Builds the response for `plugin` from the server's scramble. It sends nothing itself:
// handleAuthResult writes the result after a switch. The weaker plugins each need their setting
// enabled, or the matching error is returned.
base::Result<std::string> mysqlConn::auth(std::string_view authData, const std::string& plugin) {
  if (plugin == "caching_sha2_password") return scrambleSHA256Password(authData, cfg->Passwd);
  if (plugin == "mysql_old_password") {
    if (!cfg->AllowOldPasswords) return ErrOldPassword;
    if (cfg->Passwd.empty()) return std::string();
    std::string r = scrambleOldPassword(authData.substr(0, std::min<size_t>(8, authData.size())), cfg->Passwd);
    r += '\0';
    return r;
  }
  if (plugin == "mysql_clear_password") {
    if (!cfg->AllowCleartextPasswords) return ErrCleartextPassword;
    return cfg->Passwd + std::string(1, '\0');
  }
  if (plugin == "mysql_native_password") {
    if (!cfg->AllowNativePasswords) return ErrNativePassword;
    return scramblePassword(authData.substr(0, std::min<size_t>(20, authData.size())), cfg->Passwd);
  }
  if (plugin == "sha256_password") {
    // With sha256_password an empty password is sent as a single zero byte. Over TLS the password
    // goes as text with its zero; otherwise it is encrypted, provided a server key is configured.
    if (cfg->Passwd.empty()) return std::string(1, '\0');
    if (cfg->TLS) return cfg->Passwd + std::string(1, '\0');
    // The server's answer arrives as more-data and is parsed as a key in handleAuthResult.
    if (!cfg->pubKey) return std::string(1, '\x01');  // ask for the server's key
    return encryptPassword(cfg->Passwd, authData, cfg->pubKey.get());
  }
  if (plugin == "client_ed25519") {
    if (authData.size() != 32) return ErrMalformPkt;
    return authEd25519(authData, cfg->Passwd);
  }
  log("unknown auth plugin:" + plugin);
  return ErrUnknownPlugin;
}

// Reports three outcomes through `plugin`: untouched after an OK packet, empty when `data` holds
// more data for the current plugin, and a name when the server asks to switch. Callers must preset
// it to tell the first from the second.
base::Error mysqlConn::readAuthResult(std::string* data, std::string* plugin) {
  std::string_view pkt;
  if (auto e = readPacket(&pkt)) return e;
  if (pkt.empty()) return ErrMalformPkt;
  switch (static_cast<uint8_t>(pkt[0])) {
    case iOK:
      return handleOkPacket(pkt);
    case iAuthMoreData:
      *data = std::string(pkt.substr(1));
      plugin->clear();
      return {};
    case iEOF: {
      if (pkt.size() == 1) {
        // An old server asks for the pre-4.1 scramble.
        *plugin = "mysql_old_password";
        data->clear();
        return {};
      }
      auto zero = pkt.find('\0', 1);
      if (zero == std::string_view::npos) return ErrMalformPkt;
      *plugin = std::string(pkt.substr(1, zero - 1));
      *data = std::string(pkt.substr(zero + 1));
      return {};
    }
    default:
      return handleErrorPacket(pkt);
  }
}

base::Error mysqlConn::writeAuthSwitchPacket(std::string_view authData) {
  if (buf.busy()) {
    log(ErrBusyBuffer.message());
    return errBadConnNoWrite;
  }
  // The four leading bytes leave room for the packet header; the payload starts after them.
  std::string pkt(4, '\0');
  pkt.append(authData);
  return writePacket(pkt.data(), pkt.size());
}

// Finishes the login after the first response: reads the result, answers at most one plugin
// switch, then runs the further steps of the two SHA-256 plugins. `oldAuthData` is the scramble in
// use and later serves as the XOR seed for the encrypted password.
base::Error mysqlConn::handleAuthResult(std::string oldAuthData, std::string plugin) {
  std::string authData, newPlugin;
  authData.clear();
  bool switched = false;
  // Sentinel: readAuthResult leaves `newPlugin` empty for OK and more-data.
  const std::string kOK = "\x01ok";
  newPlugin = kOK;
  if (auto e = readAuthResult(&authData, &newPlugin)) return e;
  if (newPlugin == kOK) return {};  // OK packet
  if (!newPlugin.empty()) {
    // Auth switch request.
    switched = true;
    plugin = newPlugin;
    // New data from the server replaces the scramble; a request without any, such as the one-byte
    // form from an old server, reuses the handshake's.
    if (!authData.empty()) {
      oldAuthData = authData;
    } else {
      authData = oldAuthData;
    }
    auto resp = auth(authData, plugin);
    if (!resp.ok()) return resp.error();
    if (auto e = writeAuthSwitchPacket(*resp)) return e;
    newPlugin = kOK;
    authData.clear();
    if (auto e = readAuthResult(&authData, &newPlugin)) return e;
    if (newPlugin == kOK) return {};
    if (!newPlugin.empty()) return ErrMalformPkt;  // a second switch
  }
  (void)switched;

  if (plugin == "caching_sha2_password") {
    if (authData.empty()) return {};
    if (authData.size() != 1) return ErrMalformPkt;
    switch (static_cast<uint8_t>(authData[0])) {
      case cachingSha2PasswordFastAuthSuccess:
        return readResultOK();
      case cachingSha2PasswordPerformFullAuthentication: {
        // TLS and a Unix socket keep the password off an open network, so it goes as text with its
        // zero. On other connections it is encrypted with the configured key, or with one
        // requested from the server.
        if (cfg->TLS || cfg->Net == "unix") {
          std::string pkt(cfg->Passwd);
          pkt += '\0';
          if (auto e = writeAuthSwitchPacket(pkt)) return e;
        } else {
          std::shared_ptr<EVP_PKEY> pub = cfg->pubKey;
          if (!pub) {
            if (buf.busy()) return ErrBusyBuffer;
            char req[5] = {0, 0, 0, 0, static_cast<char>(cachingSha2PasswordRequestPublicKey)};
            if (auto e = writePacket(req, 5)) return e;
            std::string_view data;
            if (auto e = readPacket(&data)) return e;
            if (data.empty() || data[0] != iAuthMoreData) {
              return base::Error(
                  "unexpected resp from server for caching_sha2_password, perform full authentication");
            }
            auto key = parsePubKey(data.substr(1), "no pem data found, data: ");
            if (!key.ok()) return key.error();
            pub = *key;
          }
          if (auto e = sendEncryptedPassword(oldAuthData, pub.get())) return e;
        }
        return readResultOK();
      }
      default:
        return ErrMalformPkt;
    }
  }
  if (plugin == "sha256_password") {
    // Data here is the server's public key, sent in reply to the request byte from auth; without
    // data there is no further step.
    if (authData.empty()) return {};
    auto key = parsePubKey(authData, "no Pem data found, data: ");
    if (!key.ok()) return key.error();
    if (auto e = sendEncryptedPassword(oldAuthData, key->get())) return e;
    return readResultOK();
  }
  return {};
}

// Takes the scramble, the capability flags and, when present, the plugin name from the greeting.
// With a six-character server version the zero is at 7, the scramble's first part at 12, the flags
// at 21, its second part at 39 and the plugin name at 52.
base::Error mysqlConn::readHandshakePacket(std::string* authData, std::string* plugin) {
  std::string_view data;
  if (auto e = readPacket(&data)) {
    // A connection lost before the greeting is reported as ErrBadConn; other read errors pass
    // through.
    if (e.Is(ErrInvalidConn)) return sqldb::ErrBadConn;
    return e;
  }
  if (data.empty()) return ErrMalformPkt;
  if (static_cast<uint8_t>(data[0]) == iERR) return handleErrorPacket(data);
  if (static_cast<uint8_t>(data[0]) < kMinProtocolVersion) {
    return base::Errorf("unsupported protocol version {}. Version {} or higher is required",
                        static_cast<int>(static_cast<uint8_t>(data[0])), kMinProtocolVersion);
  }
  // Server version (zero-terminated), connection id.
  size_t pos = data.find('\0', 1);
  if (pos == std::string_view::npos) return ErrMalformPkt;
  pos += 1 + 4;
  if (pos + 8 + 1 + 2 > data.size()) return ErrMalformPkt;
  *authData = std::string(data.substr(pos, 8));
  pos += 8 + 1;  // filler
  flags = getUint16(data.data() + pos);
  if ((flags & clientProtocol41) == 0) return ErrOldProtocol;
  if ((flags & clientSSL) == 0 && cfg->TLS) {
    if (cfg->AllowFallbackToPlaintext) {
      // Clearing TLS here affects later steps too: auth and handleAuthResult consult it before
      // sending a password as text, and the response packet then skips the TLS handshake.
      cfg->TLS = nullptr;
    } else {
      return ErrNoTLS;
    }
  }
  pos += 2;
  if (data.size() > pos) {
    // character set (1), status (2), upper capabilities (2), auth-data
    // length (1), reserved (10)
    pos += 1 + 2 + 2 + 1 + 10;
    // These 12 bytes complete the 20-byte scramble; the step of 13 also passes the zero after
    // them.
    if (pos + 12 > data.size()) return ErrMalformPkt;
    authData->append(data.substr(pos, 12));
    pos += 13;
    if (pos <= data.size()) {
      std::string_view rest = data.substr(pos);
      auto end = rest.find('\0');
      *plugin = std::string(rest.substr(0, end));
    }
  }
  return {};
}

base::Error mysqlConn::writeHandshakeResponsePacket(std::string_view authResp,
                                                    const std::string& plugin) {
  // The flags tell the server which fields follow, so each optional field below must agree with
  // its flag: the database name is appended under the same condition that sets
  // clientConnectWithDB.
  uint32_t clientFlags = clientProtocol41 | clientSecureConn | clientLongPassword |
                         clientTransactions | clientLocalFiles | clientPluginAuth |
                         clientMultiResults | clientConnectAttrs | (flags & clientLongFlag);
  if (cfg->ClientFoundRows) clientFlags |= clientFoundRows;
  if (cfg->TLS) clientFlags |= clientSSL;
  if (cfg->MultiStatements) clientFlags |= clientMultiStatements;
  // Up to 250 bytes the length prefix is a single byte, which the server reads the same way
  // without this flag.
  if (authResp.size() > 250) clientFlags |= clientPluginAuthLenEncClientData;
  if (!cfg->DBName.empty()) clientFlags |= clientConnectWithDB;

  if (buf.busy()) {
    log(ErrBusyBuffer.message());
    return errBadConnNoWrite;
  }
  std::string collation = cfg->Collation.empty() ? kDefaultCollation : cfg->Collation;
  uint8_t collationID = CollationID(collation);
  if (collationID == 0) return base::Errorf("unknown collation: {}", base::Quote(collation));

  // Header room of 4 bytes plus the fixed 32: flags at 4, packet size at 8, collation at 12, and
  // zeros from 13 to 35.
  std::string pkt(4 + 32, '\0');
  putUint32(pkt.data() + 4, clientFlags);
  putUint32(pkt.data() + 8, 0);  // max packet size
  pkt[12] = static_cast<char>(collationID);

  if (cfg->TLS) {
    // The SSL request: the first 32 bytes alone, then the TLS handshake.
    std::string req = pkt;
    if (auto e = writePacket(req.data(), req.size())) return e;
    if (auto e = netConn->StartTLS(*cfg->TLS)) return e;
    rawConn = netConn.get();
  }
  pkt.append(cfg->User);
  pkt += '\0';
  appendLengthEncodedString(pkt, authResp);
  if (!cfg->DBName.empty()) {
    pkt.append(cfg->DBName);
    pkt += '\0';
  }
  pkt.append(plugin);
  pkt += '\0';
  appendLengthEncodedString(pkt, conn->encodedAttributes);
  return writePacket(pkt.data(), pkt.size());
}

// A charset is applied at once, while the other parameters are gathered into one statement such as
// "SET a = 1, b = 2" sent after the loop. Values are inserted as written, so a string value must
// bring its own quotes.
base::Error mysqlConn::handleParams() {
  std::string setCmd;
  for (const auto& [param, val] : cfg->Params) {
    if (param == "charset") {
      base::Error err;
      size_t start = 0;
      // Tries the comma-separated names from left to right and stops at the first the server
      // accepts. If all fail, the error of the last one is returned.
      for (;;) {
        size_t comma = val.find(',', start);
        std::string cs = val.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::string stmt = "SET NAMES " + cs;
        if (!cfg->Collation.empty()) stmt += " COLLATE " + cfg->Collation;
        err = exec(stmt);
        if (!err) break;
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      if (err) return err;
    } else {
      setCmd += setCmd.empty() ? "SET " : ", ";
      setCmd += param + " = " + val;
    }
  }
  if (!setCmd.empty()) return exec(setCmd);
  return {};
}

base::Result<std::string> mysqlConn::getSystemVar(std::string_view name) {
  auto rows = query("SELECT @@" + std::string(name), {});
  if (!rows.ok()) return rows.error();
  auto* r = static_cast<mysqlRows*>(rows->get());
  std::vector<sqldb::Value> dest(1);
  // Read the value as text whatever its column type.
  if (r->rs.columns) {
    // The change is made on a copy because the column set is shared and other holders must keep
    // the real types.
    auto asText = std::make_shared<columnSet>(*r->rs.columns);
    for (auto& c : asText->fields) c.fieldType = fieldTypeVarChar;
    r->rs.columns = std::move(asText);
  }
  base::Error e = r->Next(dest);
  std::string value;
  if (!e) {
    if (auto* b = std::get_if<sqldb::Bytes>(&dest[0])) value = b->data;
  }
  // Close runs even when Next failed, and Next's error is the one reported. A value that does not
  // arrive as Bytes, such as NULL, yields an empty string.
  base::Error ce = r->Close();
  if (e) return e;
  if (ce) return ce;
  return value;
}

}  // namespace mysql
