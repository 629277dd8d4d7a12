// The small expression languages of model annotations and SQL files:
//
//   where:   Status = ? and (Name = ? or Email = 'x y')
//   orderBy: createdAt desc, id
//
// and the statement splitter that cuts an SQL file at semicolons outside
// quoted text and comments.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"

namespace utils {

// Called for each comparison with (name, operator, compared token) and for
// each connective or parenthesis with (that token, "", "").
using WhereCallback = std::function<void(std::string_view name, std::string_view op, std::string_view value)>;

// Whether `token` is one of the comparisons of a condition.
bool IsComparison(std::string_view token);

// Walks a condition. Comparisons use =, <, >, <=, >= and <>, separated from
// their operands by blanks; and, or and not (any case) connect them. Other
// operators are not understood: their left side is remembered as a name
// and the comparison is dropped.
void Where(std::string_view expression, const WhereCallback& callback);

// Tokens of a condition: blanks separate, parentheses stand alone, single
// or double quotes group and are dropped.
std::vector<std::string> whereParse(std::string_view expression);

// What an ordering resolver gives for a key.
struct OrderKey {
  std::string column;     // column name
  std::string attribute;  // attribute name
  std::string type;       // the attribute's type text
};
using OrderResolver = std::function<base::Result<OrderKey>(std::string_view key)>;

// Writes an ordering as SQL: each key as prefix`column` through `resolve`,
// a direction after it, asc or desc in any letter case, as " ASC" or
// " DESC", the commas between keys as ", ". The whole ordering is read
// before anything is written: one that is empty, has a key the resolver
// refuses or is not keys with optional directions separated by commas fails
// with "invalid orderBy" and writes nothing. The Go framework's
// utils.SqlOrderBy is its twin; both read framework/utils/testdata/orderby.tsv.
base::Error SqlOrderBy(std::string_view expression, std::string& writer, std::string_view prefix,
                       const OrderResolver& resolve);

// Tokens of an ordering: blanks separate, "," stands alone.
std::vector<std::string> orderByParse(std::string_view expression);

// One step of a token scanner over SQL text (the contract of Go's
// bufio.SplitFunc): `advance` bytes are consumed and `token` is the next
// statement, without its ";". No token asks for more data; `final` marks
// the rest of the input delivered at its end, which stops the scan.
struct SplitResult {
  size_t advance = 0;
  std::optional<std::string_view> token;
  bool final = false;
};
SplitResult MySQLSplit(std::string_view data, bool at_eof);

// Whether a statement holds nothing MySQL would run: only blanks and
// comments ("/*!" ones excepted).
bool MySQLEmpty(std::string_view statement);

}  // namespace utils
