// The client connection: read buffer, packet framing, commands, results,
// cancellation and upkeep; result sets, prepared statements, transactions;
// and the connector and driver that open connections.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "mysql/config.h"
#include "mysql/const.h"
#include "mysql/errors.h"
#include "mysql/netconn.h"
#include "mysql/utils.h"
#include "sqldb/driver.h"

namespace mysql {

constexpr size_t kDefaultBufSize = 4096;
constexpr size_t kMaxCachedBufSize = 256 * 1024;

// The read buffer: two arrays used alternately, also lent out for building
// outgoing packets while no unread bytes are held.
class buffer {
 public:
  buffer() = default;
  explicit buffer(NetConn* nc);
  // Moving keeps the current array pointing at the moved arrays.
  buffer(buffer&& o) noexcept { *this = std::move(o); }
  buffer& operator=(buffer&& o) noexcept;
  // Hands out the next `need` bytes (valid until the buffer is reused).
  base::Error readNext(size_t need, std::string_view* out);
  base::Error fill(size_t need);
  // The unread bytes held, without reading more.
  std::string_view held() const {
    return length_ ? std::string_view(cur_->data() + idx_, length_) : std::string_view();
  }
  // Marks `n` held bytes as read.
  void consume(size_t n) {
    idx_ += n;
    length_ -= n;
  }
  // Write buffers; nullptr while unread bytes are held (busy).
  char* takeBuffer(size_t length);
  char* takeSmallBuffer(size_t length);
  char* takeCompleteBuffer(size_t* size);
  bool busy() const { return length_ > 0; }
  void flip() { ++flipcnt_; }
  std::chrono::nanoseconds timeout{0};
  NetConn* nc = nullptr;

 private:
  std::vector<char> dbuf_[2];
  std::vector<char> grown_;  // a write array that became current
  std::vector<char> once_;   // an array used once
  std::vector<char>* cur_ = nullptr;
  size_t idx_ = 0;
  size_t length_ = 0;
  unsigned flipcnt_ = 0;
};

struct mysqlField {
  std::string tableName;
  std::string name;
  uint32_t length = 0;
  uint16_t flags = 0;
  uint8_t fieldType = 0;
  uint8_t decimals = 0;
  uint8_t charSet = 0;

  std::string typeDatabaseName() const;
  sqldb::driver::ScanType scanType() const;
};

// The column definitions of one result set and the names Columns() gives.
// Never changed once made, so rows and the statement that produced them can
// share one.
struct columnSet {
  std::vector<mysqlField> fields;
  std::vector<std::string> names;

  // Names as Columns() reports them (with the table name when asked to).
  void setNames(bool withAlias);
};

// Values with one entry per statement result: nearly always one, which is
// held without allocating.
class resultList {
 public:
  bool empty() const { return n_ == 0; }
  size_t size() const { return n_; }
  void clear() {
    n_ = 0;
    more_.clear();
  }
  void push_back(int64_t v) {
    if (n_++ == 0) first_ = v; else more_.push_back(v);
  }
  int64_t& back() { return n_ > 1 ? more_.back() : first_; }
  int64_t back() const { return n_ > 1 ? more_.back() : first_; }
  std::vector<int64_t> all() const {
    std::vector<int64_t> v;
    if (n_ == 0) return v;
    v.reserve(n_);
    v.push_back(first_);
    v.insert(v.end(), more_.begin(), more_.end());
    return v;
  }

 private:
  int64_t first_ = 0;
  size_t n_ = 0;
  std::vector<int64_t> more_;  // the entries after the first
};

class mysqlResult : public sqldb::driver::Result {
 public:
  resultList affectedRows;
  resultList insertIds;
  base::Result<int64_t> LastInsertId() const override { return insertIds.back(); }
  base::Result<int64_t> RowsAffected() const override { return affectedRows.back(); }
  std::vector<int64_t> AllLastInsertIds() const { return insertIds.all(); }
  std::vector<int64_t> AllRowsAffected() const { return affectedRows.all(); }
};

struct connector;
class mysqlStmt;

// Whether a statement may share a multi-statement query with others: the
// server would end it where the caller's splitter did.
bool batchable(std::string_view statement);

class mysqlConn : public sqldb::driver::Conn, public sqldb::driver::BatchExecer {
 public:
  mysqlConn() = default;
  ~mysqlConn() override;

  // sqldb::driver::Conn
  base::Result<std::unique_ptr<sqldb::driver::Stmt>> Prepare(const sqldb::Context& ctx,
                                                             std::string_view query) override;
  base::Error Close() override;
  base::Result<std::unique_ptr<sqldb::driver::Tx>> Begin(const sqldb::Context& ctx,
                                                         const sqldb::driver::TxOptions& opts) override;
  base::Result<std::unique_ptr<sqldb::driver::Result>> Exec(
      const sqldb::Context& ctx, std::string_view query,
      const std::vector<sqldb::driver::NamedValue>& args) override;
  base::Result<std::unique_ptr<sqldb::driver::Rows>> Query(
      const sqldb::Context& ctx, std::string_view query,
      const std::vector<sqldb::driver::NamedValue>& args) override;
  base::Error Ping(const sqldb::Context& ctx) override;
  base::Error ResetSession(const sqldb::Context& ctx) override;
  bool IsValid() const override { return !closed.load(); }
  // sqldb::driver::BatchExecer
  base::Error ExecBatch(const sqldb::Context& ctx, const std::vector<std::string_view>& statements,
                        size_t* done) override;
  base::Error CheckNamedValue(sqldb::driver::NamedValue& nv) override;

