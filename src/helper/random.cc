/*
 * Draws random strings from the kernel through getrandom and random integers from a per-thread
 * Mersenne Twister that is seeded once.
 */
#include "helper/random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace helper {

base::Result<std::string> RandomStringWithCharset(int n, std::string_view charset) {
  if (n <= 0 || charset.empty()) return base::Error("invalid length");
  std::string bytes(static_cast<size_t>(n), '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    // A call may return fewer bytes than asked, so the loop continues from filled.
    ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return base::Error(std::string("read random: ") + std::strerror(errno));
    }
    filled += static_cast<size_t>(got);
  }
  // Each byte picks one character: with 62 characters, 200 gives index 14.
  for (char& c : bytes) c = charset[static_cast<unsigned char>(c) % charset.size()];
  return bytes;
}

std::string RandString(int n) {
  base::Result<std::string> s = RandomStringWithCharset(n, kRandomAlphabet);
  return s.ok() ? *s : std::string();
}

int RandInt(int min, int max) {
  if (min <= 0 || max <= 0) return 0;
  if (min >= max) return max;
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  // Both bounds are inclusive, hence the -1: min 3 and max 7 draw 0 to 3 and return 3 to 6.
  std::uniform_int_distribution<int> dist(0, max - min - 1);
  return min + dist(engine);
}

}  // namespace helper
