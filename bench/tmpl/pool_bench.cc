// Renders a pool-like template (pool.tmpl) over 1,000 synthetic models with
// our engine. pool_bench.go does the same with Go's text/template on
// equivalent types; run.sh runs both and compares outputs and times.
//
//   tmpl_bench [benchmark flags]   measure
//   tmpl_bench --dump FILE         write one rendering to FILE
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "tmpl/template.h"

namespace {

// The ignored flag is not registered with the engine; it reaches a template only through its
// effect on TableColumns.
struct Attribute {
  std::string AttributeName;
  std::string AttributeType;
  bool ignored = false;
};

// Names are derived on each call, as the real views derive them.
struct Model {
  std::string name;
  std::vector<Attribute> attributes;

  std::string ModelName() const { return name; }
  // Lowers the first letter by its distance from 'A': "OrderItem7" gives "orderItem7". The name
  // must not be empty and must start with an ASCII capital.
  std::string VariableName() const {
    std::string s = name;
    s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
  }
  std::string PluralName() const { return name + "s"; }
  std::string PluralVariable() const { return VariableName() + "s"; }
  // A new collection each call, of the attributes that are table columns.
  std::vector<const Attribute*> TableColumns() const {
    // The pointers lead into attributes, so they hold only while the model stays in place and its
    // vector is unchanged.
    std::vector<const Attribute*> columns;
    for (const Attribute& a : attributes)
      if (!a.ignored) columns.push_back(&a);
    return columns;
  }
};

// Gives the Go literal for a type's zero value. Pointers are tested first, so "*string" gives nil;
// a type not listed falls through to a quoted empty string.
std::string Value(const Attribute& a) {
  const std::string& t = a.AttributeType;
  if (!t.empty() && t[0] == '*') return "nil";
  if (t == "int" || t == "int64" || t == "uint64" || t == "float64") return "0";
  if (t == "bool") return "false";
  return "\"\"";
}

// Makes the members reachable by name from templates. main calls it before anything is rendered.
void Register() {
  tmpl::Type<Attribute>("bench.Attribute")
      .Field("AttributeName", &Attribute::AttributeName)
      .Field("AttributeType", &Attribute::AttributeType);
  tmpl::Type<Model>("bench.Model")
      .Method("ModelName", &Model::ModelName)
      .Method("VariableName", &Model::VariableName)
      .Method("PluralName", &Model::PluralName)
      .Method("PluralVariable", &Model::PluralVariable)
      .Method("TableColumns", &Model::TableColumns);
}

// Makes the same models on every call, so a dump and a benchmark render equal data.
std::vector<Model> MakeModels(int n) {
  static const char* types[] = {"uint64", "string", "*time.Time", "bool", "int", "*string", "float64", "string"};
  std::vector<Model> models;
  for (int i = 0; i < n; ++i) {
    Model m;
    m.name = "OrderItem" + std::to_string(i);
    // Field5, a *string, is the ignored one, which leaves seven of the eight attributes as table
    // columns.
    for (int k = 0; k < 8; ++k)
      m.attributes.push_back(Attribute{"Field" + std::to_string(k), types[k], k == 5});
    models.push_back(std::move(m));
  }
  return models;
}

std::string ReadTemplate() {
  std::ifstream in(FWK_SOURCE_DIR "/bench/tmpl/pool.tmpl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Registers the function before parsing, the order BM_PoolParse follows too. A parse error ends
// the process, so callers get a parsed template.
tmpl::Template Parsed() {
  tmpl::Template t("pool");
  t.Funcs({{"value", Value}});
  if (base::Error err = t.Parse(ReadTemplate())) {
    std::cerr << err.message() << "\n";
    std::exit(1);
  }
  return t;
}

// Times rendering only; the models and the parsed template are made once, before the loop.
void BM_PoolTemplate(benchmark::State& state) {
  std::vector<Model> models = MakeModels(1000);
  tmpl::Template t = Parsed();
  tmpl::Value data = tmpl::Value::Ref(models);
  std::string out;
  for (auto _ : state) {
    // Clearing keeps the string's capacity, so later iterations measure rendering rather than
    // growth of the buffer.
    out.clear();
    if (base::Error err = t.Execute(out, data)) state.SkipWithError(err.message().c_str());
    benchmark::DoNotOptimize(out.data());
  }
  // Every iteration renders the same data, so the size of the last output stands for each of them.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_PoolTemplate)->Unit(benchmark::kMillisecond);

// The text is read once beforehand, so file access is not timed; setting up the template and its
// function is.
void BM_PoolParse(benchmark::State& state) {
  std::string text = ReadTemplate();
  for (auto _ : state) {
    tmpl::Template t("pool");
    t.Funcs({{"value", Value}});
    benchmark::DoNotOptimize(t.Parse(text));
  }
}
BENCHMARK(BM_PoolParse)->Unit(benchmark::kMicrosecond);

}  // namespace

// Registers the types first because both modes render.
int main(int argc, char** argv) {
  Register();
  // Handled before the benchmark library sees the arguments, as --dump is not one of its flags.
  if (argc == 3 && std::string(argv[1]) == "--dump") {
    std::vector<Model> models = MakeModels(1000);
    std::ofstream out(argv[2], std::ios::binary);
    // Writes straight to the file stream, while the benchmark renders into a string.
    if (base::Error err = Parsed().Execute(out, tmpl::Value::Ref(models))) {
      std::cerr << err.message() << "\n";
      return 1;
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
