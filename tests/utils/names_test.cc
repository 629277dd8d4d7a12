#include "utils/names.h"

#include <gtest/gtest.h>

namespace {

using namespace utils;

TEST(Names, WorkedForms) {
  struct Case {
    const char *in, *snake, *kebab, *camel, *studly, *title, *plural, *plural_camel;
  } cases[] = {
      {"User", "user", "user", "user", "User", "User", "Users", "users"},
      {"UserRole", "user_role", "user-role", "userRole", "UserRole", "User Role", "UserRoles", "userRoles"},
      {"user_role", "user_role", "user-role", "userRole", "UserRole", "User Role", "user_roles", "userRoles"},
      {"UserID", "user_id", "user-id", "userID", "UserID", "User Id", "UserIDs", "userIDs"},
      {"ID", "id", "id", "id", "ID", "Id", "IDs", "ids"},
      {"id", "id", "id", "id", "ID", "Id", "ids", "ids"},
      {"IPAddress", "ip_address", "ip-address", "ipAddress", "IpAddress", "Ip Address", "IPAddresses", "ipAddresses"},
      {"IP", "ip", "ip", "ip", "Ip", "Ip", "IPs", "ips"},
      {"Category", "category", "category", "category", "Category", "Category", "Categories", "categories"},
      {"Status", "status", "status", "status", "Status", "Status", "Statuses", "statuses"},
      {"APIKey", "a_p_i_key", "a-p-i-key", "aPIKey", "APIKey", "A P I Key", "APIKeys", "aPIKeys"},
      {"createdAt", "created_at", "created-at", "createdAt", "CreatedAt", "Created At", "createdAts", "createdAts"},
      {"Address2", "address2", "address2", "address2", "Address2", "Address2", "Address2s", "address2s"},
      {"Quiz", "quiz", "quiz", "quiz", "Quiz", "Quiz", "Quizes", "quizes"},
      {"", "", "", "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(MakeSnake(c.in), c.snake);
    EXPECT_EQ(MakeKebab(c.in), c.kebab);
    EXPECT_EQ(MakeCamel(c.in), c.camel);
    EXPECT_EQ(MakeStudly(c.in), c.studly);
    EXPECT_EQ(MakeTitle(c.in), c.title);
    EXPECT_EQ(MakePlural(c.in), c.plural);
    EXPECT_EQ(MakePlural(MakeCamel(c.in)), c.plural_camel);
  }
}

TEST(Names, AcronymsOnlyAtTheEnds) {
  EXPECT_EQ(MakeSnake("IpAddress"), MakeSnake("IPAddress"));
  EXPECT_EQ(MakeSnake("Ipsum"), "ipsum");
  EXPECT_EQ(MakeSnake("IDCard"), "i_d_card");
  EXPECT_EQ(MakeStudly("user_id"), "UserID");
  // Only the first prefix and the end are rewritten; multi-byte text passes.
  EXPECT_EQ(MakeSnake("IPIP"), "ip_i_p");
  EXPECT_EQ(MakeSnake("caf\xc3\xa9" "Au"), "caf\xc3\xa9" "_au");
}

TEST(Names, SeparatorsAreInterchangeable) {
  for (const char* in : {"user role", "user-role", "user_role", "userRole", " user\t_role-", "user__role"}) {
    SCOPED_TRACE(in);
    EXPECT_EQ(MakeSnake(in), "user_role");
    EXPECT_EQ(MakeKebab(in), "user-role");
    EXPECT_EQ(MakeCamel(in), "userRole");
    EXPECT_EQ(MakeStudly(in), "UserRole");
  }
}

TEST(Names, PluralIsSuffixBasedAndCaseSensitive) {
  struct { const char *in, *want; } cases[] = {
      {"BOX", "BOXs"}, {"Box", "Boxes"}, {"Day", "Days"}, {"y", "y"}, {"Dish", "Dishes"},
      {"Fizz", "Fizzes"}, {"Party", "Parties"}, {"CITY", "CITYs"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakePlural(c.in), c.want) << c.in;
}

TEST(Names, SafeStringDoublesSingleQuotes) {
  EXPECT_EQ(MakeSafeString("it's"), "it''s");
  EXPECT_EQ(MakeSafeString("''"), "''''");
  EXPECT_EQ(MakeSafeString("plain"), "plain");
}

}  // namespace
