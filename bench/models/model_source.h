// Generated model files of realistic shape for benchmarks: an annotated
// struct, its collection type and a dozen methods with bodies and comments.
#pragma once

#include <string>

namespace bench {

// The source of model file number `index` (a few hundred lines).
std::string ModelSource(int index);

}  // namespace bench
