// Package mysql stands in for the framework's MySQL driver: it registers a
// driver named "mysql" whose connections always fail, so that opening pools
// works and using them reports an error.
package mysql

import (
	"database/sql"
	"database/sql/driver"
	"errors"
)

type standIn struct{}

func (standIn) Open(name string) (driver.Conn, error) {
	return nil, errors.New("mysql stand-in: no server")
}

func init() { sql.Register("mysql", standIn{}) }
