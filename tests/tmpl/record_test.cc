// C++ records seen from templates through their registration: fields,
// methods with arguments and errors, collections, nil references, String
// methods, embedding, and the lifetime of records returned by value. The
// expected texts are those of Go's text/template on equivalent Go types.
#include <memory>
#include <mutex>
#include <sstream>

#include <gtest/gtest.h>

#include "tmpl/template.h"

namespace tmpl_test {
namespace {

using tmpl::Value;

struct Attr {
  std::string AttributeName;
  std::string AttributeType;
  // Works on a copy and lowers the first character alone, so "ID" becomes "iD" and "UserName"
  // becomes "userName", while the record stays unchanged.
  std::string VariableName() const {
    std::string s = AttributeName;
    s[0] = static_cast<char>(std::tolower(s[0]));
    return s;
  }
};

// Being a vector as well as a registered record, it can be ranged over, indexed and measured by
// the built-ins, and also answers .Len and .Index as methods.
struct AttrColl : std::vector<Attr> {
  using std::vector<Attr>::vector;
  int Len() const { return static_cast<int>(size()); }
  // Returns a reference into the collection, so a template value made from it depends on the
  // collection staying alive. A negative i turns into a huge size_t and at throws for it, as for
  // an index past the end.
  const Attr& Index(int i) const { return at(static_cast<size_t>(i)); }
};

// The field order is part of its use, since the tests build it with brace lists of name,
// attributes and link.
struct Model {
  std::string ModelName;
  // Must hold at least one entry before PrimaryKeys is called, as that copies the range up to
  // begin() + 1.
  AttrColl Attributes;
  // Null at the end of the chain. The user links to the role and the role to nothing, so
  // .M.Link.Link is the nil reference the error row needs.
  std::shared_ptr<Model> Link;

  // A new collection each call: the template must keep it alive.
  AttrColl PrimaryKeys() const { return AttrColl(Attributes.begin(), Attributes.begin() + 1); }
  // i counts from 0, so Column 1 "x." gives "x.UserName". The prefix is copied into the result,
  // which does not depend on the caller's text.
  std::string Column(int i, std::string_view prefix) const {
    return std::string(prefix) + Attributes.at(static_cast<size_t>(i)).AttributeName;
  }
  base::Result<std::string> Check(bool ok) const {
    // The message given here is the cause. The template wraps it with the position and "error
    // calling Check".
    if (!ok) return base::Error("check failed");
    return std::string("fine");
  }
};

struct Named {
  std::string N;
};

// A record answering for the members of the model it embeds, with one
// member of its own that hides the model's.
struct Data {
  // Must not be null, because ModelName below reads through it.
  std::shared_ptr<Model> model;
  std::string Extra;
  std::string ModelName() const { return "Data:" + model->ModelName; }
};

// Registration is shared by the whole process while every World asks for it, so the flag lets the
// first call do the work and later ones return at once.
void Register() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The name given here is the one error texts and TypeName show, and it need not match the C++
    // name.
    tmpl::Type<Attr>("main.Attr")
        .Field("AttributeName", &Attr::AttributeName)
        .Field("AttributeType", &Attr::AttributeType)
        .Method("VariableName", &Attr::VariableName);
    tmpl::Type<AttrColl>("main.AttrColl").Method("Len", &AttrColl::Len).Method("Index", &AttrColl::Index);
    // Fields and methods fail differently when misused. A field given arguments "cannot be invoked
    // as function", while a method checks its count, so Column with none says want 2 got 0.
    tmpl::Type<Model>("main.Model")
        .Field("ModelName", &Model::ModelName)
        .Field("Attributes", &Model::Attributes)
        .Field("Link", &Model::Link)
        .Method("PrimaryKeys", &Model::PrimaryKeys)
        .Method("Column", &Model::Column)
        .Method("Check", &Model::Check);
    // The String function serves plain printing, %s and %v. The %d verb bypasses it and formats
    // the fields, giving {%!d(string=x)}.
    tmpl::Type<Named>("main.Named").Field("N", &Named::N).String([](const Named& n) { return "named:" + n.N; });
    // A name is looked up among Data's own members first and then in the model, so ModelName gives
    // "Data:User" and PrimaryKeys comes from the model.
    tmpl::Type<Data>("main.Data").Embed(&Data::model).Field("Extra", &Data::Extra).Method("ModelName", &Data::ModelName);
  });
}

