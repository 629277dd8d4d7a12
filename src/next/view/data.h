// The record every page template receives: the model of the page, the
// project key, and the extra models the page shows (child models, link and
// join models).
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "model/records.h"
#include "tmpl/template.h"

namespace next::view {

class Data : public model::Model {
 public:
  Data(std::string prefix, model::Model m, tmpl::Value ex = {}, tmpl::Value more = {})
      : model::Model(std::move(m)), Prefix(std::move(prefix)), ex_(std::move(ex)), more_(std::move(more)) {}

  std::string Prefix;  // the project key

  // The child-model list (detail page), the child model (child page) or
  // the link model (link pages).
  const tmpl::Value& Ex() const { return ex_; }
  // The link-model list (detail page) or the join model (link pages).
  const tmpl::Value& More() const { return more_; }

  // A list item's descriptive column: the first attribute of type string
  // whose name does not end in "Key", as a line of markup reading it from
  // the record `var`; empty when none qualifies.
  std::string KeyColumn(std::string_view var, const model::AttributeCollection& attributes) const;
  // The form input of `attribute` bound to the record `var`: a select of
  // the statuses for "Status", a text input otherwise.
  std::string CreateInput(std::string_view var, const model::Attribute& attribute) const;

 private:
  tmpl::Value ex_;
  tmpl::Value more_;
};

// Makes Data reachable from templates (once per process).
void RegisterTemplateTypes();

}  // namespace next::view
