#include "archivelib/archivelib.h"

#include <gtest/gtest.h>

#include "support/process.h"

namespace {

// The library loads when asked for, and the command binary does not name it
// among the libraries the loader maps at start-up (it once came back through
// a library that linked it directly).
TEST(ArchiveLib, LoadedOnFirstUseAndNotLinked) {
  const archivelib::Lib& lib = archivelib::Get();
  EXPECT_EQ(lib.error, "");
  EXPECT_NE(lib.archive_write_new, nullptr);
  EXPECT_EQ(&archivelib::Get(), &lib);

  testing_support::ProcessResult r = testing_support::RunProcess({"readelf", "-d", FWKGEN_BIN});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("(NEEDED)"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("libarchive"), std::string::npos) << r.out;
}

}  // namespace
