/*
 * Gives a callback the parts of the bound request it asks for and encodes its answer into the
 * bound response. The query, Accept and content type are read on first use and then kept, each
 * behind a flag that tells an empty value from an unread one, so reset has to run before each
 * exchange. The cached content type also picks the encoder in write.
 */
#include "web/ctx.h"

#include <cctype>

namespace web {

// Only pointers are stored, so the response, request and params must outlive the context's use.
void Ctx::reset(Response* w, web::Request* r, const Params* params, bool gobBodies) {
  w_ = w;
  r_ = r;
  param_ = params;
  query_.clear();
  queryParsed_ = false;
  userID_ = 0;
  userRight_ = 0;
  accept_.clear();
  acceptRead_ = false;
  contentType_.clear();
  contentTypeSet_ = false;
  gobBodies_ = gobBodies;
}

std::string_view Ctx::Query(std::string_view name) {
  if (!queryParsed_) {
    queryParsed_ = true;
    ParseQuery(r_->rawQuery, query_);
  }
  return query_.Get(name);
}

std::string_view Ctx::BearerToken() const {
  std::string_view auth = Get("Authorization");
  if (auth.size() <= 6) return {};
  static constexpr std::string_view prefix = "bearer ";
  if (auth.size() < prefix.size()) return {};
  // Only the header's letters are lowered, so prefix must stay in lower case. "BEARER abc" gives
  // "abc"; "Bearerabc" gives an empty view.
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(auth[i])) != prefix[i]) return {};
  }
  return auth.substr(prefix.size());
}

std::string_view Ctx::Accept() {
  if (!acceptRead_) {
    acceptRead_ = true;
    accept_.assign(Get("Accept"));
  }
  return accept_;
}

std::string_view Ctx::ContentType() {
  if (!contentTypeSet_) {
    contentTypeSet_ = true;
    contentType_.assign(Get("Content-Type"));
  }
  return contentType_;
}

void Ctx::SetContentType(std::string_view contentType) {
  // A cached type that is not empty stays and keeps choosing the encoder in write; the header
  // below takes the new value either way.
  if (!contentTypeSet_ || contentType_.empty()) {
    contentTypeSet_ = true;
    contentType_.assign(contentType);
  }
  w_->SetHeader("Content-Type", contentType);
}

std::vector<std::string_view> Ctx::HeaderAttrs() const {
  std::vector<std::string_view> out;
  std::string_view attrs = Get("Attrs");
  if (attrs.empty()) return out;
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and a trailing comma adds an empty last
  // piece.
  for (;;) {
    size_t comma = attrs.find(',');
    out.push_back(attrs.substr(0, comma));
    if (comma == std::string_view::npos) break;
    attrs.remove_prefix(comma + 1);
  }
  return out;
}

int64_t Ctx::QueryPage(int64_t byDefault) {
  auto v = ParseInt(Query("page"), 64);
  return v ? *v : byDefault;
}

int64_t Ctx::QueryPageSize(int64_t byDefault) {
  auto v = ParseInt(Query("pageSize"), 64);
  return v ? *v : byDefault;
}

base::Error Ctx::write(const Value& value) {
  std::string_view ct = ContentType();
  std::string& out = w_->body();
  std::string_view used;
  base::Error err;
  if (ct == "application/xml") {
    used = "application/xml";
    err = value.EncodeXML(out);
  } else if (ct == "application/x-gob") {
    used = "application/x-gob";
    err = value.EncodeGob(out);
  } else if (ct == "application/x-avro" || ct == "application/octet-stream") {
    // Returns before the body or any header is changed.
    return ErrNotImplemented;
  } else {
    used = "application/json";
    err = value.EncodeJSON(out);
    if (!err) out += '\n';  // as Go's JSON encoder ends each value
  }
  // An unlabelled body is labelled with the encoding it was written in.
  if (!err && w_->GetHeader("Content-Type").empty()) w_->SetHeader("Content-Type", used);
  return err;
}

}  // namespace web
