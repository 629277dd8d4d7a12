/*
 * Implements cancellation and deadlines through a shared state that ends once, with the first
 * reason to arrive. A cancel function, a passed deadline or the end of the parent leads to Finish,
 * which records the error, wakes waiters and runs the registered callbacks. A child follows its
 * parent through such a callback, so an end travels down to children and not up. A context without
 * state never ends.
 */
#include "sqldb/context.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace sqldb {

// mu guards the error, the callbacks and the running and runner fields; the deadline is set before
// the state is shared and then only read.
struct ContextState {
  std::mutex mu;
  std::condition_variable cv;
  base::Error err;
  std::optional<Context::Clock::time_point> deadline;
  std::map<uint64_t, std::function<void()>> callbacks;
  uint64_t next_id = 1;
  uint64_t running = 0;  // id of the callback being run, 0 for none
  std::thread::id runner;
  Context::Watch parent_watch;

  void Finish(const base::Error& reason) {
    std::unique_lock<std::mutex> lock(mu);
    if (err) return;
    err = reason;
    cv.notify_all();
    // Callbacks run one at a time in order of registration, without the lock, so that they can use
    // this context or call Stop. Each leaves the map before it runs, and running tells Stop on
    // another thread what to wait for.
    while (!callbacks.empty()) {
      auto it = callbacks.begin();
      auto fn = std::move(it->second);
      running = it->first;
      runner = std::this_thread::get_id();
      callbacks.erase(it);
      lock.unlock();
      fn();
      lock.lock();
      running = 0;
      cv.notify_all();
    }
  }
};

namespace {

std::pair<Context, Context::CancelFunc> Derive(const Context& parent,
                                               std::optional<Context::Clock::time_point> deadline,
                                               std::shared_ptr<ContextState>& out) {
  auto st = std::make_shared<ContextState>();
  auto pd = parent.Deadline();
  // The earlier deadline wins: a child asking for 10 seconds under a parent with 5 left gets 5.
  if (pd && (!deadline || *pd < *deadline)) deadline = pd;
  st->deadline = deadline;
  out = st;
  std::weak_ptr<ContextState> weak = st;
  Context::CancelFunc cancel = [weak] {
    if (auto s = weak.lock()) s->Finish(ErrCanceled);
  };
  return {Context(), cancel};
}

}  // namespace

base::Error Context::StateErr() const {
  std::lock_guard<std::mutex> lock(state_->mu);
  if (!state_->err && state_->deadline && Clock::now() >= *state_->deadline) {
    // The timer thread may lag; report the deadline as soon as it has passed.
    return ErrDeadlineExceeded;
  }
  return state_->err;
}

std::optional<Context::Clock::time_point> Context::Deadline() const {
  if (!state_) return std::nullopt;
  return state_->deadline;
}

bool Context::WaitUntil(Clock::time_point until) const {
  if (!state_) {
    std::this_thread::sleep_until(until);
    return false;
  }
  std::unique_lock<std::mutex> lock(state_->mu);
  return state_->cv.wait_until(lock, until, [&] { return static_cast<bool>(state_->err); });
}

std::pair<Context, Context::CancelFunc> Context::WithCancel(const Context& parent) {
  return WithDeadline(parent, Clock::time_point::max());
}

std::pair<Context, Context::CancelFunc> Context::WithTimeout(const Context& parent,
                                                             Clock::duration d) {
  return WithDeadline(parent, Clock::now() + d);
}

std::pair<Context, Context::CancelFunc> Context::WithDeadline(const Context& parent,
                                                              Clock::time_point t) {
  std::optional<Clock::time_point> deadline;
  if (t != Clock::time_point::max()) deadline = t;
  std::shared_ptr<ContextState> st;
  auto [ctx, cancel] = Derive(parent, deadline, st);
  ctx.state_ = st;
  if (parent.state_) {
    std::weak_ptr<ContextState> weak = st;
    auto pst = parent.state_;
    // The parent may already be done, and then the callback runs inside this call and locks st->mu
    // through Finish; so that lock is taken only afterwards.
    Watch w = parent.OnDone([weak, pst] {
      base::Error e;
      {
        std::lock_guard<std::mutex> lock(pst->mu);
        e = pst->err;
      }
      if (auto s = weak.lock()) s->Finish(e ? e : ErrCanceled);
    });
    std::lock_guard<std::mutex> lock(st->mu);
    st->parent_watch = std::move(w);
  }
  if (st->deadline) {
    // One timer thread per deadline context; it ends when the context is done.
    auto when = *st->deadline;
    // The thread shares ownership of the state, which therefore lives at least until the context
    // is finished or its deadline passes.
    std::thread([st, when] {
      {
        std::unique_lock<std::mutex> lock(st->mu);
        if (st->cv.wait_until(lock, when, [&] { return static_cast<bool>(st->err); })) return;
      }
      st->Finish(ErrDeadlineExceeded);
    }).detach();
  }
  return {ctx, cancel};
}

Context::Watch& Context::Watch::operator=(Watch&& o) noexcept {
  if (this != &o) {
    Stop();
    state_ = std::move(o.state_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void Context::Watch::Stop() {
  if (!state_) return;
  std::unique_lock<std::mutex> lock(state_->mu);
  state_->callbacks.erase(id_);
  // A callback running on another thread is over when Stop returns; waiting from inside the
  // callback itself would never end.
  if (state_->runner != std::this_thread::get_id()) {
    state_->cv.wait(lock, [&] { return state_->running != id_; });
  }
  // The mutex lives in the state, so it is unlocked before what may be the last reference goes.
  lock.unlock();
  state_.reset();
  id_ = 0;
}

Context::Watch Context::OnDone(std::function<void()> fn) const {
  Watch w;
  if (!state_) return w;
  {
    std::lock_guard<std::mutex> lock(state_->mu);
    bool expired = !state_->err && state_->deadline && Clock::now() >= *state_->deadline;
    if (!state_->err && !expired) {
      w.state_ = state_;
      w.id_ = state_->next_id++;
      state_->callbacks.emplace(w.id_, std::move(fn));
      return w;
    }
  }
  if (!state_->err) state_->Finish(ErrDeadlineExceeded);
  // For a context already done, fn runs on the caller's thread before OnDone returns, and the
  // watch returned is empty.
  fn();
  return w;
}

}  // namespace sqldb
