// `fwkgen db sql` and `db json`: the schema files of every project, written
// from the models without a database connection.
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/project.h"

namespace {

using testing_support::Project;
using testing_support::ProcessResult;
using testing_support::ReadFileOrDie;
using testing_support::WriteFileOrDie;

// Post refers to User but comes first in the file.
const char kModels[] = R"go(package model

import "time"

// Post of a user.
// @Entity tableName="post"
// @Index Title
type Post struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	// @Ref User.ID
	UserID uint64
	// @Comment "it's <b>"
	Title     string
	DeletedAt *time.Time
	// @Ignore
	Cached string
}

// User account.
// @Entity tableName="user"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64
	// @DefautValue "anon"
	Name string
}

// Form is no table.
type Form struct {
	Name string
}
)go";

// The user table comes first although Post is declared first, because fk_post_user_id needs its
// target to exist. Cached is missing because of @Ignore, and Form because it has no @Entity. The
// apostrophe in the comment is doubled for SQL, and the pointer field DeletedAt becomes a nullable
// column.
const char kCreateSql[] =
    "CREATE TABLE `user` (\n"
    "  `id` bigint(20) unsigned NOT NULL AUTO_INCREMENT,\n"
    "  `name` varchar(255) NOT NULL DEFAULT 'anon',\n"
    "  PRIMARY KEY (`id`)\n"
    ");\n"
    "CREATE TABLE `post` (\n"
    "  `id` bigint(20) unsigned NOT NULL AUTO_INCREMENT,\n"
    "  `user_id` bigint(20) unsigned NOT NULL,\n"
    "  `title` varchar(255) NOT NULL COMMENT 'it''s <b>',\n"
    "  `deleted_at` timestamp NULL,\n"
    "  PRIMARY KEY (`id`),\n"
    "  KEY `idx_post_title` (`title`),\n"
    "  CONSTRAINT `fk_post_user_id` FOREIGN KEY (`user_id`) REFERENCES `user` (`id`)\n"
    ");\n";

// The user table of create.json as written by hand from the file format.
const char kUserJson[] = R"j([
  {
    "tableName": "user",
    "comment": "",
    "columns": [
      {
        "columnName": "id",
        "dataType": "bigint(20) unsigned",
        "defaultValue": "",
        "primaryKey": true,
        "notNull": true,
        "autoIncrement": true,
        "comment": ""
      },
      {
        "columnName": "name",
        "dataType": "varchar(255)",
        "defaultValue": "anon",
        "primaryKey": false,
        "notNull": true,
        "autoIncrement": false,
        "comment": ""
      }
    ],
    "foreignKeys": [],
    "indexes": []
  },
  {
    "tableName": "post",)j";

// The end of create.json, from the line break before post's foreignKeys to the list's closing
// bracket and final newline. The spelling of the names, such as IndexName beside foreignKeyName,
// is part of the expected format.
const char kPostKeysJson[] = R"j(
    "foreignKeys": [
      {
        "foreignKeyName": "fk_post_user_id",
        "columnName": "user_id",
        "refTableName": "user",
        "refColumnName": "id"
      }
    ],
    "indexes": [
      {
        "IndexName": "idx_post_title",
        "Unique": false,
        "Columns": [
          {
            "ColumnName": "title"
          }
        ]
      }
    ]
  }
]
)j";

