package repository

import (
	"context"
	"database/sql"
	"database/sql/driver"
	"errors"
	"fmt"
	"log"
	"net"
	"net/url"
	"strings"
	"sync"
	"time"

	"github.com/fernwick/app-stub/config"
	"github.com/fernwick/app-stub/helper"

	"github.com/fernwick/framework/mysql"
	"github.com/fernwick/framework/utils"
	"github.com/fernwick/framework/web"
)

const (
	_pageSize    = 10
	_maxPageSize = 1000
)

var (
	_openOnce sync.Once
	_writeDB  *pool
	_readDBs  []*pool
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

func openWriteDatabase(cluster *config.DatabaseCluster) (*pool, error) {
	return openDatabase(cluster, cluster.Write)
}

func openReadDatabases(cluster *config.DatabaseCluster) ([]*pool, error) {
	dbs := make([]*pool, 0, len(cluster.Read))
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

// openDatabase opens a pool of at most the cluster's OpenConnsPerPool
// connections, all of which it may keep while they are in use within a
// minute. Without that ceiling a burst of requests opens a connection each
// until the server refuses everyone, its administrator included; with it a
// request waits for its turn (see pool). The schema name and character set
// are escaped so that neither can end its part of the connection string or
// add parameters to it.
func openDatabase(cluster *config.DatabaseCluster, host *config.DatabaseHost) (*pool, error) {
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
	size := cluster.OpenConnsPerPool()
	db.SetMaxOpenConns(size)
	db.SetMaxIdleConns(size)
	db.SetConnMaxIdleTime(time.Minute)
	return &pool{db, make(chan struct{}, size)}, nil
}

// pool is a database whose connections go to the calls in the order they
// asked for one: database/sql gives a freed connection to any of the calls
// waiting, so under load some would wait past their patience while later
// ones went first.
type pool struct {
	*sql.DB
	turns chan struct{} // one token per call under way; as many as connections
}

// turn waits for the pool's next free connection, behind the calls that
// asked before, for no longer than a request's patience (see dbContext).
// The turn ends with the context: when the call cancels it, or at the
// latest when the patience runs out, so that a call that never ends its
// turn does not take a connection for good.
func (p *pool) turn() (context.Context, context.CancelFunc, error) {
	ctx, cancel := dbContext()
	select {
	case p.turns <- struct{}{}:
		go func() {
			<-ctx.Done()
			<-p.turns
		}()
		return ctx, cancel, nil
	case <-ctx.Done():
		cancel()
		return nil, nil, web.Unavailable(fmt.Errorf("no database connection came free: %w", ctx.Err()))
	}
}

// readDB one of the read databases, at random when there are several
func readDB() *pool {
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

// dbContext bounds one call to the database by the patience of a request
// (config.ServerConfig.Patience): a request that cannot get a connection,
// or whose statement has not run, by then is answered 503 "service
// unavailable" while the client still listens.
func dbContext() (context.Context, context.CancelFunc) {
	if limit := config.Server().Patience(); limit > 0 {
		return context.WithTimeout(context.Background(), limit)
	}
	return context.WithCancel(context.Background())
}

// dbRows the rows of a query, read within its turn, which they end when
// closed
type dbRows struct {
	*sql.Rows
	done context.CancelFunc
}

// Close closes the rows and ends their turn
func (r *dbRows) Close() error {
	err := r.Rows.Close()
	r.done()
	return err
}

// Err the error that ended the rows, as dbError tells it
func (r *dbRows) Err() error { return dbError(r.Rows.Err()) }

// dbRow the first row of a query, whose turn ends with Scan
type dbRow struct {
	*sql.Row
	err  error
	done context.CancelFunc
}

// Scan reads the row, as Row.Scan; sql.ErrNoRows stays itself
func (r *dbRow) Scan(dest ...any) error {
	if r.err != nil {
		return r.err
	}
	defer r.done()
	return dbError(r.Row.Scan(dest...))
}

// dbTx a transaction, which holds its turn at the write database until it
// is committed or rolled back
type dbTx struct {
	*sql.Tx
	done context.CancelFunc
}

func query(text string, args ...any) (*dbRows, error) {
	db := readDB()
	ctx, done, err := db.turn()
	if err != nil {
		return nil, err
	}
	result, err := db.QueryContext(ctx, text, args...)
	if err != nil {
		done()
		if debug() {
			logf("query: %s", text)
		}
		return nil, dbError(err)
	}
	return &dbRows{result, done}, nil
}

func queryRow(text string, args ...any) *dbRow {
	db := readDB()
	ctx, done, err := db.turn()
	if err != nil {
		return &dbRow{err: err}
	}
	return &dbRow{db.QueryRowContext(ctx, text, args...), nil, done}
}

// prepare prepares a statement on the write database. Its runs through
// stmtExec take no turn: they are meant for a transaction's statements,
// which run within the transaction's.
func prepare(text string) (*sql.Stmt, error) {
	ctx, done, err := _writeDB.turn()
	if err != nil {
		return nil, err
	}
	defer done()
	stmt, err := _writeDB.PrepareContext(ctx, text)
	if err != nil && debug() {
		logf("prepare: %s", text)
	}
	return stmt, dbError(err)
}

func exec(text string, args ...any) (sql.Result, error) {
	ctx, done, err := _writeDB.turn()
	if err != nil {
		return nil, err
	}
	defer done()
	result, err := _writeDB.ExecContext(ctx, text, args...)
	if err != nil && debug() {
		logf("exec: %s", text)
		logf("args: %v", args)
	}
	return result, dbError(err)
}

func begin() (*dbTx, error) {
	ctx, done, err := _writeDB.turn()
	if err != nil {
		return nil, err
	}
	t, err := _writeDB.BeginTx(ctx, nil)
	if err != nil {
		done()
		return nil, dbError(err)
	}
	return &dbTx{t, done}, nil
}

func txPrepare(t *dbTx, text string) (*sql.Stmt, error) {
	stmt, err := t.Prepare(text)
	if err != nil && debug() {
		logf("txPrepare: %s", text)
	}
	return stmt, dbError(err)
}

func txExec(t *dbTx, text string, args ...any) (sql.Result, error) {
	result, err := t.Exec(text, args...)
	if err != nil && debug() {
		logf("txExec: %s", text)
		logf("args: %v", args)
	}
	return result, dbError(err)
}

func stmtExec(stmt *sql.Stmt, args ...any) (sql.Result, error) {
	result, err := stmt.Exec(args...)
	return result, dbError(err)
}

func rollback(t *dbTx) error {
	defer t.done()
	return dbError(t.Rollback())
}

func commit(t *dbTx) error {
	defer t.done()
	return dbError(t.Commit())
}

// dbError tells the client of a database that cannot be reached, or of a
// connection lost or not got in time, web.ErrServiceUnavailable (503); other
// errors pass unchanged. A write whose connection was lost after the
// statement was sent may have been done all the same: the answer says the
// service was unavailable, not that nothing happened.
func dbError(err error) error {
	if err == nil || !unavailable(err) {
		return err
	}
	return web.Unavailable(err)
}

func unavailable(err error) bool {
	var me *mysql.MySQLError
	if errors.As(err, &me) {
		switch me.Number {
		case 1040, // too many connections
			1053, // server shutdown in progress
			1203, // the account's max_user_connections
			1927: // connection killed
			return true
		}
		return false
	}
	var ne net.Error
	return errors.As(err, &ne) || errors.Is(err, mysql.ErrInvalidConn) || errors.Is(err, driver.ErrBadConn) ||
		errors.Is(err, sql.ErrConnDone) || errors.Is(err, context.DeadlineExceeded)
}

// tableKeys the keys of one table that can refuse a write, with the fields
// they are about by their JSON names, so that the client is told which of
// the values it sent was refused, and not the key. The generated
// repositories list them for each table they write to, from the models:
// the keys are named as the schema fwkgen writes names them.
type tableKeys []tableKey

// tableKey one key of a table
type tableKey struct {
	name         string // "PRIMARY", "udx_categories_name", "fk_products_category_id"
	fields       string // its columns in this table: "name", "productID, tagID"
	referencedBy string // a foreign key of a table to this one, as model.field: "product.categoryID"
}

func (keys tableKeys) find(name string) tableKey {
	for _, k := range keys {
		if k.name == name {
			return k
		}
	}
	return tableKey{}
}

// refused tells the client of a write that one of the keys refused
// web.ErrConflict (409), with a message that names the field: "name already
// exists", "categoryID refers to a missing record", "still referenced by
// product.categoryID"; the server's own message goes to the log. Other
// errors pass unchanged.
func (keys tableKeys) refused(err error) error {
	var me *mysql.MySQLError
	if !errors.As(err, &me) {
		return err
	}
	switch me.Number {
	case 1062, 1586: // duplicate entry, duplicate entry with the key's name
		if k := keys.find(duplicateKey(me.Message)); k.fields != "" {
			return web.Conflict(k.fields+" already exists", err)
		}
		return web.Conflict("already exists", err)
	case 1452, 1216: // no parent row
		if k := keys.find(constraintName(me.Message)); k.fields != "" {
			return web.Conflict(k.fields+" refers to a missing record", err)
		}
		return web.Conflict("refers to a missing record", err)
	case 1451, 1217: // a child row refers to this one
		if k := keys.find(constraintName(me.Message)); k.referencedBy != "" {
			return web.Conflict("still referenced by "+k.referencedBy, err)
		}
		return web.Conflict("still referenced", err)
	}
	return err
}

// duplicateKey the key of "Duplicate entry 'x' for key 'udx_t_name'",
// which MySQL 8 writes as 'table.udx_t_name'
func duplicateKey(message string) string {
	const marker = " for key '"
	i := strings.LastIndex(message, marker)
	if i < 0 || !strings.HasSuffix(message, "'") {
		return ""
	}
	key := message[i+len(marker) : len(message)-1]
	if dot := strings.LastIndexByte(key, '.'); dot >= 0 {
		key = key[dot+1:]
	}
	return key
}

// constraintName the constraint of "... a foreign key constraint fails
// (`db`.`t`, CONSTRAINT `fk_t_c` FOREIGN KEY ...)"
func constraintName(message string) string {
	const marker = "CONSTRAINT `"
	i := strings.Index(message, marker)
	if i < 0 {
		return ""
	}
	name := message[i+len(marker):]
	if end := strings.IndexByte(name, '`'); end >= 0 {
		return name[:end]
	}
	return ""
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
