// Package mysql is a MySQL and MariaDB driver for database/sql, registered
// under the name "mysql". Import it for its side effect:
//
//	import _ "github.com/fernwick/framework/mysql"
//
//	db, err := sql.Open("mysql", "user:password@tcp(127.0.0.1:3306)/shop?parseTime=true")
//
// A DSN has the form
//
//	[user[:password]@][net[(addr)]]/dbname[?param1=value1&paramN=valueN]
//
// where net is "tcp" (the default), "unix" or a network registered with
// RegisterDialContext; ParseDSN documents the parameters through Config.
// Parameters the driver does not know are session variables, set after
// connecting ("charset" with SET NAMES, trying a comma-separated list in
// turn). Values are query-escaped: loc=Asia%2FShanghai.
//
// Statements with arguments are prepared and run with the binary protocol
// unless interpolateParams=true puts the arguments into the text. Every
// authentication method of MySQL and MariaDB is supported, including
// caching_sha2_password with RSA key exchange and MariaDB's client_ed25519;
// TLS is chosen with tls=true, skip-verify, preferred or the name of
// settings registered with RegisterTLSConfig. LOAD DATA LOCAL INFILE sends
// files registered with RegisterLocalFile (or any, with allowAllFiles=true)
// and readers registered with RegisterReaderHandler ('Reader::name').
//
// Server errors are *MySQLError values; errors.Is(err, &MySQLError{Number:
// 1062}) tests for one by its number. Errors that mean a statement was never
// sent are driver.ErrBadConn, so database/sql retries it on another
// connection; a connection lost after a statement was sent reports
// ErrInvalidConn instead, as the statement may have run; so does (to
// errors.Is) a server that closes a new connection or stays silent before
// its greeting. Problems that are
// not returned to a caller go to the Logger, by default standard error with
// the prefix "[mysql] ".
package mysql
