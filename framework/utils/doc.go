// Package utils holds the small helpers applications and generated code
// share: identifier name forms (MakeSnake, MakeCamel, ...), validation of
// names and domains, random strings, JSON files, single-file archives,
// condition and ordering expressions, the SQL statement splitter
// MySQLSplit, and the filter and ordering language of list requests
// (SqlFilter, SqlOrderBy, TryParse) with the key checks that controllers
// call (Uint64, String, ...), and Printable for request data in log lines.
package utils
