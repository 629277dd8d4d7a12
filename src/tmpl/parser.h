// The parser: turns the items of one template text into trees, one for the
// text itself and one for each {{define}} and {{block}} in it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "tmpl/lexer.h"
#include "tmpl/node.h"

namespace tmpl {

struct ParsedTree {
  std::string name;
  ListNode* root;  // owned by the Source
};

struct ParseOptions {
  LexOptions lex;
  // The function a name stands for, or null when there is none: calling an
  // unknown function is a parse error.
  std::function<const Func*(std::string_view name)> find_func;
};

// Parses source.text, adding the nodes to source.arena. On success `trees`
// holds the text's own tree (named source.name) first, then the defined
// templates. Errors read "template: NAME:LINE: message".
base::Error Parse(Source& source, const ParseOptions& options, std::vector<ParsedTree>& trees);

// Go's strconv.Unquote for "..." and `...` literals; false on bad syntax.
bool UnquoteString(std::string_view quoted, std::string& out);

}  // namespace tmpl
