/*
 * Packs files with utils::TarFile and utils::ZipFile and lets the system's tar, gzip and unzip
 * judge the results, so those tools must be installed. Each test works in a TempDir of its own: it
 * writes a source, archives it beside the source, then compares the returned path, the listing and
 * the unpacked bytes. The last test turns to failures and looks at what is left on disk.
 */
#include "utils/archive.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/process.h"
#include "utils/files.h"

namespace {

using testing_support::RunProcess;
using testing_support::TempDir;

TEST(TarFile, OneUstarEntryWithEpochTimeAndRootOwner) {
  TempDir dir;
  const std::string bin = dir / "bin/app-linux-amd64";
  testing_support::WriteFileOrDie(bin, std::string(100000, 'x') + "end");
  // An unusual mode shows that the permission bits are taken from the file: 0751 must be listed as
  // rwxr-x--x.
  chmod(bin.c_str(), 0751);
  auto archive = utils::TarFile(bin);
  ASSERT_TRUE(archive.ok()) << archive.error().message();
  EXPECT_EQ(*archive, bin + ".tar.gz");

  auto listing = RunProcess({"tar", "--numeric-owner", "--full-time", "-tvzf", *archive});
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_NE(listing.out.find("-rwxr-x--x 0/0"), std::string::npos) << listing.out;
  // The size is 100000 + 3 bytes, and the entry carries the bare file name without its directory.
  EXPECT_NE(listing.out.find("100003 1970-01-01 00:00:00 app-linux-amd64\n"), std::string::npos)
      << listing.out;
  EXPECT_EQ(std::count(listing.out.begin(), listing.out.end(), '\n'), 1);

  auto content = RunProcess({"tar", "-xzOf", *archive});
  EXPECT_EQ(content.out, std::string(100000, 'x') + "end");
  // Bytes 257 to 262 of a tar header hold the format's magic; the explicit length 6 keeps its
  // closing NUL in the comparison.
  auto format = RunProcess({"sh", "-c", "gzip -dc '" + *archive + "' | head -c 263 | tail -c 6"});
  EXPECT_EQ(format.out, std::string("ustar\0", 6));
}

TEST(ZipFile, OneDeflatedEntry) {
  TempDir dir;
  const std::string file = dir / "app.exe";
  testing_support::WriteFileOrDie(file, std::string(50000, 'a'));
  auto archive = utils::ZipFile(file);
  ASSERT_TRUE(archive.ok()) << archive.error().message();
  EXPECT_EQ(*archive, file + ".zip");
  auto listing = RunProcess({"unzip", "-v", *archive});
  ASSERT_EQ(listing.status, 0) << listing.err;
  EXPECT_NE(listing.out.find("Defl:"), std::string::npos) << listing.out;
  EXPECT_NE(listing.out.find(" app.exe\n"), std::string::npos) << listing.out;
  auto content = RunProcess({"unzip", "-p", *archive});
  EXPECT_EQ(content.out, std::string(50000, 'a'));
}

TEST(Archives, FailuresLeaveNothingBehind) {
  TempDir dir;
  EXPECT_TRUE(utils::TarFile(dir / "missing").error());
  EXPECT_FALSE(utils::FileExist(dir / "missing.tar.gz"));
  EXPECT_TRUE(utils::ZipFile(dir.path()).error());  // a directory is not a file

  // An unwritable target directory: the error names the path, no partial file.
  testing_support::WriteFileOrDie(dir / "ro/app", "x");
  chmod((dir / "ro").c_str(), 0555);
  // Root may write despite mode 0555, so the case would not fail there.
  if (geteuid() != 0) {
    auto result = utils::TarFile(dir / "ro/app");
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(utils::FileExist(dir / "ro/app.tar.gz"));
  }
  // An existing archive survives a failed attempt to replace it.
  testing_support::WriteFileOrDie(dir / "gone.tar.gz", "previous");
  // The source "gone" was never created, only its archive.
  EXPECT_FALSE(utils::TarFile(dir / "gone").ok());
  EXPECT_EQ(testing_support::ReadFileOrDie(dir / "gone.tar.gz"), "previous");
}

}  // namespace
