// Cancellation and deadlines for database operations, in the manner of Go's
// context package: a context is done once cancelled or past its deadline,
// and callbacks may be attached to run when that happens.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "base/error.h"

namespace sqldb {

inline const base::Error ErrCanceled{"context canceled"};
inline const base::Error ErrDeadlineExceeded{"context deadline exceeded"};

class Context {
 public:
  using Clock = std::chrono::steady_clock;
  using CancelFunc = std::function<void()>;

  // A context that is never done.
  Context() = default;
  static Context Background() { return Context(); }
  static std::pair<Context, CancelFunc> WithCancel(const Context& parent);
  static std::pair<Context, CancelFunc> WithTimeout(const Context& parent, Clock::duration d);
  static std::pair<Context, CancelFunc> WithDeadline(const Context& parent, Clock::time_point t);

  // Can this context ever be done? (False for the background context.)
  bool CanBeDone() const { return state_ != nullptr; }
  // The reason it is done (ErrCanceled or ErrDeadlineExceeded), else success.
  base::Error Err() const { return state_ ? StateErr() : base::Error(); }
  std::optional<Clock::time_point> Deadline() const;
  // Waits until done or until `until`; true when done.
  bool WaitUntil(Clock::time_point until) const;

  // A callback attached by OnDone. Stop() detaches it and, when it is running
  // on another thread, waits until it has returned.
  class Watch {
   public:
    Watch() = default;
    Watch(Watch&& o) noexcept { *this = std::move(o); }
    Watch& operator=(Watch&& o) noexcept;
    ~Watch() { Stop(); }
    void Stop();

   private:
    friend class Context;
    std::shared_ptr<struct ContextState> state_;
    uint64_t id_ = 0;
  };
  // Runs `fn` once when the context is done (at once, on this thread, when
  // it already is). A context that can never be done never runs it.
  Watch OnDone(std::function<void()> fn) const;

 private:
  base::Error StateErr() const;
  std::shared_ptr<struct ContextState> state_;
};

}  // namespace sqldb
