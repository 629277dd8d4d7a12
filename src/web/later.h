// Replies that come later. A callback that must wait for another service
// returns Reply::Later(start) instead of holding its thread: once it has
// returned, the application calls start(resume). The work started runs its
// asynchronous steps on resume.Executor() and ends by calling
// resume.Finish(step) once, from any thread; the step runs with the
// request's context still valid and gives the reply, which is written as a
// callback's would be (and may itself come later). Until then the context,
// the request and the response stay with the request; the work must not
// touch them outside the step.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <boost/asio/any_io_executor.hpp>

#include "web/reply.h"

namespace web {

struct Pending;

class Resume {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Resume(std::shared_ptr<Pending> pending) : pending_(std::move(pending)) {}

  // The event loop to run the work's asynchronous steps on.
  const boost::asio::any_io_executor& Executor() const;
  // When the request's time is up, after which no answer reaches the
  // client; Clock::time_point::max() when the server sets no limit.
  Clock::time_point Deadline() const;
  // Makes the reply and writes it; calls after the first do nothing.
  void Finish(std::function<Reply()> step) const;

 private:
  std::shared_ptr<Pending> pending_;
};

// The connection a request came in on, as the application needs it while
// the request's reply comes later. The server's session is one.
class Connection {
 public:
  // The event loop the work of a reply that comes later runs on.
  virtual const boost::asio::any_io_executor& Loop() const = 0;
  // When the request's time is up (Resume::Deadline).
  virtual std::chrono::steady_clock::time_point Deadline() const = 0;
  // Keeps the connection while the reply is awaited.
  virtual std::shared_ptr<void> Hold() = 0;
  // The response is complete. Called once per request, from any thread.
  virtual void Replied() = 0;

 protected:
  ~Connection() = default;
};

}  // namespace web
