#include "stub/parse_models.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/container/small_vector.hpp>

#include "base/heap.h"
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

// One file's models, in declaration order, and the field types that
// parseFieldType could not read, to be logged when the file's turn comes.
struct FileModels {
  std::vector<model::Model> models;
  std::vector<std::string_view> unknown_types;
};

base::Result<FileModels> ReadFileModels(const std::string& path) {
  base::Result<goast::File> file = goast::ParseFile(path);
  if (!file.ok()) return file.error();
  FileModels out;
  for (const goast::TypeDecl* decl : file->type_decls) {
    if (!decl->doc) continue;  // only commented declarations are models
    model::TagCollection tags = parseTags(decl->doc);
    for (const goast::TypeSpec* spec : decl->specs) {
      if (spec->type->kind != goast::ExprKind::kStructType) continue;
      out.models.push_back(
          model::Model{std::string(spec->name->name), parseAttributes(*spec->type, &out.unknown_types), tags});
    }
  }
  return out;
}

// Reads a list of files ahead of the caller, who takes their models in list
// order. Each file stands alone, so helper threads parse files and build
// their models (most of the reader's work, allocating most of its memory)
// while the caller takes earlier ones, within a bounded window.
class ReadAhead {
 public:
  explicit ReadAhead(std::vector<std::string> paths) : paths_(std::move(paths)), files_(paths_.size()) {
    unsigned cores = std::thread::hardware_concurrency();
    size_t helpers = std::min<size_t>(cores > 1 ? cores - 1 : 0, kMaxHelpers);
    helpers = std::min(helpers, paths_.size() / 2);  // not worth a thread for one or two files
    window_ = 2 * (helpers + 1);
    for (size_t i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Help(); });
  }

  ~ReadAhead() {
    {
      std::lock_guard lock(mu_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
  }

  size_t size() const { return paths_.size(); }

  // The models of file i; files are taken in order, each once. Rather than
  // wait for a helper, the caller reads the next file no one has started.
  base::Result<FileModels> Take(size_t i) {
    std::unique_lock lock(mu_);
    taken_ = i;
    wake_.notify_all();  // the window has moved
    while (!files_[i].has_value()) {
      if (next_ < paths_.size() && next_ < taken_ + window_) {
        size_t j = next_++;
        lock.unlock();
        base::Result<FileModels> file = ReadFileModels(paths_[j]);
        lock.lock();
        files_[j].emplace(std::move(file));
        continue;
      }
      wake_.wait(lock, [&] { return files_[i].has_value(); });
    }
    base::Result<FileModels> file = std::move(*files_[i]);
    files_[i].reset();
    return file;
  }

 private:
  static constexpr size_t kMaxHelpers = 3;

  void Help() {
    std::unique_lock lock(mu_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || (next_ < paths_.size() && next_ < taken_ + window_); });
      if (stop_) return;
      size_t i = next_++;
      lock.unlock();
      base::Result<FileModels> file = ReadFileModels(paths_[i]);
      lock.lock();
      files_[i].emplace(std::move(file));
      wake_.notify_all();
    }
  }

  const std::vector<std::string> paths_;
  std::vector<std::optional<base::Result<FileModels>>> files_;
  std::vector<std::thread> helpers_;
  size_t window_ = 0;
  std::mutex mu_;
  std::condition_variable wake_;
  size_t next_ = 0;   // the first file no one has started
  size_t taken_ = 0;  // the file the caller is taking or has last taken
  bool stop_ = false;
};

// Commands read the models once or twice and exit soon after, so what they
// read is left for the exit to drop: freeing a thousand models' attributes
// and tags block by block took a tenth of `code pool`'s time. Held from
// here, the tables stay reachable, and leak checkers do not report them.
void KeepUntilExit(const model::ModelCollection& models) {
  static std::mutex mu;
  static auto* kept = new std::vector<model::ModelCollection>;  // never destroyed
  std::lock_guard lock(mu);
  kept->push_back(models);
}

bool IsTokenDelimiter(char c) { return c == '(' || c == ')' || c == ',' || c == '.' || c == '='; }

}  // namespace

base::Result<model::ModelCollection> ParseModels(const std::string& dir) {
  auto names = ReadDirNames(dir);
  if (!names.ok()) return names.error();
  base::PrepareLargeHeap(64 << 20);
  std::vector<std::string> paths;
  for (const std::string& name : *names) {
    // The pool is written from the models and holds none: a broken one
    // must not stop the commands that write it again.
    if (name.ends_with(".go") && !name.ends_with("data.go") && name != "model_pool.go")
      paths.push_back((std::filesystem::path(dir) / name).string());
  }
  ReadAhead files(std::move(paths));
  model::ModelCollection models;
  for (size_t i = 0; i < files.size(); ++i) {
    base::Result<FileModels> file = files.Take(i);
    if (!file.ok()) return file.error();
    for (std::string_view kind : file->unknown_types) base::Log().Printf("unknow type: {}\n", kind);
    for (model::Model& m : file->models) models.Add(std::move(m));
  }
  KeepUntilExit(models);
  return models;
}

