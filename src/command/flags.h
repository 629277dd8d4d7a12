// The flags every command accepts, registered afresh on the chosen command.
#pragma once

#include <string>

#include "flag/flag.h"

namespace command {

struct SharedFlags {
  bool verbose = false;
  bool force = false;
  bool bin = false;
  bool withoutPool = false;
  std::string category;
  std::string prefix;
  std::string output;    // -o
  std::string os;
  std::string arch;
  std::string username;
  std::string addr;
  std::string ref;
};

// The process-wide flag values.
SharedFlags& Flags();

// Resets the values and registers the flags on `set`, in their fixed order.
void RegisterSharedFlags(flag::FlagSet& set);

}  // namespace command
