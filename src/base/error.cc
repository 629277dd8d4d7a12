/*
 * Keeps each error as an immutable, shared node linked to its cause, so copying or unwrapping
 * shares nodes instead of duplicating text.
 */
#include "base/error.h"

#include <fmt/format.h>

namespace base {

Error::Error(std::string message)
    : data_(std::make_shared<const Data>(Data{std::move(message), nullptr})) {}

// Wrapping a success stores a null cause, so cause() then returns success.
Error::Error(std::string message, const Error& cause)
    : data_(std::make_shared<const Data>(Data{std::move(message), cause.data_})) {}

const std::string& Error::message() const {
  static const std::string empty;
  return data_ ? data_->message : empty;
}

Error Error::cause() const { return data_ ? Error(data_->cause) : Error(); }

bool Error::Is(const Error& target) const {
  // Compares node addresses, so two errors built separately from equal text do not match.
  for (const Data* d = data_.get(); d != nullptr; d = d->cause.get()) {
    if (d == target.data_.get()) return true;
  }
  return data_ == target.data_;  // both success
}

}  // namespace base

fmt::format_context::iterator fmt::formatter<base::Error>::format(const base::Error& e,
                                                                  fmt::format_context& ctx) const {
  return fmt::formatter<std::string_view>::format(e.message(), ctx);
}
