// The request context handed to a route callback: typed access to path
// parameters, query and form values, headers, the decoded body and the
// caller's identity, and the response headers a callback may set. Contexts
// come from a pool; one must not be used after its callback returned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "web/http.h"
#include "web/parse.h"
#include "web/reply.h"
#include "web/tree.h"
#include "web/url.h"

namespace web {

class Ctx {
 public:
  // Binds the context to one exchange and clears everything else; bodies
  // in gob are read only with gobBodies.
  void reset(Response* w, Request* r, const Params* params, bool gobBodies = false);

  void Init(uint64_t userID, int64_t userRight) {
    userID_ = userID;
    userRight_ = userRight;
  }
  uint64_t UserID() const { return userID_; }
  int64_t UserRight() const { return userRight_; }

  std::string_view Param(std::string_view name) const { return param_ ? param_->Val(name) : std::string_view(); }
  std::string_view Query(std::string_view name);
  std::string_view Form(std::string_view name) { return r_->FormValue(name); }
  base::Result<const FileHeader*> FormFile(std::string_view name) { return r_->FormFile(name); }

  std::string_view Host() const { return r_->host; }
  std::string_view Path() const { return r_->path; }
  std::string_view Body() const { return r_->message.body(); }
  std::string_view Method() const { return r_->Method(); }
  std::string_view RemoteAddr() const { return r_->remoteAddr; }
  std::string_view Get(std::string_view name) const { return r_->Header(name); }
  std::string_view Origin() const { return Get("Origin"); }
  std::string_view UserAgent() const { return Get("User-Agent"); }
  bool IsAjax() const { return Get("X-Requested-With") == "XMLHttpRequest"; }
  // The credentials of "Authorization: Bearer <token>" (any letter case).
  std::string_view BearerToken() const;

  std::string_view Accept();
  std::string_view ContentType();
  // Caches the content type unless one is cached and sets "Content-Type".
  void SetContentType(std::string_view contentType);
  void SetOrigin(std::string_view origin) { w_->SetHeader("Access-Control-Allow-Origin", origin); }
  void SetVersion(std::string_view version) { w_->SetHeader("version", version); }
  // The "Attrs" header split at every ','; empty when the header is.
  std::vector<std::string_view> HeaderAttrs() const;

  std::string_view QueryFilter() { return Query("filter"); }
  std::string_view QueryOrderBy() { return Query("orderBy"); }
  int64_t QueryPage(int64_t byDefault);
  int64_t QueryPageSize(int64_t byDefault);

  // Decodes the body by content type: JSON, gob or XML; a body that does
  // not decode is a client error (ErrInvalid) with the decoder's text. Gob
  // is ErrContentTypeNotSupported unless the application's GobBodies lets
  // it in.
  template <typename T>
  base::Error TryParseBody(T* target);
  template <typename T>
  base::Error TryParseParam(std::string_view name, T* target) { return TryParse(Param(name), target); }
  template <typename T>
  base::Error TryParseQuery(std::string_view name, T* target) { return TryParse(Query(name), target); }
  template <typename T>
  base::Error TryParseForm(std::string_view name, T* target) { return TryParse(Form(name), target); }

  // Typed getters: the text parsed as T; zero and the parser's error on failure.
  template <typename T>
  base::Result<T> ParamAs(std::string_view name) const { return ParseAs<T>(Param(name)); }
  template <typename T>
  base::Result<T> QueryAs(std::string_view name) { return ParseAs<T>(Query(name)); }
  template <typename T>
  base::Result<T> FormAs(std::string_view name) { return ParseAs<T>(Form(name)); }

  base::Result<int64_t> ParamInt(std::string_view n) const { return ParamAs<int64_t>(n); }
  base::Result<uint64_t> ParamUint(std::string_view n) const { return ParamAs<uint64_t>(n); }
  base::Result<int8_t> ParamInt8(std::string_view n) const { return ParamAs<int8_t>(n); }
  base::Result<uint8_t> ParamUint8(std::string_view n) const { return ParamAs<uint8_t>(n); }
  base::Result<int16_t> ParamInt16(std::string_view n) const { return ParamAs<int16_t>(n); }
  base::Result<uint16_t> ParamUint16(std::string_view n) const { return ParamAs<uint16_t>(n); }
  base::Result<int32_t> ParamInt32(std::string_view n) const { return ParamAs<int32_t>(n); }
  base::Result<uint32_t> ParamUint32(std::string_view n) const { return ParamAs<uint32_t>(n); }
  base::Result<int64_t> ParamInt64(std::string_view n) const { return ParamAs<int64_t>(n); }
  base::Result<uint64_t> ParamUint64(std::string_view n) const { return ParamAs<uint64_t>(n); }
  base::Result<float> ParamFloat32(std::string_view n) const { return ParamAs<float>(n); }
  base::Result<double> ParamFloat64(std::string_view n) const { return ParamAs<double>(n); }
  base::Result<bool> ParamBool(std::string_view n) const { return ParamAs<bool>(n); }

