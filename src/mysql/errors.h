// The client's error values and its logger.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/error.h"
#include "base/log.h"

namespace mysql {

inline const base::Error ErrInvalidConn{"invalid connection"};
inline const base::Error ErrMalformPkt{"malformed packet"};
inline const base::Error ErrNoTLS{"TLS requested but server does not support TLS"};
inline const base::Error ErrCleartextPassword{
    "this user requires clear text authentication. If you still want to use it, please add "
    "'allowCleartextPasswords=1' to your DSN"};
inline const base::Error ErrNativePassword{"this user requires mysql native password authentication"};
inline const base::Error ErrOldPassword{
    "this user requires old password authentication. If you still want to use it, please add "
    "'allowOldPasswords=1' to your DSN. See the client's documentation on old passwords"};
inline const base::Error ErrUnknownPlugin{"this authentication plugin is not supported"};
inline const base::Error ErrOldProtocol{"MySQL server does not support required protocol 41+"};
inline const base::Error ErrPktSync{"commands out of sync. You can't run this command now"};
inline const base::Error ErrPktSyncMul{"commands out of sync. Did you run multiple statements at once?"};
inline const base::Error ErrPktTooLarge{
    "packet for query is too large. Try adjusting the `Config.MaxAllowedPacket`"};
inline const base::Error ErrBusyBuffer{"busy buffer"};
// Nothing was written; the access layer may retry safely.
inline const base::Error errBadConnNoWrite{"bad connection"};
inline const base::Error ErrUnexpectedEOF{"unexpected EOF"};

// An ERR packet from the server.
struct MySQLError {
  uint16_t Number = 0;
  std::array<char, 5> SQLState{};
  std::string Message;

  std::string Error() const;
  // The error value carrying this record (see AsMySQLError).
  base::Error ToError() const;
};

// The server error carried by err (or an error it wraps), if any.
std::shared_ptr<const MySQLError> AsMySQLError(const base::Error& err);

// The module's default logger: standard error, "[mysql] ", date and time.
base::Logger& DefaultLogger();

}  // namespace mysql

namespace mysql {
// The sentinel shared by every server error with this number.
base::Error ErrorNumber(uint16_t number);
}  // namespace mysql
