// Asking the user for the database administrator's name and password, or
// taking the password from the environment where nobody can type it.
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

// Gives `db create` the administrator's password where no terminal is (CI);
// unlike a flag, it does not show in the process list.
inline constexpr char kAdminPasswordVariable[] = "FWKGEN_DB_ADMIN_PASSWORD";

// The administrator's password: the value of FWKGEN_DB_ADMIN_PASSWORD when
// it is set and not empty, without a prompt; otherwise ReadPassword.
base::Result<std::string> AdminPassword(int in, int out);

}  // namespace command
