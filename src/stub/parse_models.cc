#include "stub/parse_models.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/log.h"
#include "goast/goast.h"

namespace stub {
namespace {

// The entry names of a directory in byte order, or the listing's error in
// the form "open dir: message".
base::Result<std::vector<std::string>> ReadDirNames(const std::string& dir) {
  std::error_code ec;
  std::vector<std::string> names;
  std::filesystem::directory_iterator it(dir, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    names.push_back(it->path().filename().string());
  if (ec) {
    std::string message = ec.message();
    if (!message.empty() && message[0] >= 'A' && message[0] <= 'Z') message[0] = static_cast<char>(message[0] + 32);
    return base::Errorf("open {}: {}", dir, message);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool IsTokenDelimiter(char c) { return c == '(' || c == ')' || c == ',' || c == '.' || c == '='; }

}  // namespace

base::Result<model::ModelCollection> ParseModels(const std::string& dir) {
  auto names = ReadDirNames(dir);
  if (!names.ok()) return names.error();
  model::ModelCollection models;
  for (const std::string& name : *names) {
    if (!name.ends_with(".go") || name.ends_with("data.go")) continue;
    // The pool is written from the models and holds none: a broken one
    // must not stop the commands that write it again.
    if (name == "model_pool.go") continue;
    auto file = goast::ParseFile((std::filesystem::path(dir) / name).string());
    if (!file.ok()) return file.error();
    for (const goast::TypeDecl* decl : file->type_decls) {
      if (!decl->doc) continue;  // only commented declarations are models
      model::TagCollection tags = parseTags(decl->doc);
      for (const goast::TypeSpec* spec : decl->specs) {
        if (spec->type->kind != goast::ExprKind::kStructType) continue;
        models.Add(model::Model{std::string(spec->name->name), parseAttributes(*spec->type), tags});
      }
    }
  }
  return models;
}

model::AttributeCollection parseAttributes(const goast::Expr& struct_type) {
  model::AttributeCollection attributes;
  for (const goast::Field* field : struct_type.fields->list) {
    if (field->names.empty()) continue;  // embedded
    std::string type;
    parseFieldType(type, field->type);
    model::TagCollection tags = parseTags(field->doc);
    for (const goast::Expr* name : field->names) attributes.Add(model::Attribute{std::string(name->name), type, tags});
  }
  return attributes;
}

void parseFieldType(std::string& buffer, const goast::Expr* type) {
  switch (type->kind) {
    case goast::ExprKind::kStarExpr:
      buffer += '*';
      parseFieldType(buffer, type->x);
      return;
    case goast::ExprKind::kIdent:
      buffer += type->name;
      return;
    case goast::ExprKind::kSelectorExpr:
      parseFieldType(buffer, type->x);
      buffer += '.';
      buffer += type->name;
      return;
    default:
      base::Log().Printf("unknow type: {}\n", goast::GoNodeName(type->kind));
  }
}

model::TagCollection parseTags(const goast::CommentGroup* group) {
  model::TagCollection tags;
  if (group)
    for (const goast::Comment& c : group->list) tags.Add(parseTag(c.text));
  return tags;
}

std::vector<std::string> parseComment(std::string_view line) {
  std::vector<std::string> tokens;
  size_t start = 0;
  bool in_quote = false;
  auto pending = [&](size_t end) {
    if (end > start) tokens.emplace_back(line.substr(start, end - start));
  };
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      pending(i);
      in_quote = !in_quote;
      start = i + 1;
    } else if (in_quote) {
      continue;
    } else if (c == ' ' || c == '\t' || c == ';') {
      pending(i);
      start = i + 1;
    } else if (IsTokenDelimiter(c)) {
      pending(i);
      tokens.emplace_back(1, c);
      start = i + 1;
    }
  }
  pending(line.size());
  return tokens;
}

model::Tag parseTag(std::string_view line) {
  model::Tag tag;
  std::vector<model::Value> values;
  const std::vector<std::string> tokens = parseComment(line);
  const size_t n = tokens.size();
  // The tokens from `from` up to and including the first ")" (or the end),
  // joined; `next` receives the index after them.
  auto group = [&](size_t from, size_t& next) {
    std::string joined;
    size_t i = from;
    for (; i < n; ++i) {
      joined += tokens[i];
      if (tokens[i] == ")") {
        ++i;
        break;
      }
    }
    next = i;
    return joined;
  };
  for (size_t i = 0; i < n;) {
    const std::string& t = tokens[i];
    if (t == "(" || t == ")" || t == "," || t == "//") {
      ++i;
    } else if (t[0] == '@') {
      tag.SetTagName(t);
      ++i;
    } else if (i + 1 < n && tokens[i + 1] == "=") {
      if (i + 2 >= n) {  // "key =" at the end of the line
        values.push_back({t, ""});
        i += 2;
      } else if (i + 3 < n && tokens[i + 3] == "(") {
        size_t next;
        values.push_back({t, group(i + 2, next)});
        i = next;
      } else {
        values.push_back({t, tokens[i + 2]});
        i += 3;
      }
    } else if (i + 1 < n && tokens[i + 1] == "(") {
      size_t next;
      values.push_back({"", group(i, next)});
      i = next;
    } else {
      values.push_back({"", t});
      ++i;
    }
  }
  tag.SetValues(model::ValueCollection(std::move(values)));
  return tag;
}

}  // namespace stub
