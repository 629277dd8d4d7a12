// Shared fixture of the table tests: the data most cases run against,
// the functions they may call, and the runner. The expected outputs and
// messages in the tables are those of Go 1.19's text/template for the same
// template, data and functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tmpl/template.h"

namespace tmpl_test {

using tmpl::Value;

inline Value FromJson(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return Value::Nil();
    case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return Value(j.get<int64_t>());
    case nlohmann::json::value_t::number_float: return Value(j.get<double>());
    case nlohmann::json::value_t::string: return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      tmpl::List list;
      for (const auto& e : j) list.push_back(FromJson(e));
      return Value(std::move(list));
    }
    case nlohmann::json::value_t::object: {
      tmpl::Map map;
      for (const auto& [k, v] : j.items()) map.emplace(k, FromJson(v));
      return Value(std::move(map));
    }
    default: return Value();
  }
}

inline Value FromJson(const char* text) { return FromJson(nlohmann::json::parse(text)); }

// A map of strings, numbers, lists, maps and nils.
inline Value Fixture() {
  return FromJson("{\"S\": \"hello\", \"I\": 42, \"N\": -7, \"F\": 1.5, \"B\": true, \"Z\": 0, \"E\": \"\", \"L\": [\"a\", \"b\", \"c\"], \"IL\": [1, 2, 3], \"M\": {\"x\": 1, \"a\": \"A\", \"b\": [1, 2]}, \"Nil\": null, \"Empty\": [], \"EM\": {}, \"Big\": 1234567.0, \"Small\": 0.0001, \"Nested\": {\"Inner\": {\"Deep\": \"deep\"}}, \"Q\": \"a\\\"b<c>&'d\", \"U\": \"h\\u00e9llo w\\u00f6rld\", \"Fl\": [1.5, 2.25]}");
}

inline tmpl::FuncMap TestFuncs() {
  return {
      {"upper", [](std::string_view s) {
         std::string out(s);
         for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         return out;
       }},
      {"fail", [](std::string_view s) -> base::Result<std::string> {
         return base::Error("failed: " + std::string(s));
       }},
      {"add", [](int a, int b) { return a + b; }},
      {"join", [](std::string_view sep, tmpl::Rest<std::string_view> parts) {
         std::string out;
         for (size_t i = 0; i < parts.size(); ++i) {
           if (i > 0) out += sep;
           out += parts[i];
         }
         return out;
       }},
      {"list", [](tmpl::Rest<Value> items) { return tmpl::List(items.begin(), items.end()); }},
      {"err", [] { return base::Error("an error value"); }},
  };
}

struct Case {
  const char* name;
  const char* text;
  Value data;
  const char* out;    // what Execute wrote (also when it failed)
  const char* error;  // the error message, "" for success
  const char* option = nullptr;
};

inline void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tmpl::Template t("t");
    t.Funcs(TestFuncs());
    if (c.option) {
      ASSERT_FALSE(t.Option(c.option));
    }
    std::string out;
    base::Error err = t.Parse(c.text);
    if (!err) err = t.Execute(out, c.data);
    EXPECT_EQ(out, c.out) << c.text;
    EXPECT_EQ(err.message(), c.error) << c.text;
  }
}

}  // namespace tmpl_test
