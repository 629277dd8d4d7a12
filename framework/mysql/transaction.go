package mysql

import (
	"context"
	"database/sql/driver"
)

type mysqlTx struct {
	mc *mysqlConn
}

// Begin starts a transaction.
func (mc *mysqlConn) Begin() (driver.Tx, error) {
	return mc.begin(false)
}

func (mc *mysqlConn) begin(readOnly bool) (driver.Tx, error) {
	if mc.isClosed() {
		mc.log(ErrInvalidConn)
		return nil, driver.ErrBadConn
	}
	q := "START TRANSACTION"
	if readOnly {
		q = "START TRANSACTION READ ONLY"
	}
	if err := mc.exec(q); err != nil {
		return nil, mc.markBadConn(err)
	}
	return &mysqlTx{mc}, nil
}

// BeginTx starts a transaction with an isolation level and access mode.
func (mc *mysqlConn) BeginTx(ctx context.Context, opts driver.TxOptions) (driver.Tx, error) {
	if mc.isClosed() {
		return nil, driver.ErrBadConn
	}
	if err := mc.watchCancel(ctx); err != nil {
		return nil, err
	}
	defer mc.finish()
	if opts.Isolation != driver.IsolationLevel(0) {
		level, err := mapIsolationLevel(opts.Isolation)
		if err != nil {
			return nil, err
		}
		if err := mc.exec("SET TRANSACTION ISOLATION LEVEL " + level); err != nil {
			return nil, mc.markBadConn(err)
		}
	}
	return mc.begin(opts.ReadOnly)
}

func (tx *mysqlTx) Commit() (err error) {
	if tx.mc == nil || tx.mc.isClosed() {
		return ErrInvalidConn
	}
	err = tx.mc.exec("COMMIT")
	tx.mc = nil
	return
}

func (tx *mysqlTx) Rollback() (err error) {
	if tx.mc == nil || tx.mc.isClosed() {
		return ErrInvalidConn
	}
	err = tx.mc.exec("ROLLBACK")
	tx.mc = nil
	return
}
