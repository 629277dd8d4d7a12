// Sessions over plain sockets.
#include "web/session_impl.h"

namespace web {

using session_impl::Session;

void StartSession(Application& app, const SessionLimits& limits, SessionSocket<Strand> socket, std::string remote) {
  // The call returns at once: run() dispatches a handler that holds the session by shared_ptr, so
  // it must come from make_shared. app and limits are kept by reference and must outlive it.
  std::make_shared<Session<SessionSocket<Strand>>>(app, limits, std::move(remote), std::move(socket))->run();
}

void StartSession(Application& app, const SessionLimits& limits, SessionSocket<Direct> socket, std::string remote) {
  std::make_shared<Session<SessionSocket<Direct>>>(app, limits, std::move(remote), std::move(socket))->run();
}

}  // namespace web
