/*
 * Keeps one process-wide record of the shared switches and binds a command's flag set to it. The
 * set is given the addresses of the record's fields, so parsing fills in what Flags() returns.
 */
#include "command/flags.h"

namespace command {

SharedFlags& Flags() {
  static SharedFlags flags;
  return flags;
}

void RegisterSharedFlags(flag::FlagSet& set) {
  SharedFlags& f = Flags();
  // Assigned in place, so the fields keep their addresses and nothing from an earlier registration
  // is left over.
  f = SharedFlags{};
  set.BoolVar(&f.verbose, "verbose", false, "make the operation more talkative");
  set.BoolVar(&f.verbose, "v", false, "make the operation more talkative");
  set.BoolVar(&f.force, "force", false, "overwrite file without warn");
  set.BoolVar(&f.force, "f", false, "overwrite file without warn");
  set.BoolVar(&f.bin, "bin", false, "bin");
  set.BoolVar(&f.withoutPool, "withoutPool", false, "withoutPool");
  set.StringVar(&f.category, "category", "", "category");
  set.StringVar(&f.category, "c", "", "category");
  set.StringVar(&f.prefix, "prefix", "", "prefix");
  set.StringVar(&f.output, "o", "", "output file");
  set.StringVar(&f.os, "os", "", "os");
  set.StringVar(&f.arch, "arch", "", "arch");
  set.StringVar(&f.username, "username", "", "username");
  set.StringVar(&f.addr, "addr", "", "ip address");
  set.StringVar(&f.ref, "ref", "", "withTimestamps");
}

}  // namespace command
