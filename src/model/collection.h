// The shape shared by the model list types: a handle to a list of records.
// Copying a collection copies the handle, so every copy sees the same list
// (as the lists are passed by reference); filters build new lists. Records
// are read-only once the reader has built them, so sharing is safe.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace model {

template <typename T, typename Derived>
class Collection {
 public:
  using value_type = T;
  using Predicate = std::function<bool(const T&)>;

  Collection() : items_(std::make_shared<std::vector<T>>()) {}
  explicit Collection(std::vector<T> items) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}

  int Len() const { return static_cast<int>(items_->size()); }
  // Exchanges two elements in place: every holder of this list sees it.
  void Swap(int i, int j) const { std::swap((*items_)[i], (*items_)[j]); }

  // A new list of the elements for which `keep` holds, in order.
  Derived Filter(const Predicate& keep) const {
    std::vector<T> out;
    out.reserve(items_->size());
    for (const T& item : *items_)
      if (keep(item)) out.push_back(item);
    return Derived(std::move(out));
  }

  // Building, for the reader.
  void Add(T item) { items_->push_back(std::move(item)); }

  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  const T& operator[](size_t i) const { return (*items_)[i]; }
  auto begin() const { return items_->cbegin(); }
  auto end() const { return items_->cend(); }
  const std::vector<T>& items() const { return *items_; }

 private:
  std::shared_ptr<std::vector<T>> items_;
};

}  // namespace model
