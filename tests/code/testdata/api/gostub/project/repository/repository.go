// The application skeleton's database helpers, as generated repositories
// call them.
package repository

import (
	"database/sql"
	"time"
)

const (
	_pageSize    = 10
	_maxPageSize = 1000
)

var db *sql.DB

func query(text string, args ...any) (*sql.Rows, error)      { return db.Query(text, args...) }
func queryRow(text string, args ...any) *sql.Row             { return db.QueryRow(text, args...) }
func exec(text string, args ...any) (sql.Result, error)      { return db.Exec(text, args...) }
func begin() (*sql.Tx, error)                                { return db.Begin() }
func txPrepare(tx *sql.Tx, text string) (*sql.Stmt, error)   { return tx.Prepare(text) }
func stmtExec(stmt *sql.Stmt, args ...any) (sql.Result, error) { return stmt.Exec(args...) }
func rollback(tx *sql.Tx) error                              { return tx.Rollback() }
func commit(tx *sql.Tx) error                                { return tx.Commit() }

func now() *time.Time {
	t := time.Now()
	return &t
}

func max(table string, key string, appID uint64, appNum uint64) (uint64, error) { return 0, nil }
