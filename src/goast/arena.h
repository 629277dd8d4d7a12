// A bump allocator for syntax trees: nodes live as long as the file that owns
// them and are freed all at once. Only trivially destructible types go here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace goast {

// A counted run of objects inside an arena.
template <typename T>
struct Span {
  T* data = nullptr;
  size_t size = 0;

  T* begin() const { return data; }
  T* end() const { return data + size; }
  bool empty() const { return size == 0; }
  T& operator[](size_t i) const { return data[i]; }
  T& back() const { return data[size - 1]; }
};

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  void* Allocate(size_t size, size_t align) {
    total_ += size;
    uintptr_t at = (reinterpret_cast<uintptr_t>(next_) + align - 1) & ~(align - 1);
    if (next_ != nullptr && at + size <= reinterpret_cast<uintptr_t>(end_)) {
      next_ = reinterpret_cast<std::byte*>(at + size);
      return reinterpret_cast<std::byte*>(at);
    }
    size_t capacity = size > kBlockSize ? size : kBlockSize;
    blocks_.emplace_back(new std::byte[capacity]);
    next_ = blocks_.back().get() + size;
    end_ = blocks_.back().get() + capacity;
    return blocks_.back().get();
  }

  template <typename T, typename... Args>
  T* New(Args&&... args) {
    static_assert(std::is_trivially_destructible_v<T>);
    return new (Allocate(sizeof(T), alignof(T))) T{std::forward<Args>(args)...};
  }

  template <typename T>
  Span<T> Copy(const T* items, size_t n) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (n == 0) return {};
    T* data = static_cast<T*>(Allocate(sizeof(T) * n, alignof(T)));
    std::memcpy(static_cast<void*>(data), items, sizeof(T) * n);
    return {data, n};
  }

  // Copies a contiguous container (std::vector, small_vector).
  template <typename Container>
  auto Copy(const Container& items) {
    return Copy(items.data(), items.size());
  }

  // Bytes handed out so far.
  size_t used() const { return total_; }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;  // free space of the last block: [next_, end_)
  std::byte* end_ = nullptr;
  size_t total_ = 0;
};

}  // namespace goast
