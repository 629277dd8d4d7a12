// The listener in the shape of Beast's server examples: it accepts and
// hands each socket to a session (session.h) that owns its buffer, parser,
// request, response and timer for the whole connection.
#include "web/server.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include "base/log.h"
#include "base/printable.h"
#include "web/application.h"
#include "web/session.h"

namespace web {

const base::Error ErrServerClosed("http: Server closed");

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using error_code = boost::system::error_code;
using tcp = asio::ip::tcp;
using unix_socket = asio::local::stream_protocol;
using Clock = SessionClock;

// What serve() shares with Shutdown() and the io threads. The io_context comes first so that it is
// destroyed last, after `stop` has let go of the listener, whose acceptor and timer use it.
struct ServerState {
  explicit ServerState(int threads) : io(threads) {}
  asio::io_context io;
  std::function<void()> stop;  // closes the acceptor; runs on the io threads
  std::atomic<bool> stopping{false};
};

// May be called from another thread, before or during serving, and does not wait for the end. The
// flag and the state are handled under one lock, as in serve(): either serve() finds the flag and
// gives up, or this call finds the state and stops it.
void Server::Shutdown() {
  std::shared_ptr<ServerState> s;
  {
    std::lock_guard<std::mutex> lock(mu);
    shutdownRequested = true;
    s = state;
  }
  if (!s) return;
  s->stopping = true;
  // Posted so that the acceptor is closed from an io thread. If the threads have not started yet,
  // the work waits in the queue until they do. The captured pointer keeps the state alive until
  // then.
  asio::post(s->io, [s] {
    if (s->stop) s->stop();
    s->io.stop();
  });
}

namespace {

template <typename Ex>
std::string peerName(const asio::basic_stream_socket<tcp, Ex>& s) {
  error_code ec;
  tcp::endpoint ep = s.remote_endpoint(ec);
  if (ec) return "";
  if (ep.address().is_v6()) return fmt::format("[{}]:{}", ep.address().to_string(), ep.port());
  return fmt::format("{}:{}", ep.address().to_string(), ep.port());
}
template <typename Ex>
std::string peerName(const asio::basic_stream_socket<unix_socket, Ex>&) { return "@"; }

// Accepts connections and starts a session for each. Failures to accept
// (out of descriptors, say) are retried after a growing pause.
template <typename Protocol, typename Executor>
class Listener : public std::enable_shared_from_this<Listener<Protocol, Executor>> {
 public:
  // Keeps references to the application and the limits and a bare pointer to the TLS context, so
  // all three must outlive the listener. serve() holds the limits and the context in its own frame
  // until the threads have been joined.
  Listener(asio::io_context& io, typename Protocol::acceptor acceptor, Application& app,
           const SessionLimits& limits, ssl::context* tls)
      : io_(io), acceptor_(std::move(acceptor)), retry_(io), app_(app), limits_(limits), tls_(tls) {}

  void run() { accept(); }
  // Ends both ways the listener can go on: closing the acceptor aborts a pending accept, and
  // cancelling the timer ends a pause between retries.
  void stop() {
    error_code ignored;
    acceptor_.close(ignored);
    retry_.cancel();
  }

 private:
  // One accept is pending at a time; onAccept() asks for the next. The handler's shared pointer
  // keeps the listener alive in between. The executor given here becomes that of the new socket,
  // and so of its session.
  void accept() {
    acceptor_.async_accept(sessionExecutor(),
                           [self = this->shared_from_this()](error_code ec, Socket socket) {
                             self->onAccept(ec, std::move(socket));
                           });
  }

  using Socket = typename Protocol::socket::template rebind_executor<Executor>::other;

  // With Strand, each accept gets a new strand, so handlers bound to one connection never run at
  // the same time while different connections still run in parallel. With a single thread that
  // order comes for free.
  Executor sessionExecutor() {
    if constexpr (std::is_same_v<Executor, Strand>) return asio::make_strand(io_);
    else return io_.get_executor();
  }

  // Returning without another accept or timer ends the chain, which is what happens once stop()
  // has closed the acceptor.
  void onAccept(error_code ec, Socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if (ec) {
      // The pause runs 5, 10, 20 and so on to 640 ms, then stays at 1000 ms. The next successful
      // accept sets it back to zero.
      pause_ = pause_.count() == 0 ? std::chrono::milliseconds(5) : std::min(pause_ * 2, std::chrono::milliseconds(1000));
      if (limits_.errorLog) {
        limits_.errorLog->Print(
            base::Printable(fmt::format("http: Accept error: {}; retrying in {}ms", ec.message(), pause_.count())));
      }
      retry_.expires_after(pause_);
      retry_.async_wait([self = this->shared_from_this()](error_code e) {
        // A cancelled wait arrives with an error, so stop() during a pause does not lead to
        // another accept.
        if (!e) self->accept();
      });
      return;
    }
    pause_ = std::chrono::milliseconds(0);
    if constexpr (std::is_same_v<Protocol, tcp>) {
      error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);  // responses go out whole; do not hold them back
    }
    try {
      // The peer's name and the protocol are read before release(), which takes the descriptor
      // away from this socket. The generic socket then owns it, so TCP and Unix connections share
      // the same session code.
      std::string remote = peerName(socket);
      const auto protocol = socket.local_endpoint().protocol();
      SessionSocket<Executor> generic(socket.get_executor(), asio::generic::stream_protocol(protocol), socket.release());
      if (tls_) {
        StartTLSSession(app_, limits_, std::move(generic), *tls_, std::move(remote));
      } else {
        StartSession(app_, limits_, std::move(generic), std::move(remote));
      }
    } catch (...) {
      // The connection is dropped; the listener goes on accepting.
      if (limits_.errorLog) {
        limits_.errorLog->Print(base::Printable("http: Accept error: " + Describe(std::current_exception())));
      }
    }
    // Reached after a failed start as well, so one bad connection does not end accepting.
    accept();
  }

