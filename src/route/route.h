// The URL table of the local web service.
#pragma once

#include <string_view>

#include "web/application.h"

namespace route {

// Registers the service's routes on `app`, once per process.
void Init(web::Application& app);

// The rights routes below `prefix`: the list and the caller's own rights.
void dataRoute(web::Application& app, std::string_view prefix);

}  // namespace route
