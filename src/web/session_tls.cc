// Sessions behind TLS.
#include "web/session_impl.h"

namespace web {

using session_impl::Session;

void StartTLSSession(Application& app, const SessionLimits& limits, SessionSocket<Strand> socket,
                     boost::asio::ssl::context& tls, std::string remote) {
  using Stream = boost::beast::ssl_stream<SessionSocket<Strand>>;
  // socket and tls are forwarded together to the ssl_stream's constructor. The ssl_stream type
  // alone selects the handshake in start() and the TLS goodbye in close().
  std::make_shared<Session<Stream>>(app, limits, std::move(remote), std::move(socket), tls)->run();
}

void StartTLSSession(Application& app, const SessionLimits& limits, SessionSocket<Direct> socket,
                     boost::asio::ssl::context& tls, std::string remote) {
  using Stream = boost::beast::ssl_stream<SessionSocket<Direct>>;
  // Here the handlers run on the io_context directly, so nothing serialises them but its single
  // thread.
  std::make_shared<Session<Stream>>(app, limits, std::move(remote), std::move(socket), tls)->run();
}

}  // namespace web