// Members are initialized in the order they are declared: user needs role, and models needs both.
// Moving them would read an object not yet built.
struct World {
  std::shared_ptr<Model> role = std::make_shared<Model>(Model{"Role", {{"ID", "uint64"}}, nullptr});
  std::shared_ptr<Model> user = std::make_shared<Model>(
      Model{"User", {{"ID", "uint64"}, {"UserName", "string"}, {"CreatedAt", "*time.Time"}}, role});
  std::vector<std::shared_ptr<Model>> models{user, role};
  Named named{"x"};
  Value data;

  World() {
    Register();
    tmpl::Map m;
    m.emplace("M", Value::Ref(user));
    m.emplace("Ms", Value::Ref(models));
    m.emplace("Named", Value::Ref(named));
    // A null pointer that still has a type. It prints <nil> and not <no value>, and counts as
    // false in an if.
    m.emplace("NP", Value::Ref(static_cast<const Model*>(nullptr)));
    data = Value(std::move(m));
  }
};

// Takes the record itself, so passing it a string from a template is a type error. A type starting
// with "*" gives "nil", and the others, string included, give "0".
std::string ZeroValue(const Attr& a) { return a.AttributeType.starts_with("*") ? "nil" : "0"; }

struct Row {
  const char* text;
  const char* out;
  const char* error;
};

TEST(Record, MatchesGo) {
  World w;
  // The offset in a chain's error is that of its second field, however far along the failing name
  // is. Both .M.Nope and .M.Link.Link.ModelName report 4, since ".M" takes offsets 2 and 3.
  const Row rows[] = {
      {"{{.M.ModelName}}", "User", ""},
      {"{{.M.PrimaryKeys.Len}}", "1", ""},
      {"{{(.M.PrimaryKeys.Index 0).AttributeName}}", "ID", ""},
      {"{{$.M.Link.PrimaryKeys.Len}}", "1", ""},
      {"{{.M.Nope}}", "", "template: t:1:4: executing \"t\" at <.M.Nope>: can't evaluate field Nope in type main.Model"},
      {"{{.M.ModelName 1}}", "",
       "template: t:1:4: executing \"t\" at <.M.ModelName>: ModelName has arguments but cannot be invoked as function"},
      {"{{.M.Column}}", "", "template: t:1:4: executing \"t\" at <.M.Column>: wrong number of args for Column: want 2 got 0"},
      {"{{.M.Column 1 \"x.\"}}", "x.UserName", ""},
      {"{{.M.Column \"a\" \"b\"}}", "", "template: t:1:12: executing \"t\" at <\"a\">: expected integer; found \"a\""},
      {"{{.M.Link.Link.ModelName}}", "",
       "template: t:1:4: executing \"t\" at <.M.Link.Link.ModelName>: nil pointer evaluating main.Model.ModelName"},
      {"{{range $i, $a := .M.Attributes}}{{$i}}{{$a.VariableName}} {{value $a}};{{end}}",
       "0iD 0;1userName 0;2createdAt nil;", ""},
      {"{{.M.Attributes}}", "[{ID uint64} {UserName string} {CreatedAt *time.Time}]", ""},
      {"{{index .M.Attributes 1}}", "{UserName string}", ""},
      {"{{len .M.Attributes}}", "3", ""},
      {"{{.Named}} {{printf \"%s|%v|%d\" .Named .Named .Named}}", "named:x named:x|named:x|{%!d(string=x)}", ""},
      {"{{.M.Check true}}", "fine", ""},
      {"a{{.M.Check false}}", "a", "template: t:1:5: executing \"t\" at <.M.Check>: error calling Check: check failed"},
      {"{{.NP}}", "<nil>", ""},
      {"{{.M.Attributes.Len 1}}", "",
       "template: t:1:4: executing \"t\" at <.M.Attributes.Len>: wrong number of args for Len: want 0 got 1"},
      {"{{range .Ms}}{{.ModelName}}{{end}}", "UserRole", ""},
      {"{{with $x := .M.Link}}{{$x.ModelName}}{{end}}", "Role", ""},
      {"{{.M.Attributes.Nope}}", "",
       "template: t:1:4: executing \"t\" at <.M.Attributes.Nope>: can't evaluate field Nope in type main.AttrColl"},
      {"{{eq .M .M}} {{eq .M.Link .M}}", "true false", ""},
      {"{{if .NP}}y{{else}}n{{end}}", "n", ""},
      {"{{value \"x\"}}", "", "template: t:1:8: executing \"t\" at <\"x\">: can't handle \"x\" for arg of type main.Attr"},
      {"{{.M.PrimaryKeys.Index}}", "",
       "template: t:1:4: executing \"t\" at <.M.PrimaryKeys.Index>: wrong number of args for Index: want 1 got 0"},
      {"{{index .M.Attributes 0 | value}}", "0", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    tmpl::Template t("t");
    // Has to come before Parse, which rejects names it cannot resolve.
    t.Funcs({{"value", ZeroValue}});
    ASSERT_FALSE(t.Parse(row.text));
    std::string out;
    base::Error err = t.Execute(out, w.data);
    // Compared for failing rows as well: a{{.M.Check false}} must leave the "a" written before the
    // error.
    EXPECT_EQ(out, row.out);
    // On success the message is empty and matches the row's empty error.
    EXPECT_EQ(err.message(), row.error);
  }
}

TEST(Record, ValuesFromTemporariesOutliveTheirCall) {
  World w;
  // $keys holds a collection returned by value; $k a record inside it and
  // $n a string inside that record. All stay valid after the calls end.
  tmpl::Template t("t");
  // The variables form a chain: $n lies within $k, which lies within $keys. The final action reads
  // all three after later calls have run, so a dangling link would show up there.
  ASSERT_FALSE(t.Parse("{{$keys := .PrimaryKeys}}{{$k := $keys.Index 0}}{{$n := $k.AttributeName}}"
                       "{{$n}} {{$k.VariableName}} {{len $keys}}"));
  std::string out;
  ASSERT_FALSE(t.Execute(out, Value::Ref(*w.user)));
  EXPECT_EQ(out, "ID iD 1");

  // A value taken from a record built by From outlives the template run.
  Value owned = Value::From(Model{"Temp", {{"Key", "string"}}, nullptr});
  tmpl::Template name_of("n");
  // Here the collection has no variable to hold it and exists just as a step within the
  // expression, yet the name has to be read from its first record.
  ASSERT_FALSE(name_of.Parse("{{(.PrimaryKeys.Index 0).AttributeName}}"));
  out.clear();
  ASSERT_FALSE(name_of.Execute(out, owned));
  EXPECT_EQ(out, "Key");
}

TEST(Record, EmbeddedRecordAnswersForMissingMembers) {
  World w;
  Data data{w.user, "more"};
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse("{{.ModelName}} {{.Extra}} {{.PrimaryKeys.Len}} {{.Link.ModelName}} {{.Column 1 \"o.\"}}"));
  std::string out;
  // Ref refers to data and its model, and both outlive the run.
  ASSERT_FALSE(t.Execute(out, Value::Ref(data)));
  EXPECT_EQ(out, "Data:User more 1 Role o.UserName");
}

