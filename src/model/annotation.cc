/*
 * Maps annotation names to positions by a linear scan and back by index, so kAnnotationNames has
 * to keep the order of the Annotation enum.
 */
#include "model/annotation.h"

namespace model {

int AnnotationPosition(std::string_view name) {
  for (size_t i = 0; i < kAnnotationNames.size(); ++i)
    if (kAnnotationNames[i] == name) return static_cast<int>(i);
  return kNoAnnotation;
}

std::string_view AnnotationName(int position) {
  if (position < 0 || position >= static_cast<int>(kAnnotationNames.size())) return {};
  return kAnnotationNames[position];
}

}  // namespace model
