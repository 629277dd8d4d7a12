/*
 * Turns lists of model attributes into fragments of Go and SQL source, appended to a string the
 * caller owns. Nothing clears that string or keeps state between calls, so a caller builds up a
 * line by calling printers one after another. Most of them hand Join a small callback that writes
 * one attribute, while the join conditions between two models go through KeyPairs. Output follows
 * the order of the list, which is what keeps columns, placeholders and arguments in step. An empty
 * list appends nothing.
 */
#include "stub/printers.h"

#include "stub/relations.h"

namespace stub {

namespace {

// Writes `item(attribute)` for each attribute, `sep` before all but the first.
template <typename Item>
void Join(std::string& w, const AttributeCollection& attrs, std::string_view sep, Item item) {
  bool first = true;
  for (const model::Attribute& a : attrs) {
    if (!first) w.append(sep);
    first = false;
    item(a);
  }
}

// Goes by the exact field name alone; the attribute's type is not looked at.
bool IsTimestamp(const model::Attribute& a) {
  return a.AttributeName == "CreatedAt" || a.AttributeName == "UpdatedAt" ||
         a.AttributeName == "DeletedAt";
}

// Each (primary key k of A, foreign key f of L referring to A.k), in order.
template <typename Pair>
void KeyPairs(std::string& w, const Model& A, const Model& L, Pair pair) {
  // The flag spans both loops, so " AND " also joins pairs that come from different primary keys.
  // A key that no foreign key refers to adds nothing, and without any pair the output stays empty.
  bool first = true;
  for (const model::Attribute& k : A.PrimaryKeys()) {
    for (const model::Attribute& f : ForeignKeysFilter(L, A.ModelName, k.AttributeName)) {
      if (!first) w.append(" AND ");
      first = false;
      pair(k, f);
    }
  }
}

}  // namespace

void AttrsPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append(prefix).append(".").append(a.AttributeName);
  });
}

void AttrsParamterPrintf(std::string& w, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append(a.VariableName()).append(" ").append(a.AttributeType);
  });
}

// The prefix is glued straight to the field name: "old" with Name of type string gives "oldName
// string". AttrsVarInvotePrintf writes the same names without types, so a declaration and its call
// match when both get the same prefix and list.
void AttrsVarParamterPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append(prefix).append(a.AttributeName).append(" ").append(a.AttributeType);
  });
}

void AttrsVarInvotePrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) { w.append(prefix).append(a.AttributeName); });
}

void AttrsVariableNamePrintf(std::string& w, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) { w.append(a.VariableName()); });
}

// Gives "&u.ID, &u.Name" for the variable u. Go's Scan fills its targets by position, so the query
// must select its columns in this list's order.
void AttrsScanPrintf(std::string& w, std::string_view variable, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append("&").append(variable).append(".").append(a.AttributeName);
  });
}

void AttrsCommentPrintf(std::string& w, const AttributeCollection& attrs) {
  bool first = true;
  for (const model::Attribute& a : attrs) {
    // Skipping comes before the separator is written, which Join could not do: CreatedAt, Name,
    // Age gives "Name string, Age int" with no stray comma in front.
    if (IsTimestamp(a)) continue;
    if (!first) w.append(", ");
    first = false;
    w.append(a.AttributeName).append(" ").append(a.AttributeType);
  }
}

void AttrsKeyPrintf(std::string& w, const AttributeCollection& attrs) {
  // Two or more attributes share the fixed word "Key", whichever they are; a single one lends its
  // own name.
  if (attrs.Len() >= 2) {
    w.append("Key");
  } else if (attrs.Len() == 1) {
    w.append(attrs[0].AttributeName);
  }
}

void ColumnsNamePrintf(std::string& w, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append("`").append(a.ColumnName()).append("`");
  });
}

void ColumnsNamePrefixPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append(prefix).append(".`").append(a.ColumnName()).append("`");
  });
}

