// The tool's command table and handlers.
#pragma once

#include <string>

namespace command {

// Runs the command line; returns the process exit status.
int Run(int argc, char** argv, const std::string& platform, const std::string& revision);

}  // namespace command
