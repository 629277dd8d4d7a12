// The record most templates receive: the model being generated, plus the
// link model and join (or child) model of a link operation and any extra
// value a generator passes along. Every view of the model is answered by
// the record itself, except that CreateColumns and UpdateColumns both give
// the model's Columns.
#pragma once

#include <optional>
#include <utility>

#include "model/records.h"
#include "tmpl/value.h"

namespace stub {

class Data : public model::Model {
 public:
  explicit Data(model::Model model, std::optional<model::Model> link = std::nullopt,
                std::optional<model::Model> children = std::nullopt, tmpl::Value ex = {})
      : model::Model(std::move(model)), link_(std::move(link)), children_(std::move(children)), ex_(std::move(ex)) {}

  const std::optional<model::Model>& Link() const { return link_; }
  const std::optional<model::Model>& Children() const { return children_; }
  const tmpl::Value& Ex() const { return ex_; }

  model::AttributeCollection CreateColumns() const { return Columns(); }
  model::AttributeCollection UpdateColumns() const { return Columns(); }

 private:
  std::optional<model::Model> link_;
  std::optional<model::Model> children_;
  tmpl::Value ex_;
};

}  // namespace stub
