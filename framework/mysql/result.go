package mysql

// Result is the result of a statement. A command of several statements
// has one entry per statement; LastInsertId and RowsAffected report the
// last. Reach it through sql.Conn.Raw and the driver connection's
// ExecContext.
type Result interface {
	LastInsertId() (int64, error)
	RowsAffected() (int64, error)
	AllLastInsertIds() []int64
	AllRowsAffected() []int64
}

type mysqlResult struct {
	affectedRows []int64
	insertIds    []int64
	// Storage for the common single statement, saving two allocations.
	one [2]int64
}

func (res *mysqlResult) LastInsertId() (int64, error) {
	return res.insertIds[len(res.insertIds)-1], nil
}

func (res *mysqlResult) RowsAffected() (int64, error) {
	return res.affectedRows[len(res.affectedRows)-1], nil
}

func (res *mysqlResult) AllLastInsertIds() []int64 {
	return append([]int64(nil), res.insertIds...)
}

func (res *mysqlResult) AllRowsAffected() []int64 {
	return append([]int64(nil), res.affectedRows...)
}

// copy returns the connection's result for the caller to keep.
func (res *mysqlResult) copy() *mysqlResult {
	c := &mysqlResult{}
	if len(res.affectedRows) == 1 {
		c.one = [2]int64{res.affectedRows[0], res.insertIds[0]}
		c.affectedRows, c.insertIds = c.one[0:1:1], c.one[1:2:2]
		return c
	}
	c.affectedRows = append([]int64(nil), res.affectedRows...)
	c.insertIds = append([]int64(nil), res.insertIds...)
	return c
}
