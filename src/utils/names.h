// Identifier forms derived from model and attribute names: snake, kebab,
// camel, studly and title case, English plurals and SQL-safe strings.
//
// They work byte by byte on ASCII letters; every other byte passes through
// unchanged. Acronyms are steered by two word tables: the prefix word "Ip"
// (IPAddress reads as Ip Address) and the suffix word "Id" (UserID reads as
// User Id and is written back as UserID by the camel and studly forms).
#pragma once

#include <string>
#include <string_view>

namespace utils {

std::string MakeSnake(std::string_view s);   // user_role
std::string MakeKebab(std::string_view s);   // user-role
std::string MakeCamel(std::string_view s);   // userRole, userID
std::string MakeStudly(std::string_view s);  // UserRole, UserID
std::string MakeTitle(std::string_view s);   // User Role, User Id
std::string MakePlural(std::string_view s);  // Category -> Categories
std::string MakeSafeString(std::string_view s);  // it's -> it''s

// A camel name as a Go variable: one of Go's keywords gets a 2 (type ->
// type2), as names derived from fields do; any other name is itself.
std::string GoVariable(std::string_view camel);

}  // namespace utils
