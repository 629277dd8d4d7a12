// Media types with parameters ("multipart/form-data; boundary=x") and the
// multipart/form-data body format of uploaded forms.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "web/http.h"

namespace web {

struct MediaType {
  std::string type;  // lower case, without parameters
  std::vector<std::pair<std::string, std::string>> params;  // names in lower case

  std::string_view Param(std::string_view name) const;
};

// Parses a Content-Type style value; an unusable one gives an empty type.
MediaType ParseMediaType(std::string_view value);

// Splits a multipart/form-data body into values and files. Files larger
// than maxMemory in total are rejected ("multipart: message too large").
base::Result<MultipartForm> ParseMultipart(std::string_view body, std::string_view boundary,
                                           size_t maxMemory);

}  // namespace web
