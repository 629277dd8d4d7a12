// Protocol paths that a real server cannot be made to show, against a
// scripted server: every authentication plugin and exchange, refusals, and
// servers that send garbage, truncated packets or wrong sequence numbers.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <sys/un.h>

#include <chrono>
#include <map>

#include <gtest/gtest.h>

#include "fake_server.h"
#include "mysql/connection.h"
#include "sqldb/db.h"
#include "testenv.h"

namespace mysql {
namespace {

using mysqltest::FakeServer;
using mysqltest::ServerConn;

// Runs the MySQL client against scripted servers and checks both the bytes it sends and the errors
// it reports. A lambda handed to FakeServer plays the server side packet by packet, while Client
// builds a DSN for that server's address, connects and, through Open, reduces the outcome to one
// string. ParseResponse and RSAKey take apart what the client sent, so the scripts can compare it
// with values computed from the shared kScramble and kPassword. A script must follow the
// protocol's order: handshake, authentication, then ResetSeq before reading each command. The
// tests at the end also check query text and the packet buffer directly.
const std::string kScramble = "abcdefghijklmnopqrst";
// Client writes this password into its DSN, so a server script that expects a hash or clear text
// from it must compute with the same string.
const std::string kPassword = "s3cret";

// A key pair for the server side of the RSA exchanges: pem is what a script sends to the client,
// Decrypt and Unmask undo what comes back. It owns a raw pointer that the destructor frees, so
// pass it by reference; a copy would free the key twice.
struct RSAKey {
  RSAKey() {
    key = EVP_RSA_gen(2048);
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data;
    // This yields a pointer into the BIO's own memory, so the text has to be copied into pem
    // before BIO_free.
    long n = BIO_get_mem_data(bio, &data);
    pem.assign(data, static_cast<size_t>(n));
    BIO_free(bio);
  }
  ~RSAKey() { EVP_PKEY_free(key); }
  std::string Decrypt(const std::string& in) {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    EVP_PKEY_decrypt_init(ctx);
    // The padding must match the one the client encrypts with, otherwise the decryption yields no
    // password.
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING);
    size_t n = 0;
    // With a null output the call just reports the largest size the result can have, 256 bytes for
    // a 2048-bit key.
    EVP_PKEY_decrypt(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(in.data()), in.size());
    std::string out(n, '\0');
    EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(in.data()), in.size());
    // The second call set n to the real length, for instance 7 for "s3cret" and its zero, so the
    // unused rest of the buffer is cut off.
    out.resize(n);
    EVP_PKEY_CTX_free(ctx);
    return out;
  }
  // The password as the client encrypts it: XOR with the scramble, then a 0.
  std::string Unmask(const std::string& in, const std::string& seed) {
    // XOR is its own inverse, so applying the seed again restores the text. The final zero is
    // masked too: it travels as seed[6], which is 'g' for kScramble, and 'g' ^ 'g' gives 0. The
    // seed must not be empty, because its size is the divisor.
    std::string p = Decrypt(in);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<char>(p[i] ^ seed[i % seed.size()]);
    return p;
  }
  EVP_PKEY* key;
  std::string pem;
};

// Generates the key at the first call and shares it for the rest of the run, so the 2048-bit
// generation is paid for once. Initialisation of a local static is thread-safe, so scripts may
// call this at the same time as the test body.
RSAKey& Key() {
  static RSAKey key;
  return key;
}

// The handshake response's fields after the 32 fixed bytes.
struct Response {
  uint32_t flags = 0;
  std::string user, auth, db, plugin;
  // A key that is sent twice keeps its last value.
  std::map<std::string, std::string> attrs;
};
// Walks the packet with one cursor, pos, which each field leaves at the start of the next; the
// fields must therefore be read in this order. It expects a complete response, since the lengths
// in it are taken as they stand.
Response ParseResponse(const std::string& p) {
  Response r;
  // The flags come low byte first. The uint8_t casts prevent a byte such as 0xff from being
  // sign-extended over the higher bits, and the top byte is widened before the shift because 0x80
  // << 24 does not fit an int.
  r.flags = uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
  size_t pos = 32;
  auto z = p.find('\0', pos);
  r.user = p.substr(pos, z - pos);
  pos = z + 1;
  // One length byte is enough for the hashes used here: 20 bytes for the native plugin, 32 for the
  // SHA-256 one.
  size_t len = uint8_t(p[pos]);
  r.auth = p.substr(pos + 1, len);
  pos += 1 + len;
  // The database name is in the packet just when this flag is set; reading it without the flag
  // would take the plugin name for the database.
  if (r.flags & clientConnectWithDB) {
    z = p.find('\0', pos);
    r.db = p.substr(pos, z - pos);
    pos = z + 1;
  }
  z = p.find('\0', pos);
  r.plugin = p.substr(pos, z - pos);
  pos = z + 1;
  // Reads one length byte and that many characters, then moves pos past both: "\x03app" gives
  // "app" and advances by 4. This form holds for strings of up to 250 bytes, beyond which the
  // protocol uses a longer length prefix.
  auto lenstr = [&] {
    size_t n = uint8_t(p[pos]);
    std::string v = p.substr(pos + 1, n);
    pos += 1 + n;
    return v;
  };
  // The packet may end after the plugin name, in which case attrs stays empty.
  if (pos < p.size()) {
    // The length byte counts the bytes after itself, so the end is computed before pos steps over
    // it: a length of 8 at offset 60 ends the attributes at 69.
    size_t end = pos + 1 + uint8_t(p[pos]);
    ++pos;
    while (pos < end) {
      // The key needs a statement of its own. In attrs[lenstr()] = lenstr() the right side is
      // evaluated first, which would swap keys and values.
      std::string k = lenstr();
      r.attrs[k] = lenstr();
    }
  }
  return r;
}

