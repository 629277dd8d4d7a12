# Helpers shared by every package's CMakeLists.txt.

# fwk_library(<package> [SOURCES ...] [DEPS ...])
# Declares the library fwk_<package> from the given sources, or from every
# *.cc of the calling directory when none are given. Headers are included as
# "<package>/<file>.h" from src/.
function(fwk_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  endif()
  add_library(fwk_${name} STATIC ${ARG_SOURCES})
  target_include_directories(fwk_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fwk_${name} PUBLIC ${ARG_DEPS})
endfunction()

# fwk_test(<name> [SOURCES ...] [DEPS ...] [LABELS ...] [SERIAL <gtest-filter>]
#          [ONE_PROCESS])
# Sources default to every *_test.cc of the calling directory.
# A GoogleTest binary whose tests CTest lists one by one ("<name>.Suite.Test"),
# each run in a process of its own, so that a skipped test is reported as
# skipped and not as passed. The tests of one binary were written to run one
# after the other (shared tables, temporary files): they hold a lock named
# after the binary, and only tests of different binaries run side by side.
# Tests matching SERIAL run with nothing else beside them. Tests run with the
# build directory in FWKGEN_BIN and the source tree in FWK_SOURCE_DIR.
#
# ONE_PROCESS runs the whole binary as the one test "<name>", for binaries
# whose tests share a costly fixture (a generated application built and
# started once per process): CTest reports it skipped when any of its tests
# skipped. Run the binary with --gtest_filter to pick single tests.
# fwk_test_code(<target>)
# Test code is compiled without optimisation: it runs for moments, and its
# units (GoogleTest's macros over tables of cases) compile in half the time.
# The code under test stays in its libraries, built as it ships.
function(fwk_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

include(GoogleTest)
function(fwk_test name)
  cmake_parse_arguments(ARG "ONE_PROCESS" "SERIAL" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fwk_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    FWKGEN_BIN="$<TARGET_FILE:fwkgen>"
    FWK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  fwk_test_code(${name})
  set(properties RESOURCE_LOCK ${name})
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ${properties} SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    return()
  endif()
  # Listing the tests runs the binary; a loaded machine may take a while.
  set(discover TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 120)
  if(ARG_SERIAL)
    gtest_discover_tests(${name} ${discover} TEST_FILTER "-${ARG_SERIAL}" PROPERTIES ${properties})
    gtest_discover_tests(${name} ${discover} TEST_FILTER "${ARG_SERIAL}" PROPERTIES RUN_SERIAL TRUE ${properties})
  else()
    gtest_discover_tests(${name} ${discover} PROPERTIES ${properties})
  endif()
endfunction()
