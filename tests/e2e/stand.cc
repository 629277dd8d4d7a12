/*
 * Starts a generated application through the app-stand script, talks to it and takes it down
 * again. Get keeps one instance for the process and Open makes separate ones; both rely on Up,
 * which finds the server, runs the script, reads the env file it leaves and connects to the
 * database named there. The values from that file give later calls the address and project
 * directory, and Restart reads them again. Call runs curl and parses its output into a Reply,
 * while Rows, Row and Exec use the database connection directly.
 */
#include "e2e/stand.h"

#include <cctype>
#include <sstream>

#include <gtest/gtest.h>

#include "repository/db_fixture.h"
#include "support/project.h"

namespace e2e {

using testing_support::ProcessOptions;
using testing_support::ProcessResult;
using testing_support::RunProcess;

namespace {

const std::string kScript = std::string(FWK_SOURCE_DIR) + "/scripts/app-stand";

std::string Tail(const std::string& text, size_t n = 3000) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

}  // namespace

Stand* Stand::Get(std::string* why) {
  static std::unique_ptr<Stand> stand;
  static std::string failure;
  static bool tried = false;
  // The flag is set before the attempt, so a failed start is not repeated: later callers get
  // nullptr and the same reason at once. The static owner takes the stand down when the process
  // exits normally.
  if (!tried) {
    tried = true;
    stand = Open(std::string(FWK_SOURCE_DIR) + "/examples/shop/model", &failure);
  }
  *why = failure;
  return stand.get();
}

std::unique_ptr<Stand> Stand::Open(const std::string& models, std::string* why) {
  // The constructor is private, which rules out make_unique. If Up fails, the destructor still
  // runs and takes down whatever the script had started.
  std::unique_ptr<Stand> s(new Stand);
  if (!s->Up(models, why)) return nullptr;
  return s;
}

bool Stand::Up(const std::string& models, std::string* why) {
  std::optional<testing_support::MysqlServer> server = testing_support::FindMysqlServer();
  if (!server) {
    *why = "no MariaDB server configured (scripts/test-mariadb)";
    return false;
  }
  server_ = *server;
  // Created only once a server is known, because the destructor takes a set dir_ as the sign that
  // there is something to take down.
  dir_ = std::make_unique<testing_support::TempDir>();
  ProcessOptions options;
  // The build cache is the suite's, shared between runs; the module cache
  // is not.
  options.env = {"FWK_APP_GOCACHE=" + testing_support::SharedGoBuildCache()};
  ProcessResult r = RunProcess({kScript, "up", dir_->path() + "/stand", FWKGEN_BIN, models}, options);
  if (r.status != 0) {
    *why = "app-stand up: " + Tail(r.err);
    return false;
  }
  if (!ReadEnv(why)) return false;
  // Needs the env file for the database name, but logs in with the server's account, not the
  // application's.
  db_ = db_test::Connect(server_, server_.user, server_.password, env_["APP_DB"]);
  if (!db_) {
    *why = "cannot connect to the application's database";
    return false;
  }
  return true;
}

bool Stand::ReadEnv(std::string* why) {
  std::istringstream in(testing_support::ReadFileOrDie(dir_->path() + "/stand/env"));
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the first '=', so "A=b=c" gives A the value "b=c". Lines without one are skipped.
    size_t eq = line.find('=');
    if (eq != std::string::npos) env_[line.substr(0, eq)] = line.substr(eq + 1);
  }
  for (const char* key : {"APP_URL", "APP_DIR", "APP_BIN", "APP_DB"}) {
    // Indexing creates an absent key with an empty value, so missing and empty entries are refused
    // alike.
    if (env_[key].empty()) {
      *why = std::string("app-stand wrote no ") + key;
      return false;
    }
  }
  return true;
}

Stand::~Stand() {
  // The connection is closed before the script runs, and the temporary directory, a member, goes
  // only after this body, so "down" still finds its files.
  if (db_) db_->Close();
  if (dir_) RunProcess({kScript, "down", dir_->path() + "/stand"});
}