struct Client {
  explicit Client(const std::string& addr, const std::string& params = "", const std::string& net = "tcp") {
    std::string dsn = "u:" + kPassword + "@" + net + "(" + addr + ")/app";
    if (!params.empty()) dsn += "?" + params;
    auto cfg = ParseDSN(dsn);
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a bad DSN is
    // reported with EXPECT_TRUE.
    EXPECT_TRUE(cfg.ok()) << cfg.error().message();
    cfg->Logger = log.logger();
    conn = newConnector(*cfg);
  }
  base::Result<std::unique_ptr<mysqlConn>> Connect() { return conn->connect(sqldb::Context()); }
  // Connects and pings once, and returns the message of whichever step failed, or "ok". The
  // connection is gone when it returns, so a script meant to end in "ok" has to answer the ping as
  // well, which is why those end with ServeSimple.
  std::string Open() {
    auto c = Connect();
    if (!c.ok()) return c.error().message();
    base::Error e = (*c)->Ping(sqldb::Context());
    return e ? e.message() : "ok";
  }
  mysqltest::CapturedLog log;
  std::shared_ptr<mysql::connector> conn;
};

TEST(Auth, CachingSha2FastAndEmptyPassword) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    ASSERT_TRUE(c.Read(&p));
    Response r = ParseResponse(p);
    EXPECT_EQ(r.user, "u");
    EXPECT_EQ(r.db, "app");
    EXPECT_EQ(r.plugin, "caching_sha2_password");
    // The client must not offer this flag: the scripts end column lists and rows with EOF packets,
    // which the flag would do away with.
    EXPECT_EQ(r.flags & clientDeprecateEOF, 0u);
    EXPECT_EQ(r.auth, scrambleSHA256Password(kScramble, kPassword));
    EXPECT_EQ(r.attrs["_server_host"], "127.0.0.1");
    // Client and script run in the same process, so both see the same process id.
    EXPECT_EQ(r.attrs["_pid"], std::to_string(::getpid()));
    // An attribute splits at its first colon: "app:fwk:1" becomes the key "app" with the value
    // "fwk:1", while "nocolon" has no colon and is dropped.
    EXPECT_EQ(r.attrs["app"], "fwk:1");
    EXPECT_EQ(r.attrs.count("nocolon"), 0u);
    EXPECT_EQ(r.attrs.count("_client_name"), 1u);
    c.Write("\x01\x03");  // fast authentication succeeded
    // The fast-authentication notice does not finish the login; the client still waits for this
    // OK.
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client client(server.Addr(), "connectionAttributes=app:fwk:1,nocolon");
  EXPECT_EQ(client.Open(), "ok");

  FakeServer empty([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    ASSERT_TRUE(c.Read(&p));
    // Without a password there is nothing to hash, so the authentication field is empty and the
    // server can answer OK at once.
    EXPECT_EQ(ParseResponse(p).auth, "");
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  auto cfg = ParseDSN("u@tcp(" + empty.Addr() + ")/");
  auto conn = newConnector(*cfg)->connect(sqldb::Context());
  EXPECT_TRUE(conn.ok()) << conn.error().message();
}

TEST(Auth, CachingSha2FullOverTCPAsksForTheKey) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    ASSERT_TRUE(c.Read(&p));
    c.Write("\x01\x04");  // full authentication
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(p, "\x02");  // the request for the public key
    c.Write("\x01" + Key().pem);
    ASSERT_TRUE(c.Read(&p));
    // The password was masked with the handshake's scramble before encryption, so Unmask needs the
    // same scramble. Its terminating zero is part of the plaintext, which makes 7 bytes.
    EXPECT_EQ(Key().Unmask(p, kScramble), kPassword + std::string(1, '\0'));
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client client(server.Addr());
  EXPECT_EQ(client.Open(), "ok");

  // With a registered key, no request is made.
  ASSERT_FALSE(RegisterServerPubKey("fake", Key().pem));
  FakeServer known([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    ASSERT_TRUE(c.Read(&p));
    c.Write("\x01\x04");
    ASSERT_TRUE(c.Read(&p));
    // The first packet after the request for full authentication must already be the encrypted
    // password. A client that still asked for the key would send "\x02" here and fail the
    // comparison.
    EXPECT_EQ(Key().Unmask(p, kScramble), kPassword + std::string(1, '\0'));
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client withKey(known.Addr(), "serverPubKey=fake");
  EXPECT_EQ(withKey.Open(), "ok");

  // A reply that is not the key.
  FakeServer bad([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    c.Read(&p);
    c.Write("\x01\x04");
    c.Read(&p);
    c.Write("\x01not a key");
  });
  Client badKey(bad.Addr());
  // The message quotes the packet without its leading 0x01 marker byte.
  EXPECT_EQ(badKey.Open(), "no pem data found, data: not a key");
}

// Runs the script on a Unix listener made by hand, with ServerConn wrapping the accepted
// descriptor. The server asks for full authentication just as over TCP, but here the client
// answers with the plain password and requests no key.
TEST(Auth, CachingSha2FullOnUnixSocketSendsClearText) {
  // The process id keeps parallel runs apart. A leftover file of the same name is removed first,
  // because bind fails on an existing path.
  std::string path = "/tmp/fwk-fake-" + std::to_string(::getpid()) + ".sock";
  ::unlink(path.c_str());
  int ls = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // Copying one byte less than the array holds leaves the zero from a{} in place as the
  // terminator.
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  ASSERT_EQ(::bind(ls, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ::listen(ls, 1);
  // The socket is already listening, so the client may connect before this thread reaches accept;
  // the connection waits in the queue.
  std::thread t([&] {
    ServerConn c(::accept(ls, nullptr, nullptr));
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    c.Read(&p);
    c.Write("\x01\x04");
    c.Read(&p);
    EXPECT_EQ(p, kPassword + std::string(1, '\0'));
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client client(path, "", "unix");
  // Between starting the thread and joining it, use EXPECT and not ASSERT: an early return would
  // destroy a joinable std::thread, which terminates the program.
  EXPECT_EQ(client.Open(), "ok");
  client.conn.reset();
  // The script uses ls by reference, so it has to finish before the descriptor is closed.
  t.join();
  ::close(ls);
  ::unlink(path.c_str());
}

TEST(Auth, Sha256PasswordWithServerKey) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "sha256_password"));
    std::string p;
    ASSERT_TRUE(c.Read(&p));
    // With this plugin the request for the key is the handshake response itself, a single 1, so
    // the script sends the key straight away. In the caching_sha2_password exchange the request is
    // a later packet holding 2.
    EXPECT_EQ(ParseResponse(p).auth, "\x01");  // asks for the key
    c.Write("\x01" + Key().pem);
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(Key().Unmask(p, kScramble), kPassword + std::string(1, '\0'));
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client client(server.Addr());
  EXPECT_EQ(client.Open(), "ok");

  FakeServer garbage([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "sha256_password"));
    std::string p;
    c.Read(&p);
    c.Write("\x01garbage");
  });
  Client bad(garbage.Addr());
  // The text is compared exactly: it says "Pem" here, whereas the caching_sha2_password message
  // says "pem".
  EXPECT_EQ(bad.Open(), "no Pem data found, data: garbage");
}

TEST(Auth, SwitchesAndRefusals) {
  // It differs from kScramble in every byte, so a client that went on hashing with the first
  // scramble would be caught.
  const std::string newScramble = "ABCDEFGHIJKLMNOPQRST";
  FakeServer toNative([&](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "caching_sha2_password"));
    std::string p;
    ASSERT_TRUE(c.Read(&p));
    // An auth switch request is 0xfe, the plugin name, a zero, the new scramble and a closing
    // zero. That last zero is not part of the seed, as the expected hash below shows.
    c.Write("\xfe" "mysql_native_password" + std::string(1, '\0') + newScramble + std::string(1, '\0'));
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(p, scramblePassword(newScramble, kPassword));
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client native(toNative.Addr());
  EXPECT_EQ(native.Open(), "ok");

  struct Case {
    // The 0xfe stands in a string literal of its own because a hex escape swallows the hex digits
    // after it: in "\xfedialog" the d would become part of the escape.
    std::string request;  // the auth switch request
    // Empty in the cases below, so the two password refusals come from the default settings; the
    // scripts after the loop permit the same requests by parameter.
    std::string params;
    std::string want;
  } cases[] = {
      {"\xfe" "mysql_clear_password" + std::string(1, '\0'), "", ErrCleartextPassword.message()},
      {"\xfe", "", ErrOldPassword.message()},
      {"\xfe" "no_terminator", "", "malformed packet"},
      {"\xfe" "dialog" + std::string(1, '\0'), "", "this authentication plugin is not supported"},
  };
  for (const auto& c : cases) {
    FakeServer server([&](ServerConn& conn) {
      conn.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
      std::string p;
      conn.Read(&p);
      conn.Write(c.request);
      // Holds the connection open until the client sends something or leaves, so that its refusal
      // is not mixed up with a lost connection.
      conn.Read(&p);
    });
    Client client(server.Addr(), c.params);
    EXPECT_EQ(client.Open(), c.want);
  }

  // Clear text and old passwords when permitted.
  FakeServer clear([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    std::string p;
    c.Read(&p);
    c.Write("\xfe" "mysql_clear_password" + std::string(1, '\0'));
    c.Read(&p);
    EXPECT_EQ(p, kPassword + std::string(1, '\0'));
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client clearClient(clear.Addr(), "allowCleartextPasswords=true");
  EXPECT_EQ(clearClient.Open(), "ok");

  FakeServer old([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    std::string p;
    c.Read(&p);
    // A lone 0xfe, without a plugin name, is the request for the old password hash.
    c.Write("\xfe");
    c.Read(&p);
    // The old method uses just the first eight scramble bytes, "abcdefgh", and gives eight
    // characters; with the terminating zero that makes 9.
    EXPECT_EQ(p, scrambleOldPassword(kScramble.substr(0, 8), kPassword) + std::string(1, '\0'));
    EXPECT_EQ(p.size(), 9u);
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client oldClient(old.Addr(), "allowOldPasswords=true");
  EXPECT_EQ(oldClient.Open(), "ok");
}

TEST(Auth, HandshakePluginChoices) {
  // No plugin name: native. An unknown one: logged, then native.
  for (std::string plugin : {std::string(), std::string("auth_gssapi_client")}) {
    FakeServer server([&](ServerConn& c) {
      std::string h = ServerConn::Handshake(kScramble, plugin);
      // Keeps the eight scramble bytes, one filler byte and two flag bytes. The second part of the
      // scramble and the plugin name are lost, which is why the hash below is expected from
      // "abcdefgh" alone in this case.
      if (plugin.empty()) h = h.substr(0, h.find("abcdefgh") + 8 + 1 + 2);  // ends after the flags
      c.Write(h);
      std::string p;
      ASSERT_TRUE(c.Read(&p));
      Response r = ParseResponse(p);
      EXPECT_EQ(r.plugin, "mysql_native_password");
      EXPECT_EQ(r.auth, scramblePassword(plugin.empty() ? kScramble.substr(0, 8) : kScramble, kPassword));
      c.Write(ServerConn::OK());
      c.ServeSimple();
    });
    Client client(server.Addr());
    EXPECT_EQ(client.Open(), "ok");
    if (!plugin.empty()) {
      std::string log = client.log.Text();
      EXPECT_NE(log.find("unknown auth plugin:auth_gssapi_client"), std::string::npos) << log;
      EXPECT_NE(log.find("could not use requested auth plugin 'auth_gssapi_client': this authentication plugin is not supported"),
                std::string::npos) << log;
    }
  }
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    std::string p;
    c.Read(&p);
  });
  Client refused(server.Addr(), "allowNativePasswords=false");
  EXPECT_EQ(refused.Open(), "this user requires mysql native password authentication");

  // Protocol and TLS demands.
  FakeServer noTLS([](ServerConn& c) {
    // Takes just the TLS bit out of the offered flags, so the refusal can have no other cause.
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password", 0xf7ff & ~clientSSL));
    std::string p;
    c.Read(&p);
  });
  Client tls(noTLS.Addr(), "tls=skip-verify");
  EXPECT_EQ(tls.Open(), "TLS requested but server does not support TLS");
  // The first byte of a greeting is the protocol version, 9 here; the zeros merely give the packet
  // some length.
  FakeServer v9([](ServerConn& c) { c.Write("\x09" "4.0" + std::string(40, '\0')); });
  Client old(v9.Addr());
  EXPECT_EQ(old.Open(), "unsupported protocol version 9. Version 10 or higher is required");
  FakeServer no41([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password", 0xf7ff & ~clientProtocol41));
  });
  Client p41(no41.Addr());
  EXPECT_EQ(p41.Open(), "MySQL server does not support required protocol 41+");
}

TEST(Auth, PacketLimitAndSessionVariables) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string q;
    // Sequence numbers start again at 0 with each command. Without the reset, the script would
    // carry on the numbering of the previous exchange.
    c.ResetSeq();
    ASSERT_TRUE(c.Read(&q));
    EXPECT_EQ(q, "\x03SELECT @@max_allowed_packet");
    c.Write("\x01");
    c.Write(ServerConn::Column("@@max_allowed_packet", 8, 0x20 | 0x80, 63));
    c.Write(ServerConn::EOFPacket());
    // The server states 1025 and the client keeps 1024, one less, as both limits checked below
    // show.
    c.Write(ServerConn::LenStr("1025"));
    c.Write(ServerConn::EOFPacket());
    // The charsets are tried in the order of the DSN. The refusal of latin9 must not fail the
    // connection but lead to utf8mb4.
    for (const char* want : {"\x03SET NAMES latin9", "\x03SET NAMES utf8mb4"}) {
      c.ResetSeq();
      ASSERT_TRUE(c.Read(&q));
      EXPECT_EQ(q, want);
      c.Write(q.find("latin9") != std::string::npos ? ServerConn::Err(1115, "42000", "Unknown character set")
                                                     : ServerConn::OK());
    }
    c.ServeSimple();
  });
  // The value 0 makes the client ask the server for its limit, which is the first query in the
  // script.
  Client client(server.Addr(), "maxAllowedPacket=0&charset=latin9,utf8mb4");
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok()) << conn.error().message();
  EXPECT_EQ((*conn)->maxAllowedPacket, 1024);
  EXPECT_EQ((*conn)->maxWriteSize, 1024);
  // A statement longer than the limit never leaves the client.
  auto r = (*conn)->Exec(std::string(2000, ' '), {});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().message(), ErrPktTooLarge.message());
}

