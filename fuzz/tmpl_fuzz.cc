// libFuzzer target for the template engine: parses the input as a template
// and, when it parses, runs it against a small fixed data set with a few
// functions. Any crash, sanitizer report or hang is a bug; errors are fine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tmpl/template.h"

namespace {

struct Item {
  std::string Name;
  int64_t Size = 0;
  std::string Upper() const { return Name + "!"; }
  std::vector<Item> Children() const { return {Item{Name + ".a", Size + 1}, Item{Name + ".b", Size + 2}}; }
  base::Result<std::string> At(int i) const {
    if (i < 0) return base::Error("negative");
    return Name.substr(0, static_cast<size_t>(i) % (Name.size() + 1));
  }
};

const tmpl::Value& Data() {
  static const tmpl::Value data = [] {
    tmpl::Type<Item>("fuzz.Item")
        .Field("Name", &Item::Name)
        .Field("Size", &Item::Size)
        .Method("Upper", &Item::Upper)
        .Method("Children", &Item::Children)
        .Method("At", &Item::At);
    tmpl::Map m;
    m.emplace("S", "text");
    m.emplace("I", 3);
    m.emplace("F", 2.5);
    m.emplace("L", tmpl::List{1, "two", 3.0, tmpl::Value::Nil()});
    m.emplace("M", tmpl::Map{{"a", 1}, {"b", tmpl::List{true, false}}});
    m.emplace("R", tmpl::Value::From(Item{"item", 7}));
    m.emplace("Rs", tmpl::Value::From(std::vector<Item>{{"x", 1}, {"y", 2}}));
    return tmpl::Value(std::move(m));
  }();
  return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  // Nested loops multiply: keep runs short rather than report slow inputs.
  size_t loops = 0;
  for (size_t at = text.find("range"); at != std::string_view::npos; at = text.find("range", at + 1)) ++loops;
  if (loops > 4 || size > 4096) return 0;

  tmpl::Template t("fuzz");
  t.Funcs({{"up", [](std::string_view s) { return std::string(s) + "^"; }},
           {"pair", [](tmpl::Value a, tmpl::Value b) { return tmpl::List{a, b}; }},
           {"bad", [](int i) -> base::Result<int> {
              if (i > 1) return base::Error("too big");
              return i;
            }}});
  if (t.Parse(text)) return 0;
  std::string out;
  (void)t.Execute(out, Data());
  return 0;
}
