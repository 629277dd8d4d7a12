/*
 * Checks the connection string that repository::databaseDSN builds from a cluster's shared
 * settings and one host's address and account. Both tests start from Cluster() and change what
 * they examine. The result is compared as text or parsed back with mysql::ParseDSN, so builder and
 * parser have to agree on the format.
 */
#include <gtest/gtest.h>

#include "mysql/config.h"
#include "repository/database.h"

namespace {

config::DatabaseCluster Cluster() {
  config::DatabaseCluster c;
  c.Driver = "mysql";
  c.Database = "shop";
  c.Username = "app";
  // Holds the characters that separate the parts of a connection string: colon, at sign and slash.
  c.Password = "p:w@/x";
  c.Charset = "utf8mb4";
  return c;
}

TEST(DatabaseDSN, UsesTheHostsOwnAccountOnlyWhenComplete) {
  config::DatabaseCluster c = Cluster();
  EXPECT_EQ(repository::databaseDSN(c, config::DatabaseHost{"db", 3307, "", ""}),
            "app:p:w@/x@tcp(db:3307)/shop?charset=utf8mb4&parseTime=true");
  // A name without a password is incomplete, so both parts come from the cluster; ro is not paired
  // with the cluster's password.
  EXPECT_EQ(repository::databaseDSN(c, config::DatabaseHost{"db", 3307, "ro", ""}),
            "app:p:w@/x@tcp(db:3307)/shop?charset=utf8mb4&parseTime=true");
  EXPECT_EQ(repository::databaseDSN(c, config::DatabaseHost{"db", 3307, "ro", "s"}),
            "ro:s@tcp(db:3307)/shop?charset=utf8mb4&parseTime=true");

  base::Result<mysql::Config> parsed = mysql::ParseDSN(repository::databaseDSN(c, c.Write));
  ASSERT_TRUE(parsed.ok()) << parsed.error().message();
  EXPECT_EQ(parsed->Passwd, "p:w@/x");
}

// Configuration values cannot add connection parameters or move the parts
// of the connection string.
TEST(DatabaseDSN, SchemaNameAndCharsetStayValues) {
  config::DatabaseCluster c = Cluster();
  c.Database = "a/b?allowAllFiles=true";
  c.Charset = "utf8&allowAllFiles=true&multiStatements=true";
  base::Result<mysql::Config> parsed = mysql::ParseDSN(repository::databaseDSN(c, config::DatabaseHost{"db", 1, "", ""}));
  ASSERT_TRUE(parsed.ok()) << parsed.error().message();
  EXPECT_EQ(parsed->DBName, "a/b?allowAllFiles=true");
  EXPECT_EQ(parsed->Params["charset"], "utf8&allowAllFiles=true&multiStatements=true");
  EXPECT_FALSE(parsed->AllowAllFiles);
  EXPECT_FALSE(parsed->MultiStatements);
  EXPECT_TRUE(parsed->ParseTime);
}

}  // namespace
