// The server's connections as the listener sees them: a socket accepted and
// handed over, served until it ends. Every socket arrives as a generic
// stream socket, TCP or unix alike, so each kind of session is compiled
// once per executor, each in a unit of its own (session_plain.cc,
// session_tls.cc).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

namespace boost::asio::ssl {
class context;
}

namespace base {
class Logger;
}

namespace web {

class Application;

using SessionClock = std::chrono::steady_clock;

// The settings a session needs, fixed when serving starts.
struct SessionLimits {
  SessionClock::duration readTimeout{};
  SessionClock::duration headerTimeout{};
  SessionClock::duration writeTimeout{};
  SessionClock::duration idleTimeout{};
  size_t maxHeaderBytes = 0;
  uint64_t maxBodyBytes = 0;
  base::Logger* errorLog = nullptr;
};

// Where a session's handlers run. With several threads each session has a
// strand of its own; with one thread nothing runs concurrently and the
// strand's bookkeeping is saved. Both are named by their concrete types: the
// type-erased default executor costs noticeably per operation.
using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
using Direct = boost::asio::io_context::executor_type;

template <typename Executor>
using SessionSocket = boost::asio::basic_stream_socket<boost::asio::generic::stream_protocol, Executor>;

// Serves the connection on `socket`; `remote` names the peer ("ip:port", or
// "@" for a unix socket) in requests and in the log.
void StartSession(Application& app, const SessionLimits& limits, SessionSocket<Strand> socket, std::string remote);
void StartSession(Application& app, const SessionLimits& limits, SessionSocket<Direct> socket, std::string remote);
// The same behind TLS: the handshake comes first.
void StartTLSSession(Application& app, const SessionLimits& limits, SessionSocket<Strand> socket,
                     boost::asio::ssl::context& tls, std::string remote);
void StartTLSSession(Application& app, const SessionLimits& limits, SessionSocket<Direct> socket,
                     boost::asio::ssl::context& tls, std::string remote);

}  // namespace web
