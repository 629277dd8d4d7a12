// Models read from Go source, for tests of what is derived from them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stub/model_dir.h"
#include "stub/parse_models.h"

namespace stub_test {

// A parse error fails the test without stopping it, and the caller goes on with an empty
// collection.
inline model::ModelCollection ReadModels(const std::string& source) {
  ModelDir dir;
  dir.Write("models.go", source);
  auto models = stub::ParseModels(dir.path());
  EXPECT_TRUE(models.ok()) << models.error().message();
  return models.ok() ? *models : model::ModelCollection();
}

// Keeps the collection's order, so a comparison with a list of names checks the order too.
inline std::vector<std::string> Names(const model::ModelCollection& c) {
  std::vector<std::string> out;
  for (const model::Model& m : c) out.push_back(m.ModelName);
  return out;
}

inline std::vector<std::string> Names(const model::AttributeCollection& c) {
  std::vector<std::string> out;
  for (const model::Attribute& a : c) out.push_back(a.AttributeName);
  return out;
}

// The result refers into c, which must outlive it. An unknown name fails the test and yields the
// first model, so c must not be empty.
inline const model::Model& Find(const model::ModelCollection& c, const std::string& name) {
  for (const model::Model& m : c)
    if (m.ModelName == name) return m;
  ADD_FAILURE() << "no model " << name;
  return c[0];
}

}  // namespace stub_test