TEST(BadServer, WrongSequenceAndGarbage) {
  struct Case {
    std::string name;
    // The query has sequence number 0, so a correct answer starts at 1; "sequence ahead" sends 2
    // and "sequence behind" sends 0. Cases using WriteRaw spell out the header, three length
    // bytes, low byte first, and the sequence number: \x64\x00\x00\x01 promises 100 bytes, of
    // which 5 follow.
    std::function<void(ServerConn&)> answer;  // to "SELECT 1"
    std::string want;
  } cases[] = {
      {"sequence ahead", [](ServerConn& c) { c.Write("\x01", 2); }, ErrPktSyncMul.message()},
      {"sequence behind", [](ServerConn& c) { c.Write("\x01", 0); c.Write("\x01", 0); }, ErrPktSync.message()},
      {"closed mid-result", [](ServerConn& c) { c.Write("\x01"); c.Write(ServerConn::Column("v", 0xfd)); }, "invalid connection"},
      {"lying length", [](ServerConn& c) { c.WriteRaw(std::string("\x64\x00\x00\x01", 4) + "short"); }, "invalid connection"},
      {"empty packet", [](ServerConn& c) { c.WriteRaw(std::string("\x00\x00\x00\x01", 4)); }, "invalid connection"},
      {"garbage column", [](ServerConn& c) { c.Write("\x01"); c.Write("\x03" "ab"); }, "malformed packet"},
      {"column count mismatch", [](ServerConn& c) { c.Write("\x02"); c.Write(ServerConn::Column("v", 0xfd)); c.Write(ServerConn::EOFPacket()); }, "column count mismatch n:2 len:1"},
      {"row shorter than columns", [](ServerConn& c) {
         c.Write("\x02"); c.Write(ServerConn::Column("a", 0xfd)); c.Write(ServerConn::Column("b", 0xfd));
         // Two columns are announced but the row holds one value, so reading the second runs into
         // the end of the packet.
         c.Write(ServerConn::EOFPacket()); c.Write(ServerConn::LenStr("x")); }, "malformed packet"},
      {"value past the end", [](ServerConn& c) {
         c.Write("\x01"); c.Write(ServerConn::Column("a", 0xfd)); c.Write(ServerConn::EOFPacket());
         // The length byte promises 9 characters and 3 follow. The literal is split because a, b
         // and c are hex digits and would extend the escape.
         c.Write("\x09" "abc"); }, "malformed packet"},
      {"bad integer", [](ServerConn& c) {
         c.Write("\x01"); c.Write(ServerConn::Column("a", 3)); c.Write(ServerConn::EOFPacket());
         // Column type 3 is an integer sent as text, so the value goes through number parsing,
         // which stops at the x.
         c.Write(ServerConn::LenStr("12x")); }, "strconv.ParseInt: parsing \"12x\": invalid syntax"},
      {"ERR mid-rows", [](ServerConn& c) {
         c.Write("\x01"); c.Write(ServerConn::Column("a", 3)); c.Write(ServerConn::EOFPacket());
         // An ERR packet in place of a row ends the result, and the server's own error has to
         // reach the caller.
         c.Write(ServerConn::Err(1317, "70100", "Query execution was interrupted")); },
       "Error 1317 (70100): Query execution was interrupted"},
      {"short ERR", [](ServerConn& c) { c.Write("\xff\x01"); }, "malformed packet"},
      {"huge column count", [](ServerConn& c) { c.Write("\xfe\xff\xff\xff\xff\xff\xff\xff\xff"); }, "malformed packet"},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    FakeServer server([&](ServerConn& c) {
      c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
      c.AcceptAnyAuth();
      std::string q;
      c.ResetSeq();
      if (!c.Read(&q)) return;
      tc.answer(c);
    });
    Client client(server.Addr(), "readTimeout=2s");
    auto start = std::chrono::steady_clock::now();
    auto conn = client.Connect();
    ASSERT_TRUE(conn.ok()) << conn.error().message();
    auto rows = (*conn)->Query(sqldb::Context(), "SELECT 1", {});
    // Depending on the case, the fault shows up in Query, in Next or in Close; err collects the
    // first one, and a case that wrongly succeeds ends with an empty message.
    base::Error err = rows.ok() ? base::Error() : rows.error();
    if (rows.ok()) {
      std::vector<sqldb::Value> dest((*rows)->Columns().size());
      while (!(err = (*rows)->Next(dest))) {
      }
      // ErrEOF is the normal end of the rows, so it is replaced by the outcome of Close.
      if (err.Is(sqldb::ErrEOF)) err = (*rows)->Close();
      rows->reset();
    }
    EXPECT_EQ(err.message(), tc.want);
    // The limit lies below the 2 s read timeout, so passing shows that the fault was recognised
    // from the bytes or the closed connection and not by waiting.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  }
}

TEST(BadServer, SilentServerHitsTheReadTimeout) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string q;
    c.ResetSeq();
    c.Read(&q);
    // The header promises 16 bytes and 4 follow, so the client is left waiting in the middle of a
    // packet.
    c.WriteRaw(std::string("\x10\x00\x00\x01", 4) + "part");  // then nothing
    c.Read(&q);  // waits for the client to go away
  });
  Client client(server.Addr(), "readTimeout=200ms");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(client.Open(), "invalid connection");  // the ping
  auto elapsed = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the timeout ended the wait, not a connection closed early. The
  // caller sees the general "invalid connection"; the cause appears in the log.
  EXPECT_GE(elapsed, std::chrono::milliseconds(200));
  EXPECT_LT(elapsed, std::chrono::seconds(2));
  EXPECT_NE(client.log.Text().find("i/o timeout"), std::string::npos);
}

