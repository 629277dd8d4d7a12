// Package mysql is a MySQL and MariaDB driver for database/sql, registered
// under the name "mysql".
package mysql
