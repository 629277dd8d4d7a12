// What the repository of one entity model is made of: its name forms, the
// column lists of its statements, its status attribute, its named
// operations and its links. The repository, contract and proxy generators
// all read the same record, so the three files always agree on which
// methods exist and what they take.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "code/facts.h"
#include "code/table_keys.h"
#include "model/records.h"

namespace code {

// A where attribute compared with a fixed value rather than a "?".
struct Constant {
  model::Attribute attribute;  // named as the variable or record field it sets
  std::string value;           // the compared token as written
};

// One "@Query", "@QueryRow", "@Create", "@Update" or "@Delete" line that
// carries a name.
struct NamedOperation {
  std::string name;
  // The select list ("@Query", "@QueryRow"), the fields ("@Create") or the
  // set list ("@Update"); every table column when the line names none.
  model::AttributeCollection columns;
  std::string where;                           // SQL condition, "?" per compared value
  model::AttributeCollection whereAttributes;  // one per comparison naming a table column
  model::AttributeCollection parameters;       // the where attributes compared with "?"
  std::vector<Constant> constants;             // the others, in where order
  std::string orderBy;                         // the ordering as written
};

// A link model T served through its single join model J.
using Link = ServedLink;

struct RepositoryViews {
  model::Model m;
  std::string Model;           // model name as written
  std::string camel;           // its camel form
  std::string plural;          // its plural
  std::string pluralVariable;  // plural of the camel form
  std::string table;

  model::AttributeCollection tableColumns;
  model::AttributeCollection viewColumns;
  model::AttributeCollection primaryKeys;
  model::AttributeCollection generatedKeys;  // primary keys that are not auto-increment
  model::AttributeCollection createColumns;
  model::AttributeCollection updateColumns;
  model::AttributeCollection statusColumns;  // the update columns Status and UpdatedAt
  bool autoIncrement = true;
  std::optional<model::Attribute> status;  // the table column named exactly "Status"
  bool numericStatus = false;

  std::vector<NamedOperation> queries, queryRows, creates, updates, deletes;
  std::vector<Link> links;
};

// Derives the views of `m`, an entity with a table, taking its links from
// the index of its collection. Shapes the generated code could not compile
// are refused with a one-line error naming the model.
base::Result<RepositoryViews> ReadRepositoryViews(const model::Model& m, const LinkIndex& links);

// The views of a collection's table models, each read once, when first
// asked for: the repository, contract and proxy of a model and the checks
// before them all stand on the same record, and reading it was a third of
// the work of generating the three files.
class ViewIndex {
 public:
  explicit ViewIndex(const model::ModelCollection& models);
  ViewIndex(const ViewIndex&) = delete;
  ViewIndex& operator=(const ViewIndex&) = delete;

  const model::ModelCollection& models() const { return models_; }

  // ReadRepositoryViews of `m`. A model of the collection is read once; any
  // other model is read at each call.
  const base::Result<RepositoryViews>& Of(const model::Model& m) const;

  // The keys of the collection's tables, read when first asked for.
  const TableKeyIndex& keys() const;

 private:
  model::ModelCollection models_;
  mutable std::optional<TableKeyIndex> keys_;
  LinkIndex links_;
  mutable std::vector<std::optional<base::Result<RepositoryViews>>> read_;  // by collection index
  mutable std::deque<base::Result<RepositoryViews>> others_;
};

// The Go expression a constant stands for: now() for "now" (any case), a
// quoted string for text attributes, the token itself otherwise. `field`
// asks for a value stored into a record field, where a plain time.Time
// takes *now().
std::string ConstantLiteral(const model::Attribute& attribute, const std::string& value, bool field);

// The value stored into a CreatedAt or UpdatedAt field: now() for
// *time.Time, *now() for time.Time.
std::string NowValue(const model::Attribute& attribute);

}  // namespace code
