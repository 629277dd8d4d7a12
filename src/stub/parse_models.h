// The model reader: finds the commented struct types of a directory of Go
// files and turns them, their fields and the comment lines above them into
// model records. Comment lines are cut into tokens by parseComment and read
// as annotations by parseTag:
//
//   // @Entity tableName="users"        -> @Entity, (tableName, users)
//   // @Ref User.ID                     -> @Ref, User . ID
//   // @DataType mysql=varchar(127)     -> @DataType, (mysql, varchar(127))
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "goast/ast.h"
#include "model/records.h"

namespace stub {

// Reads every *.go file of `dir` except those ending in "data.go", in name
// order. A listing, reading or syntax error is returned and no models are.
base::Result<model::ModelCollection> ParseModels(const std::string& dir);

// The fields of a struct type, one attribute per name. With `unknown`, the
// node kinds of field types parseFieldType cannot read are added to it
// rather than logged.
model::AttributeCollection parseAttributes(const goast::Expr& struct_type,
                                           std::vector<std::string_view>* unknown = nullptr);

// Appends a field type's text: names, qualified names and pointers to them.
// Other forms append nothing and log "unknow type: <node kind>", or add the
// kind to `unknown` when given.
void parseFieldType(std::string& buffer, const goast::Expr* type, std::vector<std::string_view>* unknown = nullptr);

// One tag per comment line of the group (an empty list for none).
model::TagCollection parseTags(const goast::CommentGroup* group);

// One comment line, "//" or "/*" included, read as an annotation.
model::Tag parseTag(std::string_view line);

// Cuts a comment line into tokens: blanks, tabs and ";" separate; "(", ")",
// ",", "." and "=" are tokens of their own; double quotes group, and are
// dropped. Empty tokens are never produced. The tokens are views of `line`.
std::vector<std::string_view> parseComment(std::string_view line);

}  // namespace stub