// A lost connection is logged in words, without the driver's own source
// positions.
TEST(BadServer, ResetConnectionIsLoggedInWords) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string q;
    c.ResetSeq();
    c.Read(&q);
    // Makes the close a reset instead of an orderly end, so the client's pending read fails with
    // the error expected in the log.
    c.ResetOnClose();
  });
  Client client(server.Addr());
  EXPECT_EQ(client.Open(), "invalid connection");
  const std::string log = client.log.Text();
  EXPECT_NE(log.find("lost the connection to the database server: read: connection reset by peer"), std::string::npos)
      << log;
  EXPECT_EQ(log.find(".cc:"), std::string::npos) << log;
}

// Without a timeout in the DSN, connecting gives up after the default and
// says which address did not answer: a listener whose queue is full drops
// the connection attempt as an unreachable host does, and a server that
// accepts but never greets.
TEST(BadServer, ConnectingGivesUpAfterTheDefaultTimeout) {
  int full = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // The port was left at 0 in a, so the system picked a free one at bind; getsockname then writes
  // it back into a for the address string.
  ASSERT_EQ(::listen(full, 0), 0);
  socklen_t len = sizeof a;
  ::getsockname(full, reinterpret_cast<sockaddr*>(&a), &len);
  const std::string fullAddr = "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
  // Linux still queues one connection at a backlog of 0, so two attempts that nobody accepts leave
  // the queue full. The sockets are non-blocking because the second attempt would otherwise hold
  // up the test itself.
  std::vector<int> queued;
  for (int i = 0; i < 2; ++i) {
    queued.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    ::connect(queued.back(), reinterpret_cast<sockaddr*>(&a), sizeof a);
  }

  FakeServer silent([](ServerConn& c) {
    std::string q;
    // Stops after one successful read or two failed ones, and writes nothing, so the client never
    // gets a greeting.
    for (int i = 0; i < 2 && !c.Read(&q);) ++i;  // until the client goes away
  });
  const std::pair<std::string, std::string> cases[] = {
      {fullAddr, "dial tcp " + fullAddr + ": i/o timeout"},
      {silent.Addr(), "tcp " + silent.Addr() + ": no greeting from a database server within 5s"},
  };
  for (const auto& [addr, want] : cases) {
    Client client(addr);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client.Open(), want);
    auto elapsed = std::chrono::steady_clock::now() - start;
    // The default is 5 s, as the second message says, and the window around it runs from 4.9 to 7
    // s. Each case waits it out in full, so the test takes about ten seconds.
    EXPECT_GE(elapsed, std::chrono::milliseconds(4900)) << addr;
    EXPECT_LT(elapsed, std::chrono::milliseconds(7000)) << addr;
  }
  for (int fd : queued) ::close(fd);
  ::close(full);
}

