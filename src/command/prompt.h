// Asking the user for the database administrator's name and password.
#pragma once

#include <string>

#include "base/result.h"

namespace command {

// Writes "Enter Username: " to `out` and reads one line from `in`, trimmed
// of white space; "username required" when it is empty.
base::Result<std::string> ReadUsername(int in, int out);

// Writes "Enter Password: " to `out`, reads one line from the terminal `in`
// with echo switched off (the terminal's settings are restored afterwards),
// then writes a line feed; "password required" when it is empty. A `in`
// that is not a terminal is an error at once, never a wait.
base::Result<std::string> ReadPassword(int in, int out);

}  // namespace command
