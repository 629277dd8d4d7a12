/*
 * Turns the parsed models into schema files and runs SQL against the configured database.
 * targetTables feeds both CreateSql and CreateJson, so the two files come from the same selection
 * of models, and readSchema loads what writeSchema stored. CreateSchema opens a connection of its
 * own because the configured schema and account may not exist yet, while Exec runs its files
 * inside a transaction from begin().
 */
#include "repository/data_repository.h"

#include <sys/stat.h>

#include <fmt/core.h>

#include "config/config.h"
#include "model/table_json.h"
#include "repository/database.h"
#include "stub/ddl.h"
#include "stub/parse_models.h"
#include "stub/relations.h"
#include "stub/tables.h"
#include "utils/expression.h"
#include "utils/files.h"
#include "utils/names.h"
#include "utils/sql_text.h"

namespace repository {
namespace {

// The longest statement an SQL file may hold.
constexpr size_t kMaxStatement = 64 * 1024;

// Relative to the working directory: driver mysql gives database/mysql.
std::string SchemaDir() { return "database/" + config::Database().Driver; }

bool IsRegularFile(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to a file passes and a directory does not.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n\v\f";
  size_t start = s.find_first_not_of(blanks);
  // Text of blanks alone has no last character to find, so it ends here as an empty view.
  if (start == std::string_view::npos) return {};
  size_t end = s.find_last_not_of(blanks);
  return s.substr(start, end - start + 1);
}

// The statements of an SQL file, split at semicolons outside quoted text
// and comments; what holds only comments is no statement.
// A statement longer than kMaxStatement stops the split with an error. The
// statements are views of `text` (a seed file may hold many thousands).
base::Result<std::vector<std::string_view>> SplitStatements(std::string_view text, const std::string& path) {
  std::vector<std::string_view> statements;
  for (size_t pos = 0;;) {
    std::string_view rest = text.substr(pos);
    // The splitter sees at most kMaxStatement bytes at a time. Once the rest fits, it is told that
    // the text ends there, so a last statement needs no closing semicolon.
    const bool eof = rest.size() <= kMaxStatement;
    utils::SplitResult r = utils::MySQLSplit(eof ? rest : rest.substr(0, kMaxStatement), eof);
    if (!r.token) return base::Errorf("{}: statement longer than {} bytes", path, kMaxStatement);
    if (!utils::MySQLEmpty(*r.token)) statements.push_back(Trim(*r.token));
    // An advance of zero would look at the same window forever.
    if (r.final || r.advance == 0) break;
    pos += r.advance;
  }
  return statements;
}

base::Error Failed(const base::Error& err, std::string_view statement) {
  // Puts the failing statement next to the server's message, since a file may hold many.
  return base::Errorf("err({}) sqlx({})", err, statement);
}

}  // namespace

std::string SchemaFile() { return SchemaDir() + "/create.json"; }

DataRepository& CreateDataRepository() {
  static DataRepository repository;
  return repository;
}

// ---- schema files ------------------------------------------------------------------------

base::Result<model::TableCollection> DataRepository::targetTables() const {
  base::Result<model::ModelCollection> models = stub::ParseModels("model");
  if (!models.ok()) return models.error();
  // Models that are not entities, or are entities without a table, have nothing to create in the
  // database.
  model::ModelCollection entities = models->Filter(
      [](const model::Model& m) { return m.Tags.Exists(model::kEntity) && !m.TableName().empty(); });
  return stub::ParseTables(stub::Sort(entities));
}

base::Error DataRepository::CreateSql() const {
  base::Result<model::TableCollection> tables = targetTables();
  if (!tables.ok()) return tables.error();
  // The models are parsed before this, so a parse error leaves no new directory behind.
  if (base::Error err = utils::MkdirAll(SchemaDir(), 0755)) return err;
  std::string text;
  for (const model::Table& table : *tables) text += stub::CreateTable(table);
  return utils::WriteFile(SchemaDir() + "/create.sql", text, 0666);
}

base::Error DataRepository::CreateJson() const {
  base::Result<model::TableCollection> tables = targetTables();
  if (!tables.ok()) return tables.error();
  return writeSchema(*tables);
}

base::Error DataRepository::readSchema(model::TableCollection& tables) const {
  utils::Json document;
  if (base::Error err = utils::ReadJSON(SchemaFile(), document)) return err;
  return model::DecodeTables(document, tables);
}

base::Error DataRepository::writeSchema(const model::TableCollection& tables) const {
  return utils::WriteJSON(SchemaFile(), model::TablesJson(tables), true);
}

// ---- live schema -------------------------------------------------------------------------

base::Error DataRepository::Clean() const {
  base::Result<model::TableCollection> tables = getTables();
  if (!tables.ok()) return tables.error();
  // MySQL refuses to drop a table that another table's foreign key still refers to, so the order
  // of the drops matters.
  for (const model::Table& table : tables->Sort().Reverse()) {
    base::Result<sqldb::ExecResult> r = exec("DROP TABLE IF EXISTS " + utils::SqlName(table.TableName));
    // MySQL commits each DROP by itself, so tables dropped before a failure stay dropped.
    if (!r.ok()) return r.error();
  }
  return {};
}

base::Error DataRepository::CreateSchema(const std::string& username, const std::string& password,
                                         const std::string& addr) const {
  const config::DatabaseCluster& cluster = config::Database();
  std::string host = addr.empty() ? "127.0.0.1" : addr;
  // The account's host is where clients connect from. With no addr and a write host db1 it becomes
  // %, which matches any host; with a loopback write host it stays loopback, and an addr such as
  // app1 is kept.
  if (host == "127.0.0.1" && cluster.Write.Host != "127.0.0.1") host = "%";

  // The account's values travel as arguments that the client writes into
  // the statements with the escaping the server's mode needs, so no quote
  // or backslash in them can end a literal.
  const std::string dsn = fmt::format("{}:{}@tcp({}:{})/?parseTime=true&interpolateParams=true", username,
                                      password, cluster.Write.Host, cluster.Write.Port);
  // The DSN names no database after its slash, because the schema is created further down.
  base::Result<std::shared_ptr<sqldb::DB>> db = sqldb::Open(cluster.Driver, dsn);
  if (!db.ok()) return db.error();
  // Closes the connection on every return. It is declared before the transaction, so it is
  // destroyed after it.
  struct Closer {
    std::shared_ptr<sqldb::DB> db;
    ~Closer() { db->Close(); }
  } closer{*db};

  base::Result<sqldb::Tx> tx = (*db)->Begin();
  if (!tx.ok()) return tx.error();
  // Identifiers cannot be sent as arguments, so they are quoted by SqlName and joined into the
  // statement.
  const std::string database = utils::SqlName(cluster.Database);
  struct Step {
    std::string statement;
    sqldb::Args args;
  };
  // The order counts: GRANT needs the account to exist. IF NOT EXISTS lets the steps run again,
  // but an account that is already there keeps its old password.
  const Step steps[] = {
      {"CREATE SCHEMA IF NOT EXISTS " + database + " CHARACTER SET " + utils::SqlName(cluster.Charset) + " COLLATE " +
           utils::SqlName(cluster.Collation),
       {}},
      {"CREATE USER IF NOT EXISTS ?@? IDENTIFIED BY ?", {cluster.Username, host, cluster.Password}},
      {"GRANT ALL PRIVILEGES ON " + database + ".* TO ?@?", {cluster.Username, host}},
      {"FLUSH PRIVILEGES", {}},
  };
  for (const Step& step : steps) {
    base::Result<sqldb::ExecResult> r = tx->Exec(step.statement, step.args);
    if (!r.ok()) {
      // MySQL commits schema and account statements implicitly, so steps that already ran remain
      // after this.
      tx->Rollback();
      return r.error();
    }
  }
  return tx->Commit();
}

base::Error DataRepository::Exec(const std::vector<std::string>& keys) const {
  if (keys.empty()) return base::Error("keys required");
  // One transaction spans the files of all keys, and a failure in a later file also rolls back the
  // row changes of earlier ones, unless a statement such as DDL has committed them.
  base::Result<sqldb::Tx> tx = begin();
  if (!tx.ok()) return tx.error();
  const std::string& driver = config::Database().Driver;
  for (const std::string& key : keys) {
    const std::string name = utils::MakeSnake(key);
    std::string path = name + ".sql";
    // A file in the working directory wins over the one in the schema directory. For the snake
    // name seed_data, seed_data.sql is tried first and then database/mysql/seed_data.sql, which is
    // also the path an error names.
    if (!IsRegularFile(path)) path = fmt::format("database/{}/{}.sql", driver, name);
    if (!utils::FileExist(path)) {
      tx->Rollback();
      return base::Errorf("file '{}' not exists", path);
    }
    base::Result<std::string> text = utils::ReadFile(path);
    if (!text.ok()) {
      tx->Rollback();
      return text.error();
    }
    // SplitStatements follows MySQL's quoting and comment rules, so other drivers stop here.
    if (driver != "mysql") {
      tx->Rollback();
      return base::Errorf("unsupported database drive({})", driver);
    }
    // The statements point into `text`, which must therefore live until the batch has run.
    base::Result<std::vector<std::string_view>> statements = SplitStatements(*text, path);
    if (!statements.ok()) {
      tx->Rollback();
      return statements.error();
    }
    size_t done = 0;
    if (base::Error err = txExecBatch(*tx, *statements, &done)) {
      tx->Rollback();
      // `done` serves as the index of the failing statement: after 3 successes it is 3, the fourth
      // entry. The bound check covers an error that comes with no statement left to name.
      return Failed(err, done < statements->size() ? (*statements)[done] : std::string_view());
    }
  }
  return tx->Commit();
}

}  // namespace repository
