#pragma once
#include <string>
#include <string_view>
#include "base/error.h"
#include "web/reflect.h"
namespace web::gob {
template <typename T>
base::Error Append(std::string&, const T&) { return base::Error("gob: not implemented"); }
template <typename T>
base::Error Decode(std::string_view, T&) { return base::Error("gob: not implemented"); }
}  // namespace web::gob