void ColumnsMarkPrintf(std::string& w, int n) {
  // A count of 3 gives "?, ?, ?"; zero or a negative count gives nothing.
  for (int i = 0; i < n; ++i) w.append(i == 0 ? "?" : ", ?");
}

// Comma-separated, as an assignment list needs; ColumnsWherePrintf writes the same items joined by
// " AND " to form a condition. Either way there is one placeholder per attribute, to be bound in
// list order.
void ColumnsNameMarkPrintf(std::string& w, const AttributeCollection& attrs) {
  Join(w, attrs, ", ", [&](const model::Attribute& a) {
    w.append("`").append(a.ColumnName()).append("` = ?");
  });
}

void ColumnsWherePrintf(std::string& w, const AttributeCollection& attrs) {
  Join(w, attrs, " AND ", [&](const model::Attribute& a) {
    w.append("`").append(a.ColumnName()).append("` = ?");
  });
}

void ColumnsWherePrefixPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs) {
  Join(w, attrs, " AND ", [&](const model::Attribute& a) {
    w.append(prefix).append(".`").append(a.ColumnName()).append("` = ?");
  });
}

void RoutePathPrintf(std::string& w, const AttributeCollection& attrs) {
  Join(w, attrs, "/", [&](const model::Attribute& a) { w.append(":").append(a.VariableName()); });
}

// No slash is written in front of the first parameter: "user" with ID and Name gives
// ":userID/:userName".
void RoutePathWithPrefixPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs) {
  Join(w, attrs, "/", [&](const model::Attribute& a) {
    w.append(":").append(prefix).append(a.AttributeName);
  });
}

// For aliases a and l, a key column id and a foreign column user_id, this writes "a.`id` =
// l.`user_id`".
void LinkOnPrintf(std::string& w, std::string_view a, std::string_view l, const Model& A, const Model& L) {
  KeyPairs(w, A, L, [&](const model::Attribute& k, const model::Attribute& f) {
    w.append(a).append(".`").append(k.ColumnName()).append("` = ");
    w.append(l).append(".`").append(f.ColumnName()).append("`");
  });
}

// Here the key's side is a placeholder, so only L's alias is used. The conditions follow the order
// of A's primary keys, the same order in which LinkArgsPrintf appends the values.
void LinkWherePrintf(std::string& w, std::string_view, std::string_view l, const Model& A, const Model& L) {
  KeyPairs(w, A, L, [&](const model::Attribute&, const model::Attribute& f) {
    w.append(l).append(".`").append(f.ColumnName()).append("` = ?");
  });
}

void LinkArgsPrintf(std::string& w, std::string_view, std::string_view, const Model& A) {
  const std::string camel = A.VariableName();
  for (const model::Attribute& k : A.PrimaryKeys()) {
    // The argument's name is the model's variable name followed by the field name, the form
    // AttrsVarParamterPrintf declares when given that prefix.
    w.append("\targs = append(args, ").append(camel).append(k.AttributeName).append(")\n");
  }
}

void AttrsVarPrintf(std::string& w, const AttributeCollection& attrs) {
  if (attrs.Len() == 1) {
    w.append("\tvar ").append(attrs[0].VariableName()).append(" ").append(attrs[0].AttributeType);
    return;
  }
  // One attribute has been handled above, so only an empty list leaves here, with nothing written.
  if (attrs.Len() < 2) return;
  const size_t longest = static_cast<size_t>(attrs.MaxLen());
  w.append("\tvar (\n");
  for (const model::Attribute& a : attrs) {
    w.append("\t\t").append(a.VariableName()).append(" ");
    // Pads shorter names so that the types line up: with a longest name of 9, ID gets 7 spaces
    // beyond the one already written. The subtraction is unsigned, so MaxLen must not be less than
    // any name's length, or the count would wrap to a huge value.
    w.append(longest - a.AttributeName.size(), ' ');
    w.append(a.AttributeType).append("\n");
  }
  // Like the single-variable form, the block ends without a line feed, which is left to the
  // caller.
  w.append("\t)");
}

}  // namespace stub