bool Stand::Restart(std::string* why) {
  ProcessResult r = RunProcess({kScript, "restart", dir_->path() + "/stand"});
  if (r.status != 0) {
    *why = "app-stand restart: " + Tail(r.err);
    return false;
  }
  return ReadEnv(why);
}

Reply Stand::Call(const std::string& method, const std::string& path, const std::string& body,
                  const std::string& token, const std::vector<std::string>& headers) const {
  // The empty "Expect:" stops curl from asking for a "100 Continue" on larger bodies. With -i that
  // interim answer would come first and be parsed below as the reply.
  std::vector<std::string> argv = {"curl", "-sS", "-i", "--max-time", "60", "-H", "Expect:", "-X", method, url() + path};
  bool typed = false;
  for (const std::string& h : headers) {
    argv.insert(argv.end(), {"-H", h});
    if (h.starts_with("Content-Type:")) typed = true;
  }
  if (!typed) argv.insert(argv.end(), {"-H", "Content-Type: application/json"});
  if (!token.empty()) argv.insert(argv.end(), {"-H", "Authorization: Bearer " + token});
  ProcessOptions options;
  // The body goes through standard input, which avoids the limits on argument length, and
  // --data-binary keeps its line feeds.
  if (!body.empty()) {
    argv.insert(argv.end(), {"--data-binary", "@-"});
    options.input = body;
  }
  ProcessResult r = RunProcess(argv, options);
  Reply reply;
  EXPECT_EQ(r.status, 0) << method << " " << path << ": " << r.err;
  const std::string& out = r.out;
  size_t end = out.find("\r\n\r\n");
  // Without a complete header block the reply keeps status 0, which matches no expected status.
  if (end == std::string::npos) return reply;
  std::istringstream head(out.substr(0, end));
  std::string line;
  std::getline(head, line);
  // In "HTTP/1.1 200 OK" the code starts at offset 9, and atoi stops at the space after it.
  if (line.size() > 12) reply.status = std::atoi(line.c_str() + 9);
  while (std::getline(head, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t value = line.find_first_not_of(' ', colon + 1);
    reply.headers[name] = value == std::string::npos ? "" : line.substr(value);
  }
  reply.body = out.substr(end + 4);
  if (!reply.body.empty() && reply.body.back() == '\n') reply.body.pop_back();
  return reply;
}

std::vector<std::string> Stand::Rows(const std::string& query) const { return db_test::Rows(*db_, query); }

std::string Stand::Row(const std::string& query) const {
  std::vector<std::string> rows = Rows(query);
  return rows.empty() ? "" : rows.front();
}

void Stand::Exec(const std::string& statement) const {
  // A failed statement marks the test as failed but does not stop it.
  auto r = db_->Exec(statement);
  EXPECT_TRUE(r.ok()) << statement << ": " << (r.ok() ? "" : r.error().message());
}

ProcessResult Stand::Fwkgen(const std::vector<std::string>& args) const {
  ProcessOptions options;
  options.dir = project();
  return testing_support::RunFwkgen(args, options);
}

ProcessResult Stand::Go(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {kScript, "go", dir_->path() + "/stand"};
  argv.insert(argv.end(), args.begin(), args.end());
  ProcessOptions options;
  options.env = {"FWK_APP_GOCACHE=" + testing_support::SharedGoBuildCache()};
  return RunProcess(argv, options);
}

std::string Stand::Read(const std::string& relative) const {
  return testing_support::ReadFileOrDie(project() + "/" + relative);
}

void Stand::Write(const std::string& relative, const std::string& text) const {
  testing_support::WriteFileOrDie(project() + "/" + relative, text);
}

std::string Stand::log() const { return testing_support::ReadFileOrDie(dir_->path() + "/stand/app.log"); }

std::string Key(const Reply& r) {
  std::string key;
  // Dropping the quotes makes 13 and "13" the same key, ready to be put into a path or a query.
  for (char c : r.body) {
    if (c != '"') key += c;
  }
  return key;
}

std::string Escape(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Bytes are taken as unsigned, or one above 127 would give a negative index into kHex. "id eq 5"
  // becomes "id%20eq%205".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace e2e
