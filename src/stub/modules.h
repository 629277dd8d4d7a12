// Module paths fixed for a build of the tool: the framework the generated
// code imports (its cmd, mysql, utils and web packages) and the skeleton
// new projects start from.
#pragma once

namespace stub {

inline constexpr const char* frameworkModule = "github.com/fernwick/framework";
inline constexpr const char* skeletonModule = "github.com/fernwick/app-stub";

}  // namespace stub
