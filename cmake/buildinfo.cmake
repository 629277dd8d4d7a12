# Platform string ("linux/amd64") and the tool's own git revision.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" FWK_OS)
set(FWK_ARCH "${CMAKE_SYSTEM_PROCESSOR}")
if(FWK_ARCH STREQUAL "x86_64" OR FWK_ARCH STREQUAL "AMD64")
  set(FWK_ARCH "amd64")
elseif(FWK_ARCH STREQUAL "aarch64")
  set(FWK_ARCH "arm64")
elseif(FWK_ARCH MATCHES "^i.86$")
  set(FWK_ARCH "386")
endif()
set(FWK_PLATFORM "${FWK_OS}/${FWK_ARCH}")

set(FWK_REVISION "0000000000000000000000000000000000000000")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _rev OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE _rc ERROR_QUIET)
  if(_rc EQUAL 0 AND _rev MATCHES "^[0-9a-f]+$")
    set(FWK_REVISION "${_rev}")
  endif()
endif()
# The skeleton's id: the last commit that changed the embedded skeleton.
set(FWK_STUB_REVISION "0000000000000000000000000000000000000000")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%H -- templates/app-stub
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _stub OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE _rc ERROR_QUIET)
  if(_rc EQUAL 0 AND _stub MATCHES "^[0-9a-f]+$")
    set(FWK_STUB_REVISION "${_stub}")
  endif()
endif()
# The domain config.json's defaults use when a project names none (the app
# section's domain and the auth address formed from it).
set(FWK_DEFAULT_DOMAIN "example.com" CACHE STRING "default domain of a project configuration")
configure_file(${CMAKE_SOURCE_DIR}/cmake/buildinfo.h.in ${CMAKE_BINARY_DIR}/generated/buildinfo.h @ONLY)
