package mysql

import (
	"context"
	"database/sql"
	"database/sql/driver"
)

// MySQLDriver is the driver registered with database/sql as "mysql".
type MySQLDriver struct{}

func init() {
	sql.Register("mysql", &MySQLDriver{})
}

// Open opens one connection for a DSN (see ParseDSN).
func (d MySQLDriver) Open(dsn string) (driver.Conn, error) {
	c, err := d.OpenConnector(dsn)
	if err != nil {
		return nil, err
	}
	return c.Connect(context.Background())
}

// OpenConnector parses a DSN once for all the connections of a pool.
func (d MySQLDriver) OpenConnector(dsn string) (driver.Connector, error) {
	cfg, err := ParseDSN(dsn)
	if err != nil {
		return nil, err
	}
	return newConnector(cfg), nil
}
