// The header that opens every generated source file.
#pragma once

#include <string>

namespace stub {

// Appends the five comment lines of the generated-file header to `out`. The
// first line carries the years "2020-YYYY" (just "2020" in that year).
void CopyRight(std::string& out);

// The header for a given current year (for tests).
std::string CopyRightText(int year);

}  // namespace stub
