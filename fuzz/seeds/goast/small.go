package p

// doc
type T struct {
	// @PrimaryKey
	ID uint64 `json:"id"` // c
	A, B *time.Time
}

var x = 0x1p-2 + 1_000i + '\u00e9' + `raw`