  asio::io_context& io_;
  typename Protocol::acceptor acceptor_;
  asio::steady_timer retry_;
  Application& app_;
  const SessionLimits& limits_;
  ssl::context* tls_;
  std::chrono::milliseconds pause_{0};
};

std::string errnoText(const error_code& ec) { return ec.message(); }

// PEM text in the configuration wins over a file name, separately for the certificate and the key.
// The options leave TLS 1.2 and later. `ec` is checked after each load because the next one
// overwrites it.
base::Result<std::unique_ptr<ssl::context>> makeTLS(const TLSConfig& cfg) {
  auto ctx = std::make_unique<ssl::context>(ssl::context::tls_server);
  ctx->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                   ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
  error_code ec;
  if (!cfg.CertPEM.empty()) ctx->use_certificate_chain(asio::buffer(cfg.CertPEM), ec);
  else ctx->use_certificate_chain_file(cfg.CertFile, ec);
  if (ec) return base::Errorf("tls: loading certificate: {}", ec.message());
  if (!cfg.KeyPEM.empty()) ctx->use_private_key(asio::buffer(cfg.KeyPEM), ssl::context::pem, ec);
  else ctx->use_private_key_file(cfg.KeyFile, ssl::context::pem, ec);
  if (ec) return base::Errorf("tls: loading private key: {}", ec.message());
  return ctx;
}

// Makes the listener for `acceptor` with the executor `threads` call for;
// returns what starts it.
template <typename Acceptor>
std::function<void()> listen(const std::shared_ptr<ServerState>& state, Acceptor acceptor, Application& app,
                             const SessionLimits& limits, ssl::context* tls, int threads) {
  using Protocol = typename Acceptor::protocol_type;
  // The executor is a template argument but the thread count is known only at run time, so both
  // variants are built here and one is called. It may run once only, since it moves the acceptor
  // away.
  auto make = [&]<typename Executor>() -> std::function<void()> {
    auto listener = std::make_shared<Listener<Protocol, Executor>>(state->io, std::move(acceptor), app, limits, tls);
    // Set before serve() publishes the state, so a Shutdown() that finds the state also finds this
    // function.
    state->stop = [listener] { listener->stop(); };
    return [listener] { listener->run(); };
  };
  if (threads > 1) return make.template operator()<Strand>();
  return make.template operator()<Direct>();
}

// Zero and negative durations count as unset: a header timeout of 0 with a read timeout of 10s
// gives 10s. If the fallback is zero too, the result is zero.
Clock::duration orElse(std::chrono::nanoseconds d, std::chrono::nanoseconds fallback) {
  return std::chrono::duration_cast<Clock::duration>(d.count() > 0 ? d : fallback);
}

}  // namespace

base::Error Application::ListenAndServe(std::string_view network, std::string_view address,
                                        const std::vector<Option>& options) {
  return serve(network, address, nullptr, options);
}

base::Error Application::ListenAndServeTLS(std::string_view network, std::string_view address,
                                           const TLSConfig& tls, const std::vector<Option>& options) {
  return serve(network, address, &tls, options);
}

