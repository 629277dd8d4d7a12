// A scripted MySQL-protocol server on loopback: each accepted connection
// runs the test's script, which reads and writes packets by hand.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace mysqltest {

// Plays the server side of the MySQL protocol over real loopback sockets, so a test decides byte
// by byte what a client sees. An accept thread gives each connection its own worker thread, which
// wraps the socket and hands it to the test's script. The script builds payloads with the static
// helpers; sending adds the header and counts sequence numbers, while reading takes the peer's
// number over, so replies continue its count. Destruction joins the workers, so scripts must end
// by themselves.
class ServerConn {
 public:
  // Takes ownership of the descriptor. The 5 s limit holds for each recv, so a script waiting for
  // a silent client gets false from Read instead of blocking for good.
  explicit ServerConn(int fd) : fd_(fd) {
    timeval tv{5, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }
  ~ServerConn() { ::close(fd_); }

  bool WriteRaw(const std::string& bytes) {
    size_t off = 0;
    while (off < bytes.size()) {
      // send may take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a vanished client
      // into a failed return instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(fd_, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;
      off += static_cast<size_t>(n);
    }
    return true;
  }
  // Sends a packet with the next sequence number (or `seq` when given).
  bool Write(const std::string& payload, int seq = -1) {
    if (seq >= 0) seq_ = static_cast<uint8_t>(seq);
    std::string h(4, '\0');
    // The length is 3 bytes, low byte first: 300 gives 2c 01 00. Payloads must stay below 16 MiB,
    // as nothing is split here.
    h[0] = char(payload.size()), h[1] = char(payload.size() >> 8), h[2] = char(payload.size() >> 16);
    h[3] = char(seq_++);
    return WriteRaw(h + payload);
  }
  // Reads one packet; false on end of stream or time-out.
  bool Read(std::string* payload) {
    std::string h;
    if (!ReadN(4, &h)) return false;
    size_t len = uint8_t(h[0]) | uint8_t(h[1]) << 8 | uint8_t(h[2]) << 16;
    seq_ = static_cast<uint8_t>(uint8_t(h[3]) + 1);
    last_seq_ = uint8_t(h[3]);
    return ReadN(len, payload);
  }
  uint8_t last_seq() const { return last_seq_; }
  void ResetSeq() { seq_ = 0; }
  // Makes the close that follows a reset (RST) rather than an orderly end.
  void ResetOnClose() {
    linger l{1, 0};
    setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  }

  static std::string Int(uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char(v >> (8 * i));
    return s;
  }
  static std::string LenStr(const std::string& s) {
    std::string out;
    // First bytes from 251 up are markers, so longer strings get 0xfc and 2 length bytes (300
    // becomes fc 2c 01) or 0xfd and 3.
    if (s.size() < 251) out += char(s.size());
    else if (s.size() < 65536) out += "\xfc" + Int(s.size(), 2);
    else out += "\xfd" + Int(s.size(), 3);
    return out + s;
  }
  // Protocol::HandshakeV10 with a 20-byte scramble.
  static std::string Handshake(const std::string& scramble, const std::string& plugin,
                               uint32_t caps = 0xf7ff | (1u << 19) | (1u << 20) | (1u << 21)) {
    // The literal is split after \x0a because the 5 would be read as another hex digit. The
    // scramble must have 20 bytes: 8 go here, 12 after the filler.
    std::string p = "\x0a" "5.7.99-fake" + std::string(1, '\0') + Int(7, 4) + scramble.substr(0, 8) +
                    std::string(1, '\0') + Int(caps & 0xffff, 2);
    p += char(45) + Int(2, 2) + Int(caps >> 16, 2) + char(21) + std::string(10, '\0');
    p += scramble.substr(8, 12) + std::string(1, '\0') + plugin + std::string(1, '\0');
    return p;
  }
  static std::string OK(uint64_t affected = 0, uint64_t insertId = 0, uint16_t status = 2) {
    // Both counts are written as a single byte, so they must stay below 251.
    return std::string(1, '\0') + char(affected) + char(insertId) + Int(status, 2) + Int(0, 2);
  }
  static std::string Err(uint16_t code, const std::string& state, const std::string& msg) {
    return "\xff" + Int(code, 2) + "#" + state + msg;
  }
  static std::string EOFPacket(uint16_t status = 2) { return "\xfe" + Int(0, 2) + Int(status, 2); }
  static std::string Column(const std::string& name, uint8_t type, uint16_t flags = 0, uint8_t charset = 33) {
    return LenStr("def") + LenStr("db") + LenStr("t") + LenStr("t") + LenStr(name) + LenStr(name) +
           "\x0c" + Int(charset, 2) + Int(255, 4) + char(type) + Int(flags, 2) + char(0) + Int(0, 2);
  }
  // Answers the handshake response with OK after checking nothing.
  bool AcceptAnyAuth() {
    std::string resp;
    return Read(&resp) && Write(OK());
  }
  // Serves COM_PING and COM_QUIT, and answers every COM_QUERY with the
  // single text value `value` until the client goes away.
  void ServeSimple(const std::string& value = "1") {
    std::string cmd;
    while (ResetSeq(), Read(&cmd)) {
      if (cmd.empty()) return;
      if (cmd[0] == 0x01) return;
      if (cmd[0] == 0x0e) { Write(OK()); continue; }
      if (cmd[0] == 0x03) {
        Write("\x01");
        Write(Column("v", 0xfd));
        Write(EOFPacket());
        Write(LenStr(value));
        Write(EOFPacket());
        continue;
      }
      Write(Err(1047, "08S01", "Unknown command"));
    }
  }

 private:
  bool ReadN(size_t n, std::string* out) {
    out->assign(n, '\0');
    size_t off = 0;
    while (off < n) {
      ssize_t r = ::recv(fd_, out->data() + off, n - off, 0);
      if (r <= 0) return false;
      off += static_cast<size_t>(r);
    }
    return true;
  }
  int fd_;
  uint8_t seq_ = 0;
  uint8_t last_seq_ = 0;
};

class FakeServer {
 public:
  using Script = std::function<void(ServerConn&)>;
  explicit FakeServer(Script script) : script_(std::move(script)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listen_, 16);
    // Bound with port 0, the socket got a free port from the kernel, which is read back here for
    // Addr.
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      for (;;) {
        int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0 || stop_) {
          if (fd >= 0) ::close(fd);
          return;
        }
        ++accepted_;
        workers_.emplace_back([this, fd] {
          ServerConn c(fd);
          // Several connections may run the same function object at once, so state it captures
          // needs its own synchronisation.
          script_(c);
        });
      }
    });
  }
  ~FakeServer() {
    // The flag is set before shutdown wakes the blocked accept. The accept thread must be joined
    // before the loop, since it is the one that appends to workers_.
    stop_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    ::close(listen_);
    thread_.join();
    for (auto& w : workers_) w.join();
  }
  std::string Addr() const { return "127.0.0.1:" + std::to_string(port_); }
  int accepted() const { return accepted_; }

 private:
  Script script_;
  int listen_;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
  std::vector<std::thread> workers_;
};

}  // namespace mysqltest