TEST(BadServer, ReadOnlyErrorRetriesOnAnotherConnection) {
  // Atomic because scripts for two connections may overlap; declared before the server so that it
  // outlives the scripts that use it.
  std::atomic<int> conns{0};
  FakeServer server([&](ServerConn& c) {
    int n = ++conns;
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string q;
    c.ResetSeq();
    if (!c.Read(&q)) return;
    // The first connection answers the statement with the read-only error and ends. The access
    // layer is expected to run the same statement again on a new connection, where n is 2 and the
    // update succeeds.
    if (n == 1) {
      c.Write(ServerConn::Err(1290, "HY000", "The MySQL server is running with the --read-only option"));
      return;
    }
    c.Write(ServerConn::OK(1));
    c.ServeSimple();
  });
  auto db = sqldb::Open("mysql", "u:p@tcp(" + server.Addr() + ")/?rejectReadOnly=true");
  ASSERT_TRUE(db.ok());
  auto r = (*db)->Exec("UPDATE t SET a = 1");
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(*r->RowsAffected(), 1);
  EXPECT_EQ(conns.load(), 2);

  // Without rejectReadOnly the same error number is passed to the caller and nothing is retried.
  FakeServer plain([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string q;
    c.ResetSeq();
    c.Read(&q);
    c.Write(ServerConn::Err(1290, "HY000", "read-only"));
    c.ServeSimple();
  });
  auto db2 = sqldb::Open("mysql", "u:p@tcp(" + plain.Addr() + ")/");
  auto r2 = (*db2)->Exec("UPDATE t SET a = 1");
  ASSERT_FALSE(r2.ok());
  EXPECT_EQ(r2.error().message(), "Error 1290 (HY000): read-only");
  auto me = AsMySQLError(r2.error());
  ASSERT_TRUE(me);
  EXPECT_EQ(me->Number, 1290);
  // The state is five characters without a terminator, so the length has to be given.
  EXPECT_EQ(std::string(me->SQLState.data(), 5), "HY000");
  EXPECT_TRUE(r2.error().Is(ErrorNumber(1290)));
}

