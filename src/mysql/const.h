// Protocol constants: commands, capability and status flags, column types.
#pragma once

#include <cstdint>

namespace mysql {

// Supplies the numbers that the client and a MySQL server exchange, along with a few client
// defaults and limits. Wire values are fixed by the protocol and can't be renumbered. Flags are
// single bits to be combined and tested with masks, while commands and column types are plain
// codes, mostly counted up from the enumerator before, so their order matters.
constexpr int64_t kDefaultMaxAllowedPacket = 64 << 20;
constexpr int kMinProtocolVersion = 10;
// 16777215, the largest value of the header's 3-byte length. A payload of exactly this size means
// another part follows, which is why readPacket's direct path takes only shorter ones.
constexpr int kMaxPacketSize = (1 << 24) - 1;
// 19 characters up to the seconds, then the dot and six fractional digits.
constexpr int kTimeFormatLength = 26;  // "0000-00-00 00:00:00.000000"
constexpr const char* kDefaultCollation = "utf8mb4_general_ci";
// Marks binary data, which tells BLOB from TEXT columns, as they share type codes.
constexpr uint8_t kBinaryCollationID = 63;

// Packet headers.
constexpr uint8_t iOK = 0x00;
constexpr uint8_t iAuthMoreData = 0x01;
// As the first byte of a query reply, a request for a local file; within a text row the same byte
// means NULL.
constexpr uint8_t iLocalInFile = 0xfb;
// Also the prefix of an 8-byte length-encoded integer, so packet length must be checked before
// taking it for an end marker.
constexpr uint8_t iEOF = 0xfe;
constexpr uint8_t iERR = 0xff;

// Commands.
enum Command : uint8_t {
  // The rest count up from here, so inserting or removing an entry shifts every later command:
  // comQuery is 0x03, comPing 0x0e, comStmtFetch 0x1c.
  comQuit = 0x01,
  comInitDB,
  comQuery,
  comFieldList,
  comCreateDB,
  comDropDB,
  comRefresh,
  comShutdown,
  comStatistics,
  comProcessInfo,
  comConnect,
  comProcessKill,
  comDebug,
  comPing,
  comTime,
  comDelayedInsert,
  comChangeUser,
  comBinlogDump,
  comTableDump,
  comConnectOut,
  comRegisterSlave,
  comStmtPrepare,
  comStmtExecute,
  // The server sends no reply to this command or to comStmtClose, so waiting for one would hang.
  comStmtSendLongData,
  comStmtClose,
  comStmtReset,
  comSetOption,
  comStmtFetch,
};

// Capability flags.
enum ClientFlag : uint32_t {
  clientLongPassword = 1u << 0,
  clientFoundRows = 1u << 1,
  clientLongFlag = 1u << 2,
  clientConnectWithDB = 1u << 3,
  clientNoSchema = 1u << 4,
  clientCompress = 1u << 5,
  clientODBC = 1u << 6,
  clientLocalFiles = 1u << 7,
  clientIgnoreSpace = 1u << 8,
  clientProtocol41 = 1u << 9,
  clientInteractive = 1u << 10,
  clientSSL = 1u << 11,
  clientIgnoreSIGPIPE = 1u << 12,
  clientTransactions = 1u << 13,
  clientReserved = 1u << 14,
  clientSecureConn = 1u << 15,
  clientMultiStatements = 1u << 16,
  clientMultiResults = 1u << 17,
  clientPSMultiResults = 1u << 18,
  clientPluginAuth = 1u << 19,
  clientConnectAttrs = 1u << 20,
  clientPluginAuthLenEncClientData = 1u << 21,
  clientCanHandleExpiredPasswords = 1u << 22,
  clientSessionTrack = 1u << 23,
  clientDeprecateEOF = 1u << 24,
};

// Column types.
enum FieldType : uint8_t {
  fieldTypeDecimal = 0x00,
  fieldTypeTiny,
  fieldTypeShort,
  fieldTypeLong,
  fieldTypeFloat,
  fieldTypeDouble,
  fieldTypeNULL,
  fieldTypeTimestamp,
  fieldTypeLongLong,
  fieldTypeInt24,
  fieldTypeDate,
  fieldTypeTime,
  fieldTypeDateTime,
  fieldTypeYear,
  fieldTypeNewDate,
  fieldTypeVarChar,
  fieldTypeBit,
  // The codes jump here from 0x10 for fieldTypeBit.
  fieldTypeJSON = 0xf5,
  fieldTypeNewDecimal = 0xf6,
  fieldTypeEnum = 0xf7,
  fieldTypeSet = 0xf8,
  fieldTypeTinyBLOB = 0xf9,
  fieldTypeMediumBLOB = 0xfa,
  fieldTypeLongBLOB = 0xfb,
  fieldTypeBLOB = 0xfc,
  fieldTypeVarString = 0xfd,
  fieldTypeString = 0xfe,
  fieldTypeGeometry = 0xff,
};

// Column flags.
enum FieldFlag : uint16_t {
  // ColumnTypeNullable reports a column as nullable when this bit is clear.
  flagNotNULL = 1 << 0,
  flagPriKey = 1 << 1,
  flagUniqueKey = 1 << 2,
  flagMultipleKey = 1 << 3,
  flagBLOB = 1 << 4,
  flagUnsigned = 1 << 5,
  flagZeroFill = 1 << 6,
  flagBinary = 1 << 7,
  flagEnum = 1 << 8,
  flagAutoIncrement = 1 << 9,
  flagTimestamp = 1 << 10,
  flagSet = 1 << 11,
  flagUnknown1 = 1 << 12,
  flagUnknown2 = 1 << 13,
  flagUnknown3 = 1 << 14,
  flagUnknown4 = 1 << 15,
};

// Server status flags.
enum StatusFlag : uint16_t {
  statusInTrans = 1 << 0,
  statusInAutocommit = 1 << 1,
  statusReserved = 1 << 2,
  // Another result follows on the connection and has to be read before the next command.
  statusMoreResultsExists = 1 << 3,
  statusNoGoodIndexUsed = 1 << 4,
  statusNoIndexUsed = 1 << 5,
  statusCursorExists = 1 << 6,
  statusLastRowSent = 1 << 7,
  statusDbDropped = 1 << 8,
  // Backslash is then an ordinary character in literals, so quotes must be escaped by doubling.
  statusNoBackslashEscapes = 1 << 9,
  statusMetadataChanged = 1 << 10,
  statusQueryWasSlow = 1 << 11,
  statusPsOutParams = 1 << 12,
  statusInTransReadonly = 1 << 13,
  statusSessionStateChanged = 1 << 14,
};

// caching_sha2_password exchange bytes.
constexpr uint8_t cachingSha2PasswordRequestPublicKey = 2;
constexpr uint8_t cachingSha2PasswordFastAuthSuccess = 3;
// The server has no cached entry and needs the password itself, over a secure channel or
// RSA-encrypted.
constexpr uint8_t cachingSha2PasswordPerformFullAuthentication = 4;

}  // namespace mysql