// Runs both actions over the same models, so the two files must agree on the table order: user,
// then post.
TEST(SchemaFiles, SqlAndJsonInDependencyOrder) {
  Project p;
  p.Write("model/models.go", kModels);
  ProcessResult r = p.Fwkgen({"db", "sql"});
  ASSERT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(p.Read("database/mysql/create.sql"), kCreateSql);

  r = p.Fwkgen({"db"});  // json is the default action
  ASSERT_EQ(r.err, "");
  const std::string json = p.Read("database/mysql/create.json");
  // The head contains the whole user table and the opening of post, the tail post's keys, so the
  // two matches also fix the order of the tables.
  EXPECT_TRUE(json.starts_with(kUserJson)) << json;
  EXPECT_TRUE(json.ends_with(kPostKeysJson)) << json;
  // JSON writes the angle brackets as Unicode escapes and leaves the apostrophe alone, the reverse
  // of the SQL text.
  EXPECT_NE(json.find(R"("comment": "it's \u003cb\u003e")"), std::string::npos);

  ASSERT_EQ(p.Fwkgen({"db", "json"}).err, "");
  EXPECT_EQ(p.Read("database/mysql/create.json"), json);
}

// One command at the outer root also serves the module nested in b, which has a go.mod of its own.
// Each project's output lands below its own directory.
TEST(SchemaFiles, EveryProjectBelowTheStartWithItsConfiguration) {
  Project a("example.com/a", "a");
  a.Write("model/models.go", kModels);
  WriteFileOrDie(a.root() + "/b/go.mod", "module example.com/b\n");
  WriteFileOrDie(a.root() + "/b/model/form.go", "package model\n\n// @Entity\ntype Form struct {\n\tName string\n}\n");
  // The hosts are empty objects: no address is needed to write the files, but a missing read list
  // is an error, as the next test shows.
  WriteFileOrDie(a.root() + "/config.json", R"({"database": {"driver": "mysql", "write": {}, "read": [{}]}})");

  ProcessResult r = a.FwkgenIn(a.root(), {"db", "sql"});
  ASSERT_EQ(r.err, "");
  EXPECT_EQ(a.Read("database/mysql/create.sql"), kCreateSql);
  // No entity with a table name: an empty file and an empty list.
  EXPECT_EQ(ReadFileOrDie(a.root() + "/b/database/mysql/create.sql"), "");
  ASSERT_EQ(a.FwkgenIn(a.root(), {"db", "json"}).err, "");
  EXPECT_EQ(ReadFileOrDie(a.root() + "/b/database/mysql/create.json"), "[]\n");
}

// The unsupported field stays in the model through all three steps. The later two still report the
// configuration, so that is checked before the models are mapped.
TEST(SchemaFiles, MappingAndConfigurationErrorsStopTheCommand) {
  Project p;
  p.Write("model/file.go", "package model\n\n// @Entity tableName=\"file\"\ntype File struct {\n\tSize complex64\n}\n");
  ProcessResult r = p.Fwkgen({"db", "sql"});
  EXPECT_EQ(r.err, "cmd(db): 'complex64' not supported\n");
  // A mapping error leaves no partial file behind.
  EXPECT_FALSE(p.Exists("database/mysql/create.sql"));

  p.Write("config.json", R"({"database": {"driver": "postgres", "write": {}, "read": [{}]}})");
  r = p.Fwkgen({"db", "json"});
  EXPECT_EQ(r.err, "cmd(db): repository.Init(sql: unknown driver \"postgres\" (forgotten import?))\n");

  // The driver is missing here too, but config.Init fails on the absent read list before
  // repository.Init looks at a driver.
  p.Write("config.json", R"({"database": {"write": {}}})");
  EXPECT_EQ(p.Fwkgen({"db"}).err, "cmd(db): config.Init(config.Database.Read is nil)\n");
}

// Every file under the generated back-end directories, by path.
std::map<std::string, std::string> Generated(const Project& p) {
  std::map<std::string, std::string> files;
  for (const char* dir : {"repository", "contract", "proxy", "validator", "controller", "route"}) {
    // The iterator throws if a directory does not exist, so the code and api actions must have run
    // before this is called.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(p.path(dir))) {
      if (entry.is_regular_file()) files[entry.path().string()] = ReadFileOrDie(entry.path().string());
    }
  }
  return files;
}

// A declared rename reaches create.json, and only there: the tables and the
// generated code read past it.
TEST(SchemaFiles, ARenameIsForTheMigrationAlone) {
  Project p;
  p.Write("model/models.go", kModels);
  ASSERT_EQ(p.Fwkgen({"code", "api"}).err, "");
  const std::map<std::string, std::string> code = Generated(p);
  // Two empty maps would be equal, and the comparison below would then show nothing.
  ASSERT_FALSE(code.empty());

  std::string renamed = kModels;
  // Replaces the single tab before the field with a tab, the annotation, a newline and a new tab,
  // which puts the annotation directly above Title. The line "@Index Title" has a space before the
  // name, so the search passes over it.
  renamed.replace(renamed.find("\tTitle"), 1, "\t// @RenamedFrom headline Caption\n\t");
  p.Write("model/models.go", renamed);
  ASSERT_EQ(p.Fwkgen({"code", "api"}).err, "");
  EXPECT_EQ(Generated(p), code);
  ASSERT_EQ(p.Fwkgen({"db", "sql"}).err, "");
  EXPECT_EQ(p.Read("database/mysql/create.sql"), kCreateSql);
  ASSERT_EQ(p.Fwkgen({"db", "json"}).err, "");
  const std::string json = p.Read("database/mysql/create.json");
  // One annotation may list several former names; they are kept in the order written.
  EXPECT_NE(json.find(R"("comment": "it's \u003cb\u003e",
        "renamedFrom": [
          "headline",
          "Caption"
        ]
      },)"),
            std::string::npos)
      << json;
  // First and last occurrence at the same position means exactly one; the check above has already
  // ruled out none.
  EXPECT_EQ(json.find("renamedFrom"), json.rfind("renamedFrom"));  // no other column has one
}

}  // namespace