  // Context-free forms.
  base::Result<std::unique_ptr<mysqlResult>> Exec(std::string_view query,
                                                  const std::vector<sqldb::Value>& args);
  base::Result<std::unique_ptr<sqldb::driver::Rows>> Query(std::string_view query,
                                                           const std::vector<sqldb::Value>& args);
  base::Result<std::unique_ptr<mysqlStmt>> prepare(std::string_view query);
  base::Result<std::unique_ptr<sqldb::driver::Tx>> begin(bool readOnly);

  // Packets.
  base::Error readPacket(std::string_view* out) {
    // Most packets are small and already held whole: take them directly.
    std::string_view held = buf.held();
    if (held.size() >= 4) {
      size_t len = getUint24(held.data());
      if (static_cast<uint8_t>(held[3]) == sequence && len != 0 &&
          len < static_cast<size_t>(kMaxPacketSize) && held.size() - 4 >= len) {
        ++sequence;
        *out = held.substr(4, len);
        buf.consume(4 + len);
        return {};
      }
    }
    return readPacketSlow(out);
  }
  base::Error readPacketSlow(std::string_view* out);
  base::Error writePacket(char* data, size_t total);
  base::Error writeCommandPacket(Command command);
  base::Error writeCommandPacketStr(Command command, std::string_view arg);
  base::Error writeCommandPacketUint32(Command command, uint32_t arg);
  base::Error readResultOK();
  base::Error handleOkPacket(std::string_view data);
  base::Error handleErrorPacket(std::string_view data);
  base::Error readUntilEOF();
  base::Result<int> readResultSetHeaderPacket();
  // Reads `count` column definitions into `cols`. With `known` (the raw
  // definitions `cols` was decoded from, as kept by a statement), packets
  // equal to the known ones keep the columns of `cols` without decoding;
  // `known` is then brought up to date.
  base::Error readColumns(int count, std::shared_ptr<const columnSet>& cols,
                          std::string* known = nullptr);
  base::Error discardResults();
  base::Error handleInFileRequest(std::string name);
  base::Error exec(std::string_view query);
  base::Error execBatch(const std::vector<std::string_view>& statements, size_t* done);
  base::Error execMulti(std::string_view query, size_t count, size_t* done);
  base::Error setMultiStatements(bool on);
  base::Result<std::unique_ptr<sqldb::driver::Rows>> query(std::string_view query,
                                                           const std::vector<sqldb::Value>& args);
  base::Result<std::string> interpolateParams(std::string_view query,
                                              const std::vector<sqldb::Value>& args);
  void clearResult();

  // Opening and authentication.
  base::Error readHandshakePacket(std::string* authData, std::string* plugin);
  base::Error writeHandshakeResponsePacket(std::string_view authResp, const std::string& plugin);
  base::Result<std::string> auth(std::string_view authData, const std::string& plugin);
  base::Error handleAuthResult(std::string authData, std::string plugin);
  base::Error readAuthResult(std::string* data, std::string* plugin);
  base::Error writeAuthSwitchPacket(std::string_view authData);
  base::Error sendEncryptedPassword(std::string_view seed, EVP_PKEY* pub);
  base::Error handleParams();
  base::Result<std::string> getSystemVar(std::string_view name);

  // Lifecycle.
  base::Error watchCancel(const sqldb::Context& ctx);
  void finish();
  void cancel(base::Error err);
  void cleanup(bool fromWatcher = false);
  base::Error error() const;
  // Logs through the configured logger.
  void log(std::string_view msg);

  buffer buf;
  std::unique_ptr<NetConn> netConn;
  NetConn* rawConn = nullptr;  // the plain socket under TLS
  mysqlResult result;
  Config* cfg = nullptr;
  std::shared_ptr<connector> conn;
  int64_t maxAllowedPacket = kMaxPacketSize;
  int64_t maxWriteSize = kMaxPacketSize - 1;
  std::chrono::nanoseconds writeTimeout{0};
  uint32_t flags = 0;
  uint16_t status = 0;
  uint8_t sequence = 0;
  bool parseTime = false;
  bool watching = false;
  sqldb::Context::Watch watcher;
  atomicError canceled;
  std::atomic<bool> closed{false};

 private:
  std::string big_;      // a packet joined from several parts
  std::string scratch_;  // building larger outgoing packets
};

// Rows of a result set in the text or binary protocol.
struct resultSet {
  std::shared_ptr<const columnSet> columns;  // empty without columns
  bool done = false;