model::AttributeCollection parseAttributes(const goast::Expr& struct_type, std::vector<std::string_view>* unknown) {
  // Sized once: every model keeps its attributes for the whole command.
  size_t count = 0;
  for (const goast::Field* field : struct_type.fields->list) count += field->names.size;
  std::vector<model::Attribute> attributes;
  attributes.reserve(count);
  for (const goast::Field* field : struct_type.fields->list) {
    if (field->names.empty()) continue;  // embedded
    std::string type;
    parseFieldType(type, field->type, unknown);
    model::TagCollection tags = parseTags(field->doc);
    for (const goast::Expr* name : field->names) attributes.push_back(model::Attribute{std::string(name->name), type, tags});
  }
  return model::AttributeCollection(std::move(attributes));
}

void parseFieldType(std::string& buffer, const goast::Expr* type, std::vector<std::string_view>* unknown) {
  switch (type->kind) {
    case goast::ExprKind::kStarExpr:
      buffer += '*';
      parseFieldType(buffer, type->x, unknown);
      return;
    case goast::ExprKind::kIdent:
      buffer += type->name;
      return;
    case goast::ExprKind::kSelectorExpr:
      parseFieldType(buffer, type->x, unknown);
      buffer += '.';
      buffer += type->name;
      return;
    default:
      if (unknown) {
        unknown->push_back(goast::GoNodeName(type->kind));
      } else {
        base::Log().Printf("unknow type: {}\n", goast::GoNodeName(type->kind));
      }
  }
}

model::TagCollection parseTags(const goast::CommentGroup* group) {
  std::vector<model::Tag> tags;
  if (group) {
    tags.reserve(group->list.size);
    for (const goast::Comment& c : group->list) tags.push_back(parseTag(c.text));
  }
  return model::TagCollection(std::move(tags));
}

namespace {

// parseComment's cutting, into any list of views (parseTag keeps its tokens
// inline: comment lines are many and their tokens few).
template <typename Tokens>
void CutComment(std::string_view line, Tokens& tokens) {
  size_t start = 0;
  bool in_quote = false;
  auto pending = [&](size_t end) {
    if (end > start) tokens.push_back(line.substr(start, end - start));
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
      tokens.push_back(line.substr(i, 1));
      start = i + 1;
    }
  }
  pending(line.size());
}

}  // namespace

std::vector<std::string_view> parseComment(std::string_view line) {
  std::vector<std::string_view> tokens;
  CutComment(line, tokens);
  return tokens;
}

namespace {

using Items = boost::container::small_vector<model::Value, 8>;

// Reads a comment line: the "@" names met where an item could start go to
// `tag`, and the items to `items`, each when given.
void ReadTagLine(std::string_view line, model::Tag* tag, Items* items) {
  boost::container::small_vector<std::string_view, 24> tokens;
  CutComment(line, tokens);
  const size_t n = tokens.size();
  // The tokens from `from` up to and including the first ")" (or the end),
  // joined when items are wanted; `next` receives the index after them.
  auto group = [&](size_t from, size_t& next) {
    std::string joined;
    size_t i = from;
    for (; i < n; ++i) {
      if (items) joined += tokens[i];
      if (tokens[i] == ")") {
        ++i;
        break;
      }
    }
    next = i;
    return joined;
  };
  auto add = [&](std::string_view key, std::string value) {
    if (items) items->push_back({std::string(key), std::move(value)});
  };
  for (size_t i = 0; i < n;) {
    const std::string_view t = tokens[i];
    if (t == "(" || t == ")" || t == "," || t == "//") {
      ++i;
    } else if (t[0] == '@') {
      if (tag) tag->SetTagName(t);
      ++i;
    } else if (i + 1 < n && tokens[i + 1] == "=") {
      if (i + 2 >= n) {  // "key =" at the end of the line
        add(t, "");
        i += 2;
      } else if (i + 3 < n && tokens[i + 3] == "(") {
        size_t next;
        add(t, group(i + 2, next));
        i = next;
      } else {
        add(t, std::string(tokens[i + 2]));
        i += 3;
      }
    } else if (i + 1 < n && tokens[i + 1] == "(") {
      size_t next;
      add("", group(i, next));
      i = next;
    } else {
      add("", std::string(t));
      ++i;
    }
  }
}

// The items of a comment line. They gather on the stack and are stored at
// their exact count: a list reserved for one item per token held several
// times the memory they need.
model::ValueCollection ReadItems(std::string_view line) {
  Items items;
  ReadTagLine(line, nullptr, &items);
  return model::ValueCollection(
      std::vector<model::Value>(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end())));
}

}  // namespace

model::Tag parseTag(std::string_view line) {
  model::Tag tag;
  ReadTagLine(line, &tag, nullptr);
  tag.SetLine(std::string(line), &ReadItems);
  return tag;
}

}  // namespace stub
