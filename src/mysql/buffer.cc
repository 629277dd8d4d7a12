/*
 * Reads a connection's bytes into reusable storage and lends that storage out as scratch space
 * when nothing is unread. cur_ names the vector in use, idx_ and length_ the unread part of it.
 * readNext calls fill when too little is buffered; the views it hands out last only until the
 * storage is reused.
 */
#include <cstring>

#include "mysql/connection.h"

namespace mysql {

buffer::buffer(NetConn* conn) : nc(conn) {
  dbuf_[0].resize(kDefaultBufSize);
  cur_ = &dbuf_[0];
}

buffer& buffer::operator=(buffer&& o) noexcept {
  if (this == &o) return *this;
  // cur_ points into the object itself, so copying it would leave it aimed at o; the matching
  // member is looked up instead.
  std::vector<char>* cur = nullptr;
  if (o.cur_ == &o.dbuf_[0]) cur = &dbuf_[0];
  else if (o.cur_ == &o.dbuf_[1]) cur = &dbuf_[1];
  else if (o.cur_ == &o.grown_) cur = &grown_;
  else if (o.cur_ == &o.once_) cur = &once_;
  dbuf_[0] = std::move(o.dbuf_[0]);
  dbuf_[1] = std::move(o.dbuf_[1]);
  grown_ = std::move(o.grown_);
  once_ = std::move(o.once_);
  cur_ = cur;
  idx_ = o.idx_;
  length_ = o.length_;
  flipcnt_ = o.flipcnt_;
  timeout = o.timeout;
  nc = o.nc;
  o.cur_ = nullptr;
  o.idx_ = o.length_ = 0;
  return *this;
}

base::Error buffer::fill(size_t need) {
  std::vector<char>* dest = &dbuf_[flipcnt_ & 1];
  if (dest->size() < need) {
    std::vector<char> fresh((need / kDefaultBufSize + 1) * kDefaultBufSize);
    // Unread bytes are copied before fresh replaces dest or once_, either of which may be what
    // cur_ points to.
    if (length_ > 0) std::memcpy(fresh.data(), cur_->data() + idx_, length_);
    if (fresh.size() <= kMaxCachedBufSize) {
      *dest = std::move(fresh);
    } else {
      once_ = std::move(fresh);
      dest = &once_;
    }
  } else if (length_ > 0) {
    std::memmove(dest->data(), cur_->data() + idx_, length_);
  }
  cur_ = dest;
  idx_ = 0;
  while (length_ < need) {
    // The deadline is renewed before each read, so it limits one wait rather than the whole fill.
    if (timeout.count() > 0) {
      nc->SetReadDeadline(NetConn::Clock::now() +
                          std::chrono::duration_cast<NetConn::Clock::duration>(timeout));
    }
    auto n = nc->Read(cur_->data() + length_, cur_->size() - length_);
    if (!n.ok()) return n.error();
    if (*n == 0) return ErrUnexpectedEOF;
    length_ += *n;
  }
  return {};
}

base::Error buffer::readNext(size_t need, std::string_view* out) {
  if (length_ < need) {
    if (auto e = fill(need)) return e;
  }
  *out = std::string_view(cur_->data() + idx_, need);
  idx_ += need;
  length_ -= need;
  return {};
}

char* buffer::takeBuffer(size_t length) {
  // Unread input would be overwritten, so nullptr is returned.
  if (length_ > 0) return nullptr;
  if (length <= cur_->size()) return cur_->data();
  if (length < static_cast<size_t>(kMaxPacketSize)) {
    grown_.assign(length, 0);
    cur_ = &grown_;
    return cur_->data();
  }
  once_.assign(length, 0);
  return once_.data();
}

char* buffer::takeSmallBuffer(size_t length) {
  if (length_ > 0) return nullptr;
  return takeBuffer(length);
}

char* buffer::takeCompleteBuffer(size_t* size) {
  if (length_ > 0) return nullptr;
  *size = cur_->size();
  return cur_->data();
}

}  // namespace mysql
