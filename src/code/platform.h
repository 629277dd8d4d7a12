// The platform the tool itself runs on, in the Go tool chain's names.
#pragma once

namespace code {

// "linux", "darwin", "windows", "freebsd".
constexpr const char* HostOS() {
#if defined(__APPLE__)
  return "darwin";
#elif defined(_WIN32)
  return "windows";
#elif defined(__FreeBSD__)
  return "freebsd";
#else
  return "linux";
#endif
}

// "amd64", "arm64", "386", "arm".
constexpr const char* HostArch() {
#if defined(__aarch64__) || defined(__arm64__)
  return "arm64";
#elif defined(__i386__)
  return "386";
#elif defined(__arm__)
  return "arm";
#else
  return "amd64";
#endif
}

}  // namespace code