TEST(Statements, LongDataAndArguments) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string p;
    c.ResetSeq();
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(p, "\x16" "INSERT INTO t VALUES (?, ?)");
    // The answer to prepare: status 0, statement id 9, no result columns, two parameters, a filler
    // byte and the warning count. The later commands must carry the 9, and two parameter
    // definitions have to follow.
    c.Write(std::string("\x00", 1) + ServerConn::Int(9, 4) + ServerConn::Int(0, 2) + ServerConn::Int(2, 2) +
            std::string(1, '\0') + ServerConn::Int(0, 2));
    c.Write(ServerConn::Column("?", 0xfd));
    c.Write(ServerConn::Column("?", 0xfd));
    c.Write(ServerConn::EOFPacket());
    // Long data first, as a command of its own.
    c.ResetSeq();
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(c.last_seq(), 0);
    // Command 0x18 names statement 9 and parameter 1, the second one counting from 0. The server
    // sends no answer to it, so the script goes straight on to the next command.
    EXPECT_EQ(p.substr(0, 7), "\x18" + ServerConn::Int(9, 4) + ServerConn::Int(1, 2));
    EXPECT_EQ(p.substr(7), std::string(512 * 1024 / 3, 'L'));
    c.ResetSeq();
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(c.last_seq(), 0);
    // execute: id, flags, iterations, null bitmap, bound flag, types, values
    EXPECT_EQ(p.substr(0, 10), "\x17" + ServerConn::Int(9, 4) + std::string(1, '\0') + ServerConn::Int(1, 4));
    // A null bitmap of one byte, with no bit set for the two parameters, then a 1 saying that the
    // types follow. Both types are strings, 0xfe with a zero flag byte.
    EXPECT_EQ(p.substr(10, 2), std::string("\x00\x01", 2));
    EXPECT_EQ(p.substr(12, 4), std::string("\xfe\x00\xfe\x00", 4));
    // Just the first argument travels here, a zero time written as a date; the second went ahead
    // as long data and adds nothing to this packet.
    EXPECT_EQ(p.substr(16), ServerConn::LenStr("0000-00-00"));
    c.Write(ServerConn::OK(1, 5));
    c.ResetSeq();
    ASSERT_TRUE(c.Read(&p));
    EXPECT_EQ(p, "\x19" + ServerConn::Int(9, 4));  // close, no answer
    c.ServeSimple();
  });
  Client client(server.Addr(), "maxAllowedPacket=524288");
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok()) << conn.error().message();
  auto st = (*conn)->prepare("INSERT INTO t VALUES (?, ?)");
  ASSERT_TRUE(st.ok()) << st.error().message();
  EXPECT_EQ((*st)->NumInput(), 2);
  std::vector<sqldb::Value> one = {sqldb::Value(1)};
  // The count has to be checked before anything is sent: the script's next read expects the long
  // data and would trip over any other command.
  EXPECT_EQ((*st)->Exec(one).error().message(), "argument count mismatch (got: 1; has: 2)");
  // The second argument is a third of the allowed packet size, 524288 / 3 = 174762 bytes by
  // integer division, and is expected to go as long data.
  std::vector<sqldb::Value> two = {sqldb::Time(), std::string(512 * 1024 / 3, 'L')};
  auto r = (*st)->Exec(two);
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(*(*r)->LastInsertId(), 5);
  ASSERT_FALSE((*st)->Close());
  // Closing the statement gets no reply, so a working ping shows that the connection is still in
  // step with the server.
  EXPECT_EQ((*conn)->Ping(sqldb::Context()).message(), "");
}

