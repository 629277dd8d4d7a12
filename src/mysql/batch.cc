// Statements run many to a round trip: a seed file of thousands of INSERTs
// would otherwise wait for the server once per statement.
#include <algorithm>
#include <cctype>

#include "mysql/connection.h"

namespace mysql {
namespace {

// The most bytes one multi-statement query carries: the longest statement
// an SQL file may hold, far below any server's max_allowed_packet.
constexpr size_t kBatchBytes = 64 * 1024;

// The server's numbers for a statement it could not parse.
constexpr uint16_t kParseError = 1064;
constexpr uint16_t kSyntaxError = 1149;

// COM_SET_OPTION's values.
constexpr uint16_t kMultiStatementsOn = 0;
constexpr uint16_t kMultiStatementsOff = 1;

bool StartsWithVerb(std::string_view s) {
  static constexpr std::string_view kVerbs[] = {"INSERT", "REPLACE", "UPDATE", "DELETE"};
  for (std::string_view verb : kVerbs) {
    if (s.size() <= verb.size() || !std::isspace(static_cast<unsigned char>(s[verb.size()]))) continue;
    if (std::equal(verb.begin(), verb.end(), s.begin(),
                   [](char v, char c) { return v == std::toupper(static_cast<unsigned char>(c)); })) {
      return true;
    }
  }
  return false;
}

bool IsSyntaxError(const base::Error& err) {
  std::shared_ptr<const MySQLError> me = AsMySQLError(err);
  return me && (me->Number == kParseError || me->Number == kSyntaxError);
}

}  // namespace

// The server must end the statement exactly where the caller's splitter
// did, and run it as it would alone. So: a plain INSERT, REPLACE, UPDATE or
// DELETE, which cannot open a compound statement; no backslash, whose
// meaning depends on the SQL mode; no comment; every quote closed and no
// semicolon outside quotes. Anything else runs on its own.
bool batchable(std::string_view statement) {
  if (!StartsWithVerb(statement)) return false;
  char quote = 0;
  for (size_t i = 0; i < statement.size(); ++i) {
    const char c = statement[i];
    if (c == '\\') return false;
    if (quote) {
      if (c == quote) quote = 0;  // a doubled quote closes and opens again
      continue;
    }
    const char next = i + 1 < statement.size() ? statement[i + 1] : '\0';
    if (c == '\'' || c == '"' || c == '`') {
      quote = c;
    } else if (c == ';' || c == '#' || (c == '-' && next == '-') || (c == '/' && next == '*')) {
      return false;
    }
  }
  return quote == 0;
}

base::Error mysqlConn::setMultiStatements(bool on) {
  const uint16_t option = on ? kMultiStatementsOn : kMultiStatementsOff;
  const char payload[2] = {static_cast<char>(option & 0xff), static_cast<char>(option >> 8)};
  if (auto e = writeCommandPacketStr(comSetOption, std::string_view(payload, 2))) return e;
  // The server answers with an EOF packet, or an error.
  std::string_view reply;
  if (auto e = readPacket(&reply)) return e;
  if (!reply.empty() && (static_cast<uint8_t>(reply[0]) == iEOF || static_cast<uint8_t>(reply[0]) == iOK)) {
    return {};
  }
  return handleErrorPacket(reply);
}

// One query of `count` statements: each answers with a result, the last
// without the more-results flag; the server stops at the first error.
base::Error mysqlConn::execMulti(std::string_view query, size_t count, size_t* done) {
  clearResult();
  if (auto e = writeCommandPacketStr(comQuery, query)) return e;
  for (size_t i = 0; i < count; ++i) {
    auto columns = readResultSetHeaderPacket();
    if (!columns.ok()) return columns.error();
    if (*columns > 0) {  // INSERT ... RETURNING: its rows are not wanted
      if (auto e = readUntilEOF()) return e;
      if (auto e = readUntilEOF()) return e;
    }
    ++*done;
    const bool more = status & statusMoreResultsExists;
    if (more != (i + 1 < count)) {
      cleanup();
      return ErrMalformPkt;
    }
  }
  return {};
}

base::Error mysqlConn::execBatch(const std::vector<std::string_view>& statements, size_t* done) {
  bool multi = false;
  // Multi-statements go on for a batch only: a statement that runs alone
  // may hold a semicolon the splitter took for quoted or commented text,
  // and must not become two statements.
  auto setMulti = [&](bool on) -> base::Error {
    if (multi == on) return {};
    base::Error e = setMultiStatements(on);
    if (!e) multi = on;
    return e;
  };
  auto runAlone = [&](size_t k) -> base::Error {
    if (auto e = setMulti(false)) return e;
    if (auto e = exec(statements[k])) return e;
    ++*done;
    return {};
  };
  std::string query;
  base::Error err;
  for (size_t i = 0; i < statements.size() && !err;) {
    size_t end = i, bytes = 0;
    while (end < statements.size() && batchable(statements[end]) &&
           bytes + statements[end].size() + 2 <= kBatchBytes) {
      bytes += statements[end++].size() + 2;
    }
    if (end - i < 2) {
      err = runAlone(i++);
      continue;
    }
    if ((err = setMulti(true))) break;
    query.clear();
    for (size_t k = i; k < end; ++k) {
      if (k > i) query += ";\n";
      query += statements[k];
    }
    err = execMulti(query, end - i, done);
    // A syntax error's message quotes the query from where parsing stopped,
    // which in a batch runs on into the statements after it. The statement
    // never ran, so it runs again alone for the message it gives alone (and
    // should it pass, the rest goes on from there).
    if (err && IsSyntaxError(err) && *done < end) err = runAlone(*done);
    i = *done;
  }
  // A statement's failure leaves the connection usable: it goes on as it
  // was, one statement per query.
  if (!closed.load()) {
    base::Error off = setMulti(false);
    if (!err) err = off;
  }
  return err;
}

base::Error mysqlConn::ExecBatch(const sqldb::Context& ctx, const std::vector<std::string_view>& statements,
                                 size_t* done) {
  *done = 0;
  if (closed.load()) {
    log(ErrInvalidConn.message());
    return sqldb::ErrBadConn;
  }
  if (auto e = watchCancel(ctx)) return e;
  base::Error err = execBatch(statements, done);
  finish();
  // Once a statement has run, the connection is no longer fresh: a retry on
  // another one could run it twice.
  if (err.Is(errBadConnNoWrite) && *done == 0) return sqldb::ErrBadConn;
  if (err.Is(errBadConnNoWrite)) return ErrInvalidConn;
  return err;
}

}  // namespace mysql
