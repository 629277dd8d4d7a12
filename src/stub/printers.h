// Field-list printers: the argument lists, column lists, placeholders and
// conditions the back-end generators write in the middle of a line. Each
// appends to `w`, writes items in collection order with the separator
// before every item but the first, and writes no line end (unless noted).
#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

namespace stub {

using model::AttributeCollection;
using model::Model;

// prefix.Name, ...
void AttrsPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs);
// camel type, ...
void AttrsParamterPrintf(std::string& w, const AttributeCollection& attrs);
// prefixName type, ...
void AttrsVarParamterPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs);
// prefixName, ...
void AttrsVarInvotePrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs);
// camel, ...
void AttrsVariableNamePrintf(std::string& w, const AttributeCollection& attrs);
// &variable.Name, ...
void AttrsScanPrintf(std::string& w, std::string_view variable, const AttributeCollection& attrs);
// Name type, ... without CreatedAt, UpdatedAt and DeletedAt
void AttrsCommentPrintf(std::string& w, const AttributeCollection& attrs);
// "Key" for two or more attributes, the name of a single one
void AttrsKeyPrintf(std::string& w, const AttributeCollection& attrs);
// `column`, ...
void ColumnsNamePrintf(std::string& w, const AttributeCollection& attrs);
// prefix.`column`, ...
void ColumnsNamePrefixPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs);
// ?, ? (n times)
void ColumnsMarkPrintf(std::string& w, int n);
// `column` = ?, ...
void ColumnsNameMarkPrintf(std::string& w, const AttributeCollection& attrs);
// `column` = ? AND ...
void ColumnsWherePrintf(std::string& w, const AttributeCollection& attrs);
// prefix.`column` = ? AND ...
void ColumnsWherePrefixPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs);
// :camel/:camel
void RoutePathPrintf(std::string& w, const AttributeCollection& attrs);
// :prefixName/:prefixName
void RoutePathWithPrefixPrintf(std::string& w, std::string_view prefix, const AttributeCollection& attrs);

// Join conditions between a model `A` (aliased `a`) and a model `L` that
// refers to it (aliased `l`): a.`key` = l.`fk` AND ...
void LinkOnPrintf(std::string& w, std::string_view a, std::string_view l, const Model& A, const Model& L);
// l.`fk` = ? AND ... over the same pairs.
void LinkWherePrintf(std::string& w, std::string_view a, std::string_view l, const Model& A, const Model& L);
// One line "\targs = append(args, camelAKey)\n" per primary key of A.
void LinkArgsPrintf(std::string& w, std::string_view a, std::string_view l, const Model& A);

// A var declaration of the attributes' camel names with aligned types: a
// "\tvar (" block for two or more, "\tvar name type" for one; no final
// line end.
void AttrsVarPrintf(std::string& w, const AttributeCollection& attrs);

}  // namespace stub
