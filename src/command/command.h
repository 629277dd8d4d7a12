// The tool's command table: the shared flags, the twenty command records and
// their handlers.
#pragma once

#include <string>

#include "stub/skeleton.h"

namespace command {

// The tool's version, and the embedded application skeleton's identity.
inline constexpr const char* kVersion = "v0.1.5";
inline constexpr const char* kStubName = stub::StubName;
inline constexpr const char* kStubVersion = stub::StubVersion;

// Registers the commands and runs the command line; returns the exit status.
// `platform` is "os/arch" of the build, `revision` the tool's commit id.
int Run(int argc, char** argv, const std::string& platform, const std::string& revision);

}  // namespace command