// Blocks the calling thread, which serves as one of the io threads. Setup errors return at once,
// before any thread is started; after a Shutdown() the result is ErrServerClosed.
base::Error Application::serve(std::string_view network, std::string_view address, const TLSConfig* tlsConfig,
                               const std::vector<Option>& options) {
  Server settings;
  // Options run in the order given, so a later one can overwrite what an earlier one set.
  for (const Option& option : options) option(settings);

  SessionLimits limits;
  limits.readTimeout = orElse(settings.ReadTimeout, {});
  limits.headerTimeout = orElse(settings.ReadHeaderTimeout, settings.ReadTimeout);
  limits.writeTimeout = orElse(settings.WriteTimeout, {});
  limits.idleTimeout = orElse(settings.IdleTimeout, settings.ReadTimeout);
  limits.maxHeaderBytes = settings.MaxHeaderBytes;
  limits.maxBodyBytes = settings.MaxBodyBytes;
  limits.errorLog = settings.ErrorLog;

  // Declared before the state, and so destroyed after it: sessions still held by the io_context
  // may refer to this context.
  std::unique_ptr<ssl::context> tls;
  if (tlsConfig) {
    auto made = makeTLS(*tlsConfig);
    if (!made) return made.error();
    tls = std::move(*made);
  }

  // At least 4 threads when none are asked for, also where hardware_concurrency() cannot tell and
  // returns 0.
  int threads = settings.Threads > 0 ? settings.Threads
                                     : std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
  auto state = std::make_shared<ServerState>(threads);
  std::string bound;
  std::string unixPath;
  error_code ec;
  std::function<void()> startListener;

  if (network == "tcp" || network == "tcp4" || network == "tcp6") {
    // The last colon splits host from port: "[::1]:8080" gives "[::1]" and "8080", and the
    // brackets are then removed. ":8080" gives an empty host, meaning all interfaces.
    size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) {
      return base::Errorf("listen {}: address {}: missing port in address", network, address);
    }
    std::string host(address.substr(0, colon));
    std::string port(address.substr(colon + 1));
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    tcp::endpoint ep;
    if (host.empty()) {
      // Parsing at 16 bits limits the port to 65535, so the cast below loses nothing.
      auto p = ParseUint(port, 16);
      if (!p) return base::Errorf("listen {} {}: invalid port", network, address);
      ep = tcp::endpoint(network == "tcp4" ? tcp::v4() : tcp::v6(), static_cast<unsigned short>(*p));
    } else {
      tcp::resolver resolver(state->io);
      auto results = resolver.resolve(host, port, tcp::resolver::passive | tcp::resolver::numeric_service, ec);
      if (ec || results.empty()) {
        return base::Errorf("listen {} {}: {}", network, address, ec ? ec.message() : "no such host");
      }
      ep = results.begin()->endpoint();
    }
    tcp::acceptor acceptor(state->io);
    acceptor.open(ep.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    // Must come before bind. For an empty host, "tcp" turns the restriction off so that one IPv6
    // socket takes IPv4 clients too, while "tcp6" turns it on. After any failure the remaining
    // steps are skipped and `ec` keeps the first error.
    if (!ec && ep.protocol() == tcp::v6() && host.empty()) acceptor.set_option(asio::ip::v6_only(network == "tcp6"), ec);
    if (!ec) acceptor.bind(ep, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return base::Errorf("listen {} {}: bind: {}", network, address, errnoText(ec));
    // Read back from the socket because port 0 lets the system choose; OnListen then gets the real
    // port.
    tcp::endpoint local = acceptor.local_endpoint();
    bound = local.address().is_v6() ? fmt::format("[{}]:{}", local.address().to_string(), local.port())
                                    : fmt::format("{}:{}", local.address().to_string(), local.port());
    startListener = listen(state, std::move(acceptor), *this, limits, tls.get(), threads);
  } else if (network == "unix") {
    unixPath = std::string(address);
    unix_socket::acceptor acceptor(state->io);
    acceptor.open(unix_socket(), ec);
    // Bind creates the socket file and fails if the path already exists, which is why the file is
    // removed after serving.
    if (!ec) acceptor.bind(unix_socket::endpoint(unixPath), ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return base::Errorf("listen unix {}: bind: {}", address, errnoText(ec));
    bound = unixPath;
    startListener = listen(state, std::move(acceptor), *this, limits, tls.get(), threads);
  } else {
    return base::Errorf("listen {}: unknown network {}", network, network);
  }

  {
    // The check and the publishing share one lock with Shutdown(), so a request made during setup
    // is not lost.
    std::lock_guard<std::mutex> lock(settings.mu);
    if (settings.shutdownRequested) return ErrServerClosed;
    settings.state = state;
  }
  // The first accept is queued before any thread enters run(), which would return at once if it
  // had no work.
  startListener();
  // Runs on the calling thread before the io threads start. The socket is already listening, so
  // clients can connect, but nobody is served until this callback returns.
  if (settings.OnListen) settings.OnListen(bound);

  // A handler that throws leaves run(); the others go on, so it is entered
  // again. Sessions and the listener catch their own, so this is the last
  // line only.
  auto run = [state, log = limits.errorLog] {
    for (;;) {
      try {
        state->io.run();
        return;
      } catch (...) {
        if (log) log->Print(base::Printable("http: " + Describe(std::current_exception())));
      }
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread is the remaining one: 4 threads means 3 new ones.
  for (int i = 1; i < threads; ++i) pool.emplace_back(run);
  run();
  for (auto& t : pool) t.join();

  {
    std::lock_guard<std::mutex> lock(settings.mu);
    // From here a late Shutdown() finds no state and returns without posting to a context that no
    // longer runs.
    settings.state.reset();
  }
  // The listener's timer belongs to the io_context: every reference to the
  // listener goes before the context does. Dropping the pending handlers
  // then frees every session and closes its socket.
  startListener = nullptr;
  state->stop = nullptr;
  state.reset();
  if (!unixPath.empty()) ::unlink(unixPath.c_str());
  return ErrServerClosed;
}

}  // namespace web