TEST(Record, MethodErrorIsWrapped) {
  World w;
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse("{{.Check false}}"));
  std::string out;
  base::Error err = t.Execute(out, Value::Ref(*w.user));
  ASSERT_TRUE(err);
  // message() would give the full template error with its position, whereas cause() gives back the
  // error that Check returned.
  EXPECT_EQ(err.cause().message(), "check failed");
}

TEST(Record, StandardContainersConvert) {
  World w;
  // Written with "b" first, but std::map sorts its keys, so the output starts with a. The empty
  // vector prints as [].
  std::map<std::string, std::vector<std::string>> groups{{"b", {"x", "y"}}, {"a", {}}};
  tmpl::Template t("t");
  ASSERT_FALSE(t.Parse("{{range $k, $v := .}}{{$k}}={{len $v}}{{$v}};{{end}}{{index .b 1}}"));
  std::string out;
  ASSERT_FALSE(t.Execute(out, Value::Ref(groups)));
  EXPECT_EQ(out, "a=0[];b=2[x y];y");
  out.clear();
  // The same template must print the same text from a value that owns its data. This has to be the
  // last use of groups, which is moved from here.
  ASSERT_FALSE(t.Execute(out, Value::From(std::move(groups))));
  EXPECT_EQ(out, "a=0[];b=2[x y];y");
}

TEST(Record, ValueAccessors) {
  World w;
  Value v = Value::Ref(*w.user);
  // Compares addresses, so the value must refer to the user object itself and not to a copy.
  // Asking for another type gives nullptr.
  EXPECT_EQ(v.As<Model>(), w.user.get());
  EXPECT_EQ(v.As<Attr>(), nullptr);
  EXPECT_EQ(v.TypeName(), "main.Model");
  // The shared_ptr does not show in the name: a vector of pointers to Model reads as a list of
  // main.Model.
  EXPECT_EQ(Value::Ref(w.models).TypeName(), "[]main.Model");
  EXPECT_TRUE(tmpl::Truth(v));
  // A collection is false when empty. The temporary lives to the end of the full expression, long
  // enough for Truth to look at it.
  EXPECT_FALSE(tmpl::Truth(Value::Ref(AttrColl{})));
}

}  // namespace
}  // namespace tmpl_test
