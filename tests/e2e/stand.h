// A generated application running against the throwaway MariaDB server:
// scripts/app-stand creates the project from examples/shop, generates,
// migrates, builds and starts it with a token service of its own. Requests
// go through curl, checks of the tables through our MySQL client.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sqldb/db.h"
#include "support/mysql_env.h"
#include "support/process.h"

namespace e2e {

struct Reply {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;                            // without the encoder's final line feed
};

class Stand {
 public:
  // The stand of this process, made on first use from examples/shop;
  // nullptr with `why` set when it could not be made.
  static Stand* Get(std::string* why);
  // A stand of its own, made from the model files in `models`, for a test
  // that changes its project; nullptr with `why` set when it could not be
  // made. Its database is its own too.
  static std::unique_ptr<Stand> Open(const std::string& models, std::string* why);

  ~Stand();

  // One request; `token` empty sends no Authorization header.
  Reply Call(const std::string& method, const std::string& path, const std::string& body = "",
             const std::string& token = "admin", const std::vector<std::string>& headers = {}) const;

  // The rows of a query in the application's database, columns joined by
  // "|" (NULL as "NULL"); Row is the first or "" when there is none.
  std::vector<std::string> Rows(const std::string& query) const;
  std::string Row(const std::string& query) const;
  void Exec(const std::string& statement) const;

  // Runs fwkgen in the project.
  testing_support::ProcessResult Fwkgen(const std::vector<std::string>& args) const;
  // Runs go in the project, offline as the build did.
  testing_support::ProcessResult Go(const std::vector<std::string>& args) const;
  // Stops and starts the application (a new port: url() changes).
  bool Restart(std::string* why);

  std::string Read(const std::string& relative) const;  // a project file
  void Write(const std::string& relative, const std::string& text) const;

  const std::string& url() const { return env_.at("APP_URL"); }
  const std::string& project() const { return env_.at("APP_DIR"); }
  const std::string& binary() const { return env_.at("APP_BIN"); }
  const std::string& databaseUser() const { return env_.at("APP_DB_USER"); }  // the application's account
  const std::string& pid() const { return env_.at("APP_PID"); }                // the application's process
  const std::string& dir() const { return dir_->path(); }
  std::string log() const;  // what the application wrote

 private:
  Stand() = default;
  bool Up(const std::string& models, std::string* why);
  bool ReadEnv(std::string* why);

  std::unique_ptr<testing_support::TempDir> dir_;
  std::map<std::string, std::string> env_;
  testing_support::MysqlServer server_;
  std::shared_ptr<sqldb::DB> db_;
};

// The number in a reply body such as 3 or "13".
std::string Key(const Reply& r);

// Percent-encoding of a query value.
std::string Escape(const std::string& text);

}  // namespace e2e
