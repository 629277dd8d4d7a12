// What a route callback returns: a value to encode, an error, both or
// neither. The value is type-erased; its encoders are fixed when it is made.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <string>
#include <type_traits>
#include <utility>

#include "base/error.h"
#include "web/errors.h"
#include "web/gob.h"
#include "web/json.h"
#include "web/reflect.h"
#include "web/xml.h"

namespace web {

class Ctx;
class Request;
class Response;
class Resume;

// A callback handed back with ErrCallback: it writes the response itself.
using Callback = std::function<base::Error(Response&, Request&)>;

// Any value with a Release() operation; the application calls it after the
// value was written (for values that come from a pool).
template <typename T>
concept IRelease = requires(T& t) { t.Release(); };

// A response value of any encodable type (see encode.h), or none.
class Value {
 public:
  // The encoders of one type; each appends the encoded value to `out`.
  struct Ops {
    base::Error (*json)(const void* value, std::string& out);
    base::Error (*xml)(const void* value, std::string& out);
    base::Error (*gob)(const void* value, std::string& out);
    void (*release)(void* value);
  };

  Value() = default;
  Value(std::shared_ptr<void> data, const Ops* ops) : data_(std::move(data)), ops_(ops) {}

  explicit operator bool() const { return ops_ != nullptr || callback_ != nullptr; }

  base::Error EncodeJSON(std::string& out) const { return ops_->json(data_.get(), out); }
  base::Error EncodeXML(std::string& out) const { return ops_->xml(data_.get(), out); }
  base::Error EncodeGob(std::string& out) const { return ops_->gob(data_.get(), out); }
  bool encodable() const { return ops_ != nullptr; }
  void Release() const {
    if (ops_ && ops_->release) ops_->release(data_.get());
  }

  // The callback carried by this value, if it is one.
  const Callback* callback() const { return callback_.get(); }
  static Value FromCallback(Callback cb) {
    Value v;
    v.callback_ = std::make_shared<Callback>(std::move(cb));
    return v;
  }

 private:
  std::shared_ptr<void> data_;
  const Ops* ops_ = nullptr;
  std::shared_ptr<Callback> callback_;
};

// Wraps any encodable value (see reflect.h); text literals become text.
template <typename T>
  requires Encodable<std::remove_cvref_t<T>>
Value MakeValue(T&& v) {
  using V = std::remove_cvref_t<T>;
  static const Value::Ops ops = {
      [](const void* p, std::string& out) { return json::Append(out, *static_cast<const V*>(p)); },
      [](const void* p, std::string& out) { return xml::Append(out, *static_cast<const V*>(p)); },
      [](const void* p, std::string& out) { return gob::Append(out, *static_cast<const V*>(p)); },
      [](void* p) {
        if constexpr (IRelease<V>) static_cast<V*>(p)->Release();
      },
  };
  return Value(std::make_shared<V>(std::forward<T>(v)), &ops);
}
inline Value MakeValue(const char* text) { return MakeValue(std::string(text)); }
inline Value MakeValue(std::string_view text) { return MakeValue(std::string(text)); }

// Starts the work of a reply that comes later (see later.h).
using Start = std::function<void(const Resume&)>;

// The result of a route callback: Go's (value, error) pair, or the work
// whose end gives it.
struct Reply {
  Reply() = default;
  Reply(base::Error e) : error(std::move(e)) {}  // NOLINT: implicit on purpose
  Reply(Value v) : value(std::move(v)) {}       // NOLINT
  Reply(Value v, base::Error e) : value(std::move(v)), error(std::move(e)) {}
  // Any encodable value, or text.
  template <typename T>
    requires(Encodable<std::remove_cvref_t<T>> || std::is_convertible_v<T, std::string_view>)
  Reply(T&& v) : value(MakeValue(std::forward<T>(v))) {}  // NOLINT

  // The reply that hands the response over to `cb` (Go's callback error).
  static Reply WithCallback(Callback cb);
  // The reply that comes once the work `start` begins has ended (later.h):
  // the callback's thread is not held while it waits.
  static Reply Later(Start start);

  Value value;
  base::Error error;
  Start later;
};

inline Reply Reply::WithCallback(Callback cb) {
  return Reply(Value::FromCallback(std::move(cb)), ErrCallback);
}

inline Reply Reply::Later(Start start) {
  Reply reply;
  reply.later = std::move(start);
  return reply;
}

// A route callback.
using Next = std::function<Reply(Ctx&)>;

}  // namespace web
