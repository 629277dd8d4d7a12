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

// The optional interfaces of database/sql/driver that the driver honours.
var (
	_ driver.DriverContext                  = MySQLDriver{}
	_ driver.Connector                      = (*connector)(nil)
	_ driver.ConnBeginTx                    = (*mysqlConn)(nil)
	_ driver.ConnPrepareContext             = (*mysqlConn)(nil)
	_ driver.ExecerContext                  = (*mysqlConn)(nil)
	_ driver.QueryerContext                 = (*mysqlConn)(nil)
	_ driver.Pinger                         = (*mysqlConn)(nil)
	_ driver.SessionResetter                = (*mysqlConn)(nil)
	_ driver.Validator                      = (*mysqlConn)(nil)
	_ driver.NamedValueChecker              = (*mysqlConn)(nil)
	_ driver.StmtExecContext                = (*mysqlStmt)(nil)
	_ driver.StmtQueryContext               = (*mysqlStmt)(nil)
	_ driver.NamedValueChecker              = (*mysqlStmt)(nil)
	_ driver.RowsNextResultSet              = (*textRows)(nil)
	_ driver.RowsColumnTypeDatabaseTypeName = (*binaryRows)(nil)
	_ driver.RowsColumnTypeNullable         = (*binaryRows)(nil)
	_ driver.RowsColumnTypePrecisionScale   = (*binaryRows)(nil)
	_ driver.RowsColumnTypeScanType         = (*textRows)(nil)
)