// A statement keeps the columns of its last execution and reuses them while
// the server sends the same definitions; changed definitions (a table
// altered between executions) are decoded again, and rows of an earlier
// execution keep theirs.
TEST(Statements, ColumnDefinitionsFollowEachExecution) {
  using C = ServerConn;
  const std::string a = C::Column("a", 3), b = C::Column("b", 0xfd), c = C::Column("c", 5);
  // The second execution repeats the first; the third changes a type at the same column count, the
  // fourth adds a column and the fifth drops two. Comparing the count alone would miss the third.
  const std::vector<std::vector<std::string>> executions = {
      {a, b}, {a, b}, {a, c}, {a, c, b}, {b}};
  FakeServer server([&](ServerConn& conn) {
    conn.Write(C::Handshake(kScramble, "mysql_native_password"));
    conn.AcceptAnyAuth();
    std::string p;
    conn.ResetSeq();
    ASSERT_TRUE(conn.Read(&p));
    conn.Write(std::string("\x00", 1) + C::Int(7, 4) + C::Int(2, 2) + C::Int(0, 2) + std::string(1, '\0') +
               C::Int(0, 2));
    conn.Write(a);
    conn.Write(b);
    conn.Write(C::EOFPacket());
    int n = 0;
    for (const auto& cols : executions) {
      conn.ResetSeq();
      ASSERT_TRUE(conn.Read(&p));
      ASSERT_EQ(p[0], '\x17');
      conn.Write(std::string(1, char(cols.size())));
      for (const auto& col : cols) conn.Write(col);
      conn.Write(C::EOFPacket());
      // The binary NULL bitmap starts at bit 2, so one byte covers up to six columns, enough for
      // the three sent at most.
      std::string row(2, '\0');  // header and NULL bitmap
      for (const auto& col : cols) {
        if (col == a) row += C::Int(++n, 4);
        if (col == b) row += C::LenStr("text");
        if (col == c) row += std::string("\x00\x00\x00\x00\x00\x00\xf8\x3f", 8);  // 1.5
      }
      conn.Write(row);
      conn.Write(C::EOFPacket());
    }
    conn.ServeSimple();
  });
  Client client(server.Addr());
  auto mc = client.Connect();
  ASSERT_TRUE(mc.ok()) << mc.error().message();
  auto st = (*mc)->prepare("SELECT * FROM t");
  ASSERT_TRUE(st.ok()) << st.error().message();
  // The rows of all executions are kept until the last one has run, so that a later execution
  // overwriting the columns of an earlier one would show in the checks below.
  std::vector<std::unique_ptr<sqldb::driver::Rows>> kept;
  for (size_t i = 0; i < executions.size(); ++i) {
    auto rows = (*st)->Query(ArgList());
    ASSERT_TRUE(rows.ok()) << rows.error().message();
    std::vector<sqldb::Value> dest((*rows)->Columns().size());
    ASSERT_FALSE((*rows)->Next(dest)) << i;
    // Each result is read to its end before the next execution, because the connection carries one
    // result at a time.
    EXPECT_TRUE((*rows)->Next(dest).Is(sqldb::ErrEOF));
    kept.push_back(std::move(*rows));
  }
  auto shape = [](sqldb::driver::Rows& r) {
    std::string s;
    for (size_t i = 0; i < r.Columns().size(); ++i) s += r.Columns()[i] + ":" + r.ColumnTypeDatabaseTypeName(i) + " ";
    return s;
  };
  EXPECT_EQ(shape(*kept[0]), "a:INT b:VARCHAR ");
  EXPECT_EQ(shape(*kept[1]), "a:INT b:VARCHAR ");
  EXPECT_EQ(shape(*kept[2]), "a:INT c:DOUBLE ");
  EXPECT_EQ(shape(*kept[3]), "a:INT c:DOUBLE b:VARCHAR ");
  EXPECT_EQ(shape(*kept[4]), "b:VARCHAR ");
  for (auto& r : kept) ASSERT_FALSE(r->Close());
  ASSERT_FALSE((*st)->Close());
}

TEST(Lifecycle, CloseTwiceAndClosedConnections) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    c.ServeSimple();
  });
  Client client(server.Addr());
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok());
  mysqlConn& mc = **conn;
  EXPECT_FALSE(mc.Close());
  EXPECT_FALSE(mc.Close());  // nothing sent, no error
  EXPECT_FALSE(mc.IsValid());
  EXPECT_TRUE(mc.Ping(sqldb::Context()).Is(sqldb::ErrBadConn));
  EXPECT_TRUE(mc.Exec("SELECT 1", {}).error().Is(sqldb::ErrBadConn));
  EXPECT_TRUE(mc.ResetSession(sqldb::Context()).Is(sqldb::ErrBadConn));
  mysqlTx done(&mc);
  // The error of a transaction on a closed connection is checked by its text, whereas the calls
  // above are matched against ErrBadConn.
  EXPECT_EQ(done.Commit().message(), "invalid connection");
}

TEST(Lifecycle, CancelWhileWaiting) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string q;
    c.ResetSeq();
    c.Read(&q);
    c.Read(&q);  // never answers; waits for the client to go away
  });
  Client client(server.Addr());
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok());
  auto [ctx, cancel] = sqldb::Context::WithCancel(sqldb::Context());
  // The delay gives Query time to be waiting for its answer. The init capture is needed because
  // C++17 does not allow a structured binding to be captured by name.
  std::thread t([c = cancel] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    c();
  });
  auto rows = (*conn)->Query(ctx, "SELECT SLEEP(10)", {});
  // Join before the first ASSERT, since returning with a joinable thread would terminate the
  // program.
  t.join();
  ASSERT_FALSE(rows.ok());
  EXPECT_TRUE(rows.error().Is(sqldb::ErrCanceled)) << rows.error().message();
  // The answer to the cancelled query could still arrive and be taken for that of a later one, so
  // the connection must not be used again.
  EXPECT_FALSE((*conn)->IsValid());
  // A context that is already done stops the next operation before it starts.
  auto again = (*conn)->Query(ctx, "SELECT 1", {});
  // The connection is no longer valid either, yet the error is ErrCanceled: the context is looked
  // at first.
  EXPECT_TRUE(again.error().Is(sqldb::ErrCanceled));
}

