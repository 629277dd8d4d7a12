// Percent-encoding of URL parts, as Go's net/url does it.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace base {

// Decodes %XX escapes; the query form also turns '+' into a space. A bad
// escape is "invalid URL escape \"%zz\"".
Result<std::string> PathUnescape(std::string_view s);
Result<std::string> QueryUnescape(std::string_view s);

// Encodes all but the unreserved characters (letters, digits, - _ . ~); a
// path segment also keeps $ & + , : = @, a query turns a space into '+'.
std::string PathEscape(std::string_view s);
std::string QueryEscape(std::string_view s);

}  // namespace base