  base::Result<int64_t> QueryInt(std::string_view n) { return QueryAs<int64_t>(n); }
  base::Result<uint64_t> QueryUint(std::string_view n) { return QueryAs<uint64_t>(n); }
  base::Result<int8_t> QueryInt8(std::string_view n) { return QueryAs<int8_t>(n); }
  base::Result<uint8_t> QueryUint8(std::string_view n) { return QueryAs<uint8_t>(n); }
  base::Result<int16_t> QueryInt16(std::string_view n) { return QueryAs<int16_t>(n); }
  base::Result<uint16_t> QueryUint16(std::string_view n) { return QueryAs<uint16_t>(n); }
  base::Result<int32_t> QueryInt32(std::string_view n) { return QueryAs<int32_t>(n); }
  base::Result<uint32_t> QueryUint32(std::string_view n) { return QueryAs<uint32_t>(n); }
  base::Result<int64_t> QueryInt64(std::string_view n) { return QueryAs<int64_t>(n); }
  base::Result<uint64_t> QueryUint64(std::string_view n) { return QueryAs<uint64_t>(n); }
  base::Result<float> QueryFloat32(std::string_view n) { return QueryAs<float>(n); }
  base::Result<double> QueryFloat64(std::string_view n) { return QueryAs<double>(n); }
  base::Result<bool> QueryBool(std::string_view n) { return QueryAs<bool>(n); }

  base::Result<int64_t> FormInt(std::string_view n) { return FormAs<int64_t>(n); }
  base::Result<uint64_t> FormUint(std::string_view n) { return FormAs<uint64_t>(n); }
  base::Result<int8_t> FormInt8(std::string_view n) { return FormAs<int8_t>(n); }
  base::Result<uint8_t> FormUint8(std::string_view n) { return FormAs<uint8_t>(n); }
  base::Result<int16_t> FormInt16(std::string_view n) { return FormAs<int16_t>(n); }
  base::Result<uint16_t> FormUint16(std::string_view n) { return FormAs<uint16_t>(n); }
  base::Result<int32_t> FormInt32(std::string_view n) { return FormAs<int32_t>(n); }
  base::Result<uint32_t> FormUint32(std::string_view n) { return FormAs<uint32_t>(n); }
  base::Result<int64_t> FormInt64(std::string_view n) { return FormAs<int64_t>(n); }
  base::Result<uint64_t> FormUint64(std::string_view n) { return FormAs<uint64_t>(n); }
  base::Result<float> FormFloat32(std::string_view n) { return FormAs<float>(n); }
  base::Result<double> FormFloat64(std::string_view n) { return FormAs<double>(n); }
  base::Result<bool> FormBool(std::string_view n) { return FormAs<bool>(n); }

  // Encodes value into the response by ContentType(): XML, JSON (also the
  // default), gob; octet-stream and Avro are not implemented.
  base::Error write(const Value& value);

  Response& Writer() { return *w_; }
  web::Request& Request() { return *r_; }

 private:
  Response* w_ = nullptr;
  web::Request* r_ = nullptr;
  const Params* param_ = nullptr;
  Values query_;
  bool queryParsed_ = false;
  uint64_t userID_ = 0;
  int64_t userRight_ = 0;
  std::string accept_;
  bool acceptRead_ = false;
  std::string contentType_;
  bool contentTypeSet_ = false;
  bool gobBodies_ = false;
};

template <typename T>
base::Error Ctx::TryParseBody(T* target) {
  if (target == nullptr) return base::Error("TryParseBody(nil)");
  // The body is read by the type the client declared for it; the response's
  // type (from Accept) decides only when the declared one is none we read.
  std::string_view ct = Get("Content-Type");
  if (!ct.starts_with("application/json") && !ct.starts_with("application/x-gob") &&
      !ct.starts_with("application/xml")) {
    ct = ContentType();
  }
  base::Error err = ErrContentTypeNotSupported;
  if (ct.starts_with("application/json")) err = json::Decode(Body(), *target);
  if (ct.starts_with("application/x-gob") && gobBodies_) err = gob::Decode(Body(), *target);
  if (ct.starts_with("application/xml")) err = xml::Decode(Body(), *target);
  // A body that does not decode is the client's error.
  if (err && err != ErrContentTypeNotSupported) return Invalid(err.message());
  return err;
}

}  // namespace web
