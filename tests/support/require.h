// Tests that need a program or service the test command installs skip
// without it when run by hand, and fail when the suite requires it.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// True when the suite must not skip tests that need `what` ("MYSQL", "GO",
// "TSC", "CURL", "OPENSSL", "MAKE", "NGINX"): FWK_TEST_REQUIRE_<what>=1, which
// scripts/test sets for everything it installs.
bool Required(const std::string& what);

// True when `program` is an executable found in PATH.
bool HaveProgram(const std::string& program);

}  // namespace testing_support

// Skips the calling test (or SetUp) when `available` is false, or fails it
// when the suite requires `what`. `reason` says what is missing.
#define FWK_REQUIRE(what, available, reason)                                            \
  do {                                                                                  \
    if (!(available)) {                                                                 \
      if (::testing_support::Required(what)) {                                          \
        FAIL() << (reason) << ", but FWK_TEST_REQUIRE_" << (what) << "=1";             \
      }                                                                                 \
      GTEST_SKIP() << (reason);                                                         \
    }                                                                                   \
  } while (0)

// FWK_REQUIRE for a program in PATH that the test packages install.
#define FWK_REQUIRE_PROGRAM(what, program) \
  FWK_REQUIRE(what, ::testing_support::HaveProgram(program), std::string(program) + " is not installed")
