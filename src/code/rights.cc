/*
 * Keeps the record of which bit each model's read and write right holds, as a list of entries in
 * the order they were added. Load fills the list from the JSON record or, failing that, from the
 * Go constants; Extend then matches it to the current models, and Save writes it back. Entries are
 * retired but not dropped, because NextFreeBit looks at the whole list to find bits that were
 * never given out.
 */
#include "code/rights.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "utils/files.h"
#include "utils/json_file.h"

namespace code {

namespace {

constexpr std::string_view kRbacPath = "config/rbac.go";

// The casts matter: isspace is undefined for a negative char, which a byte above 127 can be.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

// The Go constants are read only when the record does not exist. A record that is there but cannot
// be read or parsed is an error, since falling back could give models other bits than the record
// holds.
base::Result<RightsAssignment> RightsAssignment::Load() {
  const std::string path(kRightsPath);
  if (utils::FileExist(path)) {
    base::Result<std::string> text = utils::ReadFile(path);
    if (!text.ok()) return text.error();
    return Parse(*text, path);
  }
  if (utils::FileExist(std::string(kRbacPath))) {
    base::Result<std::string> rbac = utils::ReadFile(std::string(kRbacPath));
    if (!rbac.ok()) return rbac.error();
    return FromRbac(*rbac);
  }
  return RightsAssignment();
}

base::Result<RightsAssignment> RightsAssignment::Parse(std::string_view text, const std::string& path) {
  const base::Error invalid = base::Errorf("{}: not a record of right bits", path);
  utils::Json doc = utils::Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("rights") || !doc["rights"].is_array()) return invalid;
  RightsAssignment a;
  // Bits 0 and 1 count as taken from the start. Read and write go through the same set, so an
  // entry with read 5 and write 5 is refused just as two models sharing bit 5 are, and retired
  // entries are checked too.
  std::set<int> used = {0, 1};
  for (const utils::Json& e : doc["rights"]) {
    if (!e.is_object() || !e.contains("model") || !e["model"].is_string() || !e.contains("read") ||
        !e["read"].is_number_integer() || !e.contains("write") || !e["write"].is_number_integer()) {
      return invalid;
    }
    ModelRights r;
    r.model = e["model"].get<std::string>();
    r.read = e["read"].get<int>();
    r.write = e["write"].get<int>();
    r.retired = e.contains("retired") && e["retired"].is_boolean() && e["retired"].get<bool>();
    for (int bit : {r.read, r.write}) {
      if (bit < 2 || bit > kMaxRightBit || !used.insert(bit).second) {
        return base::Errorf("{}: bit {} of model {} is out of range or taken twice", path, bit, r.model);
      }
    }
    a.entries_.push_back(std::move(r));
  }
  return a;
}

RightsAssignment RightsAssignment::FromRbac(std::string_view rbac) {
  RightsAssignment a;
  // Only the first const block is read. The 9 below is the length of this search text, and a block
  // that is never closed gets length 0 and so yields no entries.
  const size_t open = rbac.find("\nconst (\n");
  if (open == std::string_view::npos) return a;
  const size_t close = rbac.find("\n)", open + 1);
  std::string_view block = rbac.substr(open + 9, close == std::string_view::npos ? 0 : close - open - 9);
  std::map<std::string, ModelRights> byModel;
  std::vector<std::string> order;
  int position = 0;
  bool repeatIota = false;
  int lastBit = 0;
  while (!block.empty()) {
    const size_t nl = block.find('\n');
    std::string_view line = Trim(block.substr(0, nl));
    block = nl == std::string_view::npos ? std::string_view() : block.substr(nl + 1);
    if (line.empty() || line.starts_with("//")) continue;
    const size_t end = line.find_first_of(" \t=");
    const std::string name(line.substr(0, end));
    // Follows Go's rule that a constant without an expression repeats the one before. After "1 <<
    // iota" the bit is the constant's position: Read, Write, ReadOrder, WriteOrder give 0, 1, 2,
    // 3. After "1 << 7" a bare name gets 7 again. Blank and comment lines are skipped above and do
    // not advance the position.
    int bit = position;
    if (const size_t shift = line.find("<<"); shift != std::string_view::npos) {
      std::string_view operand = Trim(line.substr(shift + 2));
      repeatIota = operand == "iota";
      if (!repeatIota) bit = std::atoi(std::string(operand).c_str());
      lastBit = bit;
    } else if (!repeatIota) {
      bit = lastBit;
    }
    ++position;
    for (std::string_view prefix : {std::string_view("Read"), std::string_view("Write")}) {
      if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
      const std::string model = name.substr(prefix.size());
      if (!byModel.count(model)) order.push_back(model);
      ModelRights& r = byModel[model];
      r.model = model;
      (prefix == "Read" ? r.read : r.write) = bit;
    }
  }
  for (const std::string& model : order) {
    const ModelRights& r = byModel[model];
    // A model with just one of its two constants still has 0 for the other, so the lower bound
    // drops it along with bits outside the range.
    if (r.read >= 2 && r.write >= 2 && r.read <= kMaxRightBit && r.write <= kMaxRightBit) a.entries_.push_back(r);
  }
  return a;
}

int RightsAssignment::NextFreeBit() const {
  // Takes one past the highest bit in use, retired entries included, so gaps are not filled:
  // entries 2/3 and 8/9 give 10.
  int next = 2;
  for (const ModelRights& r : entries_) next = std::max({next, r.read + 1, r.write + 1});
  return next;
}

base::Error RightsAssignment::Extend(const model::ModelCollection& models) {
  std::vector<ModelRights> entries = entries_;
  std::set<std::string> present;
  for (const model::Model& m : models) present.insert(m.ModelName);
  // Set both ways, so a model that comes back is active again with its old bits; the loop below
  // then finds its entry and adds none.
  for (ModelRights& r : entries) r.retired = !present.count(r.model);
  RightsAssignment extended;
  extended.entries_ = std::move(entries);
  for (const model::Model& m : models) {
    if (extended.Of(m.ModelName) != nullptr) continue;
    const int bit = extended.NextFreeBit();
    // Both bits must fit. Without gaps, 30 models fill bits 2 to 61; the next would need 62 and
    // 63, and is refused.
    if (bit + 1 > kMaxRightBit) {
      return base::Errorf(
          "config: no free bits for the rights of model {}: the bits up to {} are taken by models present or "
          "removed (a removed model's bits stay retired, so that stored rights keep their meaning)",
          m.ModelName, kMaxRightBit);
    }
    extended.entries_.push_back(ModelRights{m.ModelName, bit, bit + 1, false});
  }
  *this = std::move(extended);
  return {};
}

const ModelRights* RightsAssignment::Of(const std::string& model) const {
  for (const ModelRights& r : entries_) {
    if (r.model == model) return &r;
  }
  return nullptr;
}

bool RightsAssignment::Sequential(const model::ModelCollection& models) const {
  int bit = 2;
  for (const model::Model& m : models) {
    const ModelRights* r = Of(m.ModelName);
    // If the model that held 2 and 3 is removed, the first one left holds 4 and 5, and the layout
    // no longer counts as sequential.
    if (r == nullptr || r->retired || r->read != bit || r->write != bit + 1) return false;
    bit += 2;
  }
  return true;
}

std::string RightsAssignment::Text() const {
  utils::Json rights = utils::Json::array();
  for (const ModelRights& r : entries_) {
    utils::Json e = {{"model", r.model}, {"read", r.read}, {"write", r.write}};
    if (r.retired) e["retired"] = true;
    rights.push_back(std::move(e));
  }
  utils::Json doc = {
      {"about",
       "The bit number of each model's read and write right, fixed for the life of the project: tokens store "
       "rights as masks. fwkgen config adds new models and retires removed ones; never change a bit in use."},
      {"rights", std::move(rights)}};
  return utils::MarshalIndent(doc) + "\n";
}

base::Error RightsAssignment::Save() const {
  const std::string path(kRightsPath);
  const std::string text = Text();
  if (utils::FileExist(path)) {
    base::Result<std::string> old = utils::ReadFile(path);
    // An old file that cannot be read counts as different and is written over.
    if (old.ok() && *old == text) return {};
  }
  return utils::WriteFile(path, text, 0666);
}

}  // namespace code
