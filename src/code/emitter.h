// The line-emission helper every back-end generator writes through.
//
// Generated text is composed line by line. A text may hold named
// substitutions written $name$ (set with Set; "$$" writes one "$"), so a
// generator's source shows each emitted line almost as it will appear:
//
//   e.Set("Model", "OrderItem");
//   e.Para("func Create$Model$Repository() contract.I$Model$ {");
//
// Line ends a line with one line feed (a *line end*), Para with two (a
// *paragraph end*, leaving an empty line). Put writes without a line end, for
// lines composed from several pieces and the field-list printers.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace code {

class Emitter {
 public:
  explicit Emitter(std::string& out) : out_(out) {}

  Emitter& Set(std::string_view name, std::string value);
  Emitter& Put(std::string_view text);
  Emitter& Line(std::string_view text = "");
  Emitter& Para(std::string_view text);
  // The separator the frame writes after each section: one line feed.
  Emitter& End() { out_ += '\n'; return *this; }

  std::string& out() { return out_; }

 private:
  const std::string* Lookup(std::string_view name) const;

  std::string& out_;
  std::vector<std::pair<std::string, std::string>> vars_;
};

}  // namespace code
