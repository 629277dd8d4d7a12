// fwkgen entry point: hands the build's identity to the command table.
#include "buildinfo.h"
#include "command/command.h"

int main(int argc, char** argv) {
  return command::Run(argc, argv, FWK_BUILD_PLATFORM, FWK_BUILD_REVISION);
}
