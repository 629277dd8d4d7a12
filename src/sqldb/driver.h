// The interface between the access layer and a database driver. A driver
// registers itself by name; the pools of sqldb::DB open connections through
// it and hand them to one thread at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/result.h"
#include "sqldb/context.h"
#include "sqldb/value.h"

namespace sqldb {

// The connection is unusable; the access layer retries on another one. A
// driver returns it only when nothing may have reached the server, or when
// retrying is otherwise safe.
inline const base::Error ErrBadConn{"driver: bad connection"};
// The driver cannot take this fast path; the access layer takes the slow one
// (for statements with arguments: prepare, then execute).
inline const base::Error ErrSkip{"driver: skip fast-path; continue as if unimplemented"};
// End of the rows (or of the result sets).
inline const base::Error ErrEOF{"EOF"};

namespace driver {

// Positional argument (ordinal from 1) with an optional name.
struct NamedValue {
  std::string name;
  int ordinal = 0;
  Value value;
};

enum class IsolationLevel {
  kDefault = 0,
  kReadUncommitted,
  kReadCommitted,
  kWriteCommitted,
  kRepeatableRead,
  kSnapshot,
  kSerializable,
  kLinearizable,
};

struct TxOptions {
  IsolationLevel isolation = IsolationLevel::kDefault;
  bool read_only = false;
};

class Result {
 public:
  virtual ~Result() = default;
  virtual base::Result<int64_t> LastInsertId() const = 0;
  virtual base::Result<int64_t> RowsAffected() const = 0;
};

// Kinds a column is best scanned into.
enum class ScanType { kAny, kInt8, kInt16, kInt32, kInt64, kUint8, kUint16, kUint32, kUint64,
                      kFloat32, kFloat64, kNullInt64, kNullFloat64, kNullTime, kBytes, kString,
                      kNullString };

class Rows {
 public:
  virtual ~Rows() = default;
  virtual const std::vector<std::string>& Columns() = 0;
  // Fills `dest` (sized to the column count) with the next row; ErrEOF after
  // the last one.
  virtual base::Error Next(std::vector<Value>& dest) = 0;
  virtual base::Error Close() = 0;
  virtual bool HasNextResultSet() { return false; }
  virtual base::Error NextResultSet() { return ErrEOF; }
  virtual std::string ColumnTypeDatabaseTypeName(size_t) { return ""; }
  // (nullable, known)
  virtual std::pair<bool, bool> ColumnTypeNullable(size_t) { return {false, false}; }
  // (precision, scale, known)
  virtual std::tuple<int64_t, int64_t, bool> ColumnTypePrecisionScale(size_t) {
    return {0, 0, false};
  }
  virtual ScanType ColumnTypeScanType(size_t) { return ScanType::kAny; }
};

class Stmt {
 public:
  virtual ~Stmt() = default;
  virtual base::Error Close() = 0;
  // Number of placeholders, -1 when unknown.
  virtual int NumInput() const = 0;
  virtual base::Result<std::unique_ptr<Result>> Exec(const Context& ctx,
                                                     const std::vector<NamedValue>& args) = 0;
  virtual base::Result<std::unique_ptr<Rows>> Query(const Context& ctx,
                                                    const std::vector<NamedValue>& args) = 0;
};

class Tx {
 public:
  virtual ~Tx() = default;
  virtual base::Error Commit() = 0;
  virtual base::Error Rollback() = 0;
};

class Conn {
 public:
  virtual ~Conn() = default;
  virtual base::Result<std::unique_ptr<Stmt>> Prepare(const Context& ctx, std::string_view query) = 0;
  virtual base::Error Close() = 0;
  virtual base::Result<std::unique_ptr<Tx>> Begin(const Context& ctx, const TxOptions& opts) = 0;
  // Fast paths: ErrSkip sends the access layer to Prepare.
  virtual base::Result<std::unique_ptr<Result>> Exec(const Context& ctx, std::string_view query,
                                                     const std::vector<NamedValue>& args) = 0;
  virtual base::Result<std::unique_ptr<Rows>> Query(const Context& ctx, std::string_view query,
                                                    const std::vector<NamedValue>& args) = 0;
  virtual base::Error Ping(const Context& ctx) = 0;
  // Called before a pooled connection is reused; ErrBadConn discards it.
  virtual base::Error ResetSession(const Context&) { return {}; }
  // False once the connection can no longer be used.
  virtual bool IsValid() const { return true; }
  // Checks and converts one argument in place.
  virtual base::Error CheckNamedValue(NamedValue&) { return {}; }
};

// Optional for a Conn: runs statements without arguments in order, in as
// few round trips as it can, and stops at the first that fails. `done`
// counts the statements that ran, so a failure is statements[*done].
class BatchExecer {
 public:
  virtual ~BatchExecer() = default;
  virtual base::Error ExecBatch(const Context& ctx, const std::vector<std::string_view>& statements,
                                size_t* done) = 0;
};

class Connector {
 public:
  virtual ~Connector() = default;
  virtual base::Result<std::unique_ptr<Conn>> Connect(const Context& ctx) = 0;
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual base::Result<std::shared_ptr<Connector>> OpenConnector(std::string_view dsn) = 0;
};

}  // namespace driver

// Makes a driver available to Open under `name`; a second registration of
// the same name is ignored and returns false.
bool Register(const std::string& name, std::shared_ptr<driver::Driver> driver);
// Names of the registered drivers, sorted.
std::vector<std::string> Drivers();

}  // namespace sqldb
