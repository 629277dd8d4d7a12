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

# fwk_test(<name> [SOURCES ...] [DEPS ...] [LABELS ...])
# Sources default to every *_test.cc of the calling directory.
# A GoogleTest binary registered with CTest as one test per binary. Tests run
# with the build directory in FWKGEN_BIN and the source tree in FWK_SOURCE_DIR.
function(fwk_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fwk_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    FWKGEN_BIN="$<TARGET_FILE:fwkgen>"
    FWK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
