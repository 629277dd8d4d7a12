/*
 * Gives server errors an identity by number and converts them between a record and a chained error
 * value. ToError puts the formatted text on top of the shared sentinel for its number, and
 * AsMySQLError walks the chain to that sentinel and parses the text back into a record. The format
 * written by Error() and the parser must therefore change together. The sentinel table is shared
 * by all threads under numbers_mu.
 */
#include "mysql/errors.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/core.h>

namespace mysql {
namespace {

// One sentinel per error number, so that errors with equal numbers compare
// as the same error (err.Is(ErrorNumber(1062))).
std::mutex numbers_mu;
std::map<uint16_t, base::Error>& Numbers() {
  static std::map<uint16_t, base::Error> numbers;
  return numbers;
}

bool IsNumberSentinel(const base::Error& e, uint16_t* number) {
  const std::string& m = e.message();
  constexpr std::string_view prefix = "mysql server error ";
  if (m.compare(0, prefix.size(), prefix) != 0) return false;
  uint16_t n = static_cast<uint16_t>(std::stoul(m.substr(prefix.size())));
  std::lock_guard<std::mutex> lock(numbers_mu);
  auto it = Numbers().find(n);
  // Matching text is not enough: the error must also equal the registered sentinel.
  if (it == Numbers().end() || !(it->second == e)) return false;
  *number = n;
  return true;
}

}  // namespace

base::Error ErrorNumber(uint16_t number) {
  // One lock spans lookup and insertion, so two threads asking for a new number get the same
  // sentinel.
  std::lock_guard<std::mutex> lock(numbers_mu);
  auto it = Numbers().find(number);
  if (it != Numbers().end()) return it->second;
  base::Error e(fmt::format("mysql server error {}", number));
  Numbers().emplace(number, e);
  return e;
}

std::string MySQLError::Error() const {
  if (SQLState[0] != 0) {
    return fmt::format("Error {} ({}): {}", Number, std::string_view(SQLState.data(), 5), Message);
  }
  return fmt::format("Error {}: {}", Number, Message);
}

base::Error MySQLError::ToError() const { return base::Error(Error(), ErrorNumber(Number)); }

std::shared_ptr<const MySQLError> AsMySQLError(const base::Error& err) {
  for (base::Error e = err; e; e = e.cause()) {
    uint16_t number;
    base::Error cause = e.cause();
    if (!cause || !IsNumberSentinel(cause, &number)) continue;
    auto me = std::make_shared<MySQLError>();
    me->Number = number;
    std::string_view m = e.message();
    // Cutting at the first ": " keeps parentheses inside the message from being taken for a state.
    auto colon = m.find(": ");
    std::string_view head = m.substr(0, colon);
    if (colon != std::string_view::npos) me->Message = std::string(m.substr(colon + 2));
    auto paren = head.find(" (");
    // The 8 is " (", five state characters and ")". "Error 1045 (28000)" has paren at 10 and size
    // 18, so it just fits.
    if (paren != std::string_view::npos && head.size() >= paren + 8) {
      std::copy_n(head.data() + paren + 2, 5, me->SQLState.begin());
    }
    return me;
  }
  return nullptr;
}

base::Logger& DefaultLogger() {
  static base::Logger logger(stderr, "[mysql] ", base::Logger::kStandard);
  return logger;
}

}  // namespace mysql