  size_t columnCount() const { return columns ? columns->fields.size() : 0; }
  const mysqlField& column(size_t i) const { return columns->fields[i]; }
};

class mysqlRows : public sqldb::driver::Rows {
 public:
  mysqlRows(mysqlConn* mc, bool binary) : mc(mc), binary(binary) {}
  ~mysqlRows() override;
  const std::vector<std::string>& Columns() override;
  base::Error Next(std::vector<sqldb::Value>& dest) override;
  base::Error Close() override;
  bool HasNextResultSet() override;
  base::Error NextResultSet() override;
  std::string ColumnTypeDatabaseTypeName(size_t i) override { return rs.column(i).typeDatabaseName(); }
  std::pair<bool, bool> ColumnTypeNullable(size_t i) override {
    return {(rs.column(i).flags & flagNotNULL) == 0, true};
  }
  std::tuple<int64_t, int64_t, bool> ColumnTypePrecisionScale(size_t i) override;
  sqldb::driver::ScanType ColumnTypeScanType(size_t i) override { return rs.column(i).scanType(); }

  base::Error nextResultSet();
  base::Error nextNotEmptyResultSet();
  base::Error readRow(std::vector<sqldb::Value>& dest);
  base::Error readTextRow(std::vector<sqldb::Value>& dest);
  base::Error readBinaryRow(std::vector<sqldb::Value>& dest);

  mysqlConn* mc;
  bool binary;
  resultSet rs;
  std::function<void()> finish;  // ends the context watch
};

// The arguments of a statement, viewed without copying.
struct ArgList {
  const sqldb::driver::NamedValue* named = nullptr;
  const sqldb::Value* values = nullptr;
  size_t n = 0;
  ArgList() = default;
  ArgList(const std::vector<sqldb::Value>& v) : values(v.data()), n(v.size()) {}  // NOLINT
  ArgList(const std::vector<sqldb::driver::NamedValue>& v) : named(v.data()), n(v.size()) {}  // NOLINT
  size_t size() const { return n; }
  bool empty() const { return n == 0; }
  const sqldb::Value& operator[](size_t i) const { return named ? named[i].value : values[i]; }
};

class mysqlStmt : public sqldb::driver::Stmt {
 public:
  explicit mysqlStmt(mysqlConn* mc) : mc(mc) {}
  ~mysqlStmt() override = default;
  base::Error Close() override;
  int NumInput() const override { return paramCount; }
  base::Result<std::unique_ptr<sqldb::driver::Result>> Exec(
      const sqldb::Context& ctx, const std::vector<sqldb::driver::NamedValue>& args) override;
  base::Result<std::unique_ptr<sqldb::driver::Rows>> Query(
      const sqldb::Context& ctx, const std::vector<sqldb::driver::NamedValue>& args) override;

  base::Result<std::unique_ptr<mysqlResult>> Exec(const ArgList& args);
  base::Result<std::unique_ptr<sqldb::driver::Rows>> Query(const ArgList& args);
  base::Error writeExecutePacket(const ArgList& args);
  base::Error writeCommandLongData(int paramID, std::string_view data);
  base::Error readPrepareResultPacket(uint16_t* columnCount);

  mysqlConn* mc;
  uint32_t id = 0;
  int paramCount = 0;

 private:
  std::string scratch_;  // the execute packet, reused
  // The columns of the last execution and the definition packets they were
  // decoded from: an execution that receives the same packets reuses them.
  std::shared_ptr<const columnSet> columns_;
  std::string columnPackets_;
};

class mysqlTx : public sqldb::driver::Tx {
 public:
  explicit mysqlTx(mysqlConn* mc) : mc(mc) {}
  base::Error Commit() override;
  base::Error Rollback() override;
  mysqlConn* mc;
};

// Opens connections for one DSN; shared by all of them.
struct connector : sqldb::driver::Connector, std::enable_shared_from_this<connector> {
  Config cfg;
  std::string encodedAttributes;
  base::Result<std::unique_ptr<sqldb::driver::Conn>> Connect(const sqldb::Context& ctx) override;
  // Opens and returns the concrete connection.
  base::Result<std::unique_ptr<mysqlConn>> connect(const sqldb::Context& ctx);
};

std::string encodeConnectionAttributes(const Config& cfg);

class MySQLDriver : public sqldb::driver::Driver {
 public:
  base::Result<std::shared_ptr<sqldb::driver::Connector>> OpenConnector(std::string_view dsn) override;
  base::Result<std::unique_ptr<sqldb::driver::Conn>> Open(std::string_view dsn);
};

// Makes a connector from settings (already normalized).
std::shared_ptr<connector> newConnector(Config cfg);

// Registers the driver under "mysql" (done at start-up; safe to call again).
void RegisterDriver();

// Response computations of the auth plugins.
std::string scramblePassword(std::string_view scramble, std::string_view password);
std::string scrambleOldPassword(std::string_view scramble, std::string_view password);
std::string scrambleSHA256Password(std::string_view scramble, std::string_view password);
base::Result<std::string> encryptPassword(std::string_view password, std::string_view seed, EVP_PKEY* pub);
base::Result<std::string> authEd25519(std::string_view scramble, std::string_view password);

}  // namespace mysql
