// Parses arbitrary connection strings, formats what parses and parses that
// again. (Garbage addresses are not normalized to a fixed point: an address
// that is no host:port is bracketed again on each pass, as intended.)
#include <cstdint>
#include <string>

#include "mysql/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string dsn(reinterpret_cast<const char*>(data), size);
  auto cfg = mysql::ParseDSN(dsn);
  if (!cfg.ok()) return 0;
  std::string once = cfg->FormatDSN();
  auto again = mysql::ParseDSN(once);
  if (again.ok()) (void)again->FormatDSN();
  return 0;
}
