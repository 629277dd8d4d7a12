package repository

import (
	"database/sql"
	"fmt"
	"log"
	"net/url"
	"strings"
	"sync"
	"time"

	"github.com/fernwick/app-stub/config"
	"github.com/fernwick/app-stub/helper"

	"github.com/fernwick/framework/utils"
)

const (
	_pageSize    = 10
	_maxPageSize = 1000
)

var (
	_openOnce sync.Once
	_writeDB  *sql.DB
	_readDBs  []*sql.DB
)

// Init opens the write database and the read databases, once per process
func Init(cluster *config.DatabaseCluster) error {
	var err error
	_openOnce.Do(func() {
		if _writeDB, err = openWriteDatabase(cluster); err != nil {
			return
		}
		_readDBs, err = openReadDatabases(cluster)
	})
	return err
}

// Close closes every database opened and returns the last failure
func Close() error {
	var last error
	if _writeDB != nil {
		if err := _writeDB.Close(); err != nil {
			last = err
		}
	}
	for _, db := range _readDBs {
		if err := db.Close(); err != nil {
			last = err
		}
	}
	return last
}

func openWriteDatabase(cluster *config.DatabaseCluster) (*sql.DB, error) {
	return openDatabase(cluster, cluster.Write)
}

func openReadDatabases(cluster *config.DatabaseCluster) ([]*sql.DB, error) {
	dbs := make([]*sql.DB, 0, len(cluster.Read))
	for _, host := range cluster.Read {
		db, err := openDatabase(cluster, host)
		if err != nil {
			for _, opened := range dbs {
				opened.Close()
			}
			return nil, err
		}
		dbs = append(dbs, db)
	}
	return dbs, nil
}

// openDatabase opens a pool that keeps no idle connections. The schema name
// and character set are escaped so that neither can end its part of the
// connection string or add parameters to it.
func openDatabase(cluster *config.DatabaseCluster, host *config.DatabaseHost) (*sql.DB, error) {
	username, password := cluster.Username, cluster.Password
	if host.Username != "" && host.Password != "" {
		username, password = host.Username, host.Password
	}
	dsn := fmt.Sprintf("%s:%s@tcp(%s:%d)/%s?charset=%s&parseTime=true",
		username, password, host.Host, host.Port, url.PathEscape(cluster.Database), url.QueryEscape(cluster.Charset))
	db, err := sql.Open(cluster.Driver, dsn)
	if err != nil {
		return nil, err
	}
	db.SetMaxIdleConns(64)
	db.SetConnMaxIdleTime(time.Minute)
	return db, nil
}

// readDB one of the read databases, at random when there are several
func readDB() *sql.DB {
	return _readDBs[helper.RandMax(len(_readDBs))]
}

func debug() bool {
	return config.App().AppDebug
}

// logf writes one line of the debug log; statements and their arguments
// carry what requests sent, so it is written printable: no line of the
// caller's own
func logf(format string, args ...any) {
	log.Print(utils.Printable(fmt.Sprintf(format, args...)))
}

func query(text string, args ...any) (*sql.Rows, error) {
	rows, err := readDB().Query(text, args...)
	if err != nil && debug() {
		logf("query: %s", text)
	}
	return rows, err
}

func queryRow(text string, args ...any) *sql.Row {
	return readDB().QueryRow(text, args...)
}

func prepare(text string) (*sql.Stmt, error) {
	stmt, err := _writeDB.Prepare(text)
	if err != nil && debug() {
		logf("prepare: %s", text)
	}
	return stmt, err
}

func exec(text string, args ...any) (sql.Result, error) {
	result, err := _writeDB.Exec(text, args...)
	if err != nil && debug() {
		logf("exec: %s", text)
		logf("args: %v", args)
	}
	return result, err
}

func begin() (*sql.Tx, error) {
	return _writeDB.Begin()
}

func txPrepare(tx *sql.Tx, text string) (*sql.Stmt, error) {
	stmt, err := tx.Prepare(text)
	if err != nil && debug() {
		logf("txPrepare: %s", text)
	}
	return stmt, err
}

func txExec(tx *sql.Tx, text string, args ...any) (sql.Result, error) {
	result, err := tx.Exec(text, args...)
	if err != nil && debug() {
		logf("txExec: %s", text)
		logf("args: %v", args)
	}
	return result, err
}

func stmtExec(stmt *sql.Stmt, args ...any) (sql.Result, error) {
	return stmt.Exec(args...)
}

func rollback(tx *sql.Tx) error {
	return tx.Rollback()
}

func commit(tx *sql.Tx) error {
	return tx.Commit()
}

func now() *time.Time {
	t := time.Now()
	return &t
}

// max return the largest key of tableName congruent to appID modulo appNum,
// 0 when there is none: key creation goes on from there in steps of appNum.
// Keys are compared as numbers, also in a text column, where "9" would
// otherwise beat "13"; text keys that are not numbers are left out.
func max(tableName string, key string, appID uint64, appNum uint64) (uint64, error) {
	column := quoteName(key)
	sqlx := "SELECT IFNULL(MAX(CAST(" + column + " AS UNSIGNED)), 0) FROM " + quoteName(tableName) +
		" WHERE " + column + " REGEXP '^[0-9]+$' AND CAST(" + column + " AS UNSIGNED) % ? = ?"
	var value uint64
	if err := queryRow(sqlx, appNum, appID).Scan(&value); err != nil {
		return 0, err
	}
	return value, nil
}

// quoteName writes a table or column name between backquotes.
func quoteName(name string) string {
	return "`" + strings.ReplaceAll(name, "`", "``") + "`"
}
