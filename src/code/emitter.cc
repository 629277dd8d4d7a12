/*
 * Builds generated text by appending templates to a string, with each $name$ replaced by the value
 * stored for it. Set overwrites an existing entry, so a generator can reuse one name for each step
 * of a loop. Line and Para both go through Put, then add one newline or two.
 */
#include "code/emitter.h"

#include <stdexcept>

namespace code {

Emitter& Emitter::Set(std::string_view name, std::string value) {
  for (auto& var : vars_) {
    if (var.first == name) {
      var.second = std::move(value);
      return *this;
    }
  }
  vars_.emplace_back(std::string(name), std::move(value));
  return *this;
}

const std::string* Emitter::Lookup(std::string_view name) const {
  for (const auto& var : vars_) {
    if (var.first == name) return &var.second;
  }
  return nullptr;
}

Emitter& Emitter::Put(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t dollar = text.find('$', i);
    if (dollar == std::string_view::npos) {
      out_.append(text.substr(i));
      break;
    }
    out_.append(text.substr(i, dollar - i));
    size_t close = text.find('$', dollar + 1);
    if (close == std::string_view::npos) {
      throw std::logic_error("unterminated substitution in: " + std::string(text));
    }
    std::string_view name = text.substr(dollar + 1, close - dollar - 1);
    // Two dollars in a row stand for one literal dollar.
    if (name.empty()) {
      out_ += '$';
    } else if (const std::string* value = Lookup(name)) {
      out_.append(*value);
    } else {
      // A generator bug, caught by the first test that writes the line.
      throw std::logic_error("unknown substitution $" + std::string(name) + "$");
    }
    // Goes on after the closing dollar, so inserted values are not scanned again and the middle
    // pair in $Model$$Key$ is not taken for an empty name.
    i = close + 1;
  }
  return *this;
}

Emitter& Emitter::Line(std::string_view text) {
  Put(text);
  out_ += '\n';
  return *this;
}

Emitter& Emitter::Para(std::string_view text) {
  Put(text);
  out_ += "\n\n";
  return *this;
}

}  // namespace code