TEST(Interpolation, TextForms) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    c.ServeSimple();
  });
  Client client(server.Addr(), "interpolateParams=true");
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok());
  mysqlConn& mc = **conn;
  // Returns the finished query, or the error with a prefix, so both outcomes can be compared as
  // text. It works on mc itself, so the status change further down affects later calls.
  auto q = [&](std::string_view query, std::vector<sqldb::Value> args) {
    auto r = mc.interpolateParams(query, args);
    return r.ok() ? *r : "error: " + r.error().message();
  };
  EXPECT_EQ(q("SELECT ?", {std::string("it's")}), "SELECT 'it\\'s'");
  // The zero byte becomes a backslash and the digit 0, while byte 1 passes unchanged. The input
  // needs its explicit length because it begins with a zero.
  EXPECT_EQ(q("SELECT ?", {sqldb::Bytes{std::string("\0\1", 2)}}), std::string("SELECT _binary'\\0\1'"));
  EXPECT_EQ(q("SELECT ?", {std::string("a?b")}), "SELECT 'a?b'");
  // Placeholders are found without regard to quotes, so a question mark inside a literal is
  // replaced as well.
  EXPECT_EQ(q("SELECT '?'", {int64_t{5}}), "SELECT '5'");
  EXPECT_EQ(q("SELECT ?, ?, ?, ?", {sqldb::Null{}, true, 1e6, uint64_t{18446744073709551615u}}),
            "SELECT NULL, 1, 1e+06, 18446744073709551615");
  EXPECT_EQ(q("SELECT ?", {sqldb::Time()}), "SELECT '0000-00-00'");
  EXPECT_EQ(q("SELECT ?", {sqldb::RawJSON{"{\"a\":1}"}}), "SELECT '{\\\"a\\\":1}'");
  // Two placeholders with one argument are not interpolated; the call gives ErrSkip.
  EXPECT_EQ(q("SELECT ?, ?", {int64_t{1}}), "error: " + sqldb::ErrSkip.message());
  // In this mode a backslash is an ordinary character to the server, so a quote has to be doubled
  // instead of escaped.
  mc.status |= statusNoBackslashEscapes;
  EXPECT_EQ(q("SELECT ?", {std::string("it's")}), "SELECT 'it''s'");
  // Without interpolation, arguments send the access layer to Prepare.
  Client plain(server.Addr());
  auto pc = plain.Connect();
  ASSERT_TRUE(pc.ok());
  EXPECT_TRUE((*pc)->Exec("SELECT ?", {sqldb::Value(int64_t{1})}).error().Is(sqldb::ErrSkip));
}

}  // namespace
}  // namespace mysql

namespace mysql {
namespace {

TEST(Packets, MaximalPayloadEndsWithAnEmptyPart) {
  // The 99 is a value the script cannot receive here, so a final 0 proves that the empty packet
  // was really read.
  std::atomic<size_t> first{0}, second{99};
  FakeServer server([&](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string p;
    c.ResetSeq();
    ASSERT_TRUE(c.Read(&p));
    first = p.size();
    // A packet of the maximal size tells the receiver that more follows, so a payload of exactly
    // that size must be closed by an empty packet.
    ASSERT_TRUE(c.Read(&p));
    second = p.size();
    c.Write(ServerConn::OK());
    c.ServeSimple();
  });
  Client client(server.Addr());
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok());
  // The text around the filler takes 9 characters, 8 for SELECT, space and quote and 1 for the
  // closing quote, and the command byte adds 1. The payload is thus exactly 16777215 bytes.
  std::string query = "SELECT '" + std::string(16777215 - 1 - 9, 'q') + "'";
  ASSERT_EQ(query.size() + 1, 16777215u);
  auto r = (*conn)->Exec(query, {});
  ASSERT_TRUE(r.ok()) << r.error().message();
  EXPECT_EQ(first.load(), 16777215u);
  EXPECT_EQ(second.load(), 0u);
}

// Each statement of a multi-statement exec adds one entry to the result.
TEST(Statements, ResultHasOneEntryPerStatement) {
  FakeServer server([](ServerConn& c) {
    c.Write(ServerConn::Handshake(kScramble, "mysql_native_password"));
    c.AcceptAnyAuth();
    std::string p;
    for (int statements : {1, 3}) {
      c.ResetSeq();
      ASSERT_TRUE(c.Read(&p));
      for (int i = 1; i <= statements; ++i) {
        // Status 0x0a is 0x02 plus the 0x08 bit announcing another result; the last statement
        // sends 0x02 alone, which ends the reading. Three statements report 10, 20 and 30 rows
        // with ids 50, 100 and 150.
        c.Write(ServerConn::OK(10 * i, 50 * i, i < statements ? 0x0a : 0x02));
      }
    }
    c.ServeSimple();
  });
  Client client(server.Addr(), "multiStatements=true");
  auto conn = client.Connect();
  ASSERT_TRUE(conn.ok()) << conn.error().message();
  auto one = (*conn)->Exec("UPDATE t SET a = 1", {});
  ASSERT_TRUE(one.ok()) << one.error().message();
  EXPECT_EQ((*one)->AllRowsAffected(), (std::vector<int64_t>{10}));
  EXPECT_EQ(*(*one)->LastInsertId(), 50);
  auto three = (*conn)->Exec("a; b; c", {});
  ASSERT_TRUE(three.ok()) << three.error().message();
  EXPECT_EQ((*three)->AllRowsAffected(), (std::vector<int64_t>{10, 20, 30}));
  EXPECT_EQ((*three)->AllLastInsertIds(), (std::vector<int64_t>{50, 100, 150}));
  // The single-value call gives the last statement's count, 30, and not the sum of 60.
  EXPECT_EQ(*(*three)->RowsAffected(), 30);
  EXPECT_EQ(*(*one)->RowsAffected(), 10);  // unchanged by the later statement
}

// A connection's buffer is made, then moved into place: the moved buffer
// must lend its own array, not the one of the object it came from.
TEST(Packets, MovedBufferLendsItsOwnArray) {
  buffer b;
  // Covers move assignment; the construction of c below covers the move constructor.
  b = buffer(nullptr);
  size_t size = 0;
  char* data = b.takeCompleteBuffer(&size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, kDefaultBufSize);
  buffer c(std::move(b));
  // The same address as before shows that the array itself was handed over and not copied.
  EXPECT_EQ(c.takeCompleteBuffer(&size), data);
  EXPECT_EQ(size, kDefaultBufSize);
}

}  // namespace
}  // namespace mysql
