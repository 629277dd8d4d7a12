// A free list of reusable objects, safe for concurrent use: Go's sync.Pool
// without the garbage collector. Objects keep their capacity between uses.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace web {

template <typename T>
class Pool {
 public:
  // Makes a new object when the pool is empty; default construction if unset.
  std::function<T*()> New;

  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool() {
    for (T* t : free_) delete t;
  }

  T* Get() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (!free_.empty()) {
        T* t = free_.back();
        free_.pop_back();
        return t;
      }
    }
    return New ? New() : new T();
  }

  void Put(T* t) {
    if (!t) return;
    std::lock_guard<std::mutex> lock(mu_);
    free_.push_back(t);
  }

 private:
  std::mutex mu_;
  std::vector<T*> free_;
};

}  // namespace web
