package model

import "time"

// Log lines, keyed by their text
// @Entity tableName="logs"
type Log struct {
	// @PrimaryKey
	Message   string    `json:"message"`
	CreatedAt time.Time `json:"createdAt"`
}

// Product with a 32-bit generated key
// @Entity tableName="products"
// @Query name=Range where="Price >= ? and Price <= ?"
// @Query name=OfType where="Type = ? and (Status = 1 or Status = 2)"
// @QueryRow name=Cheapest where="Price < ?" orderBy="price desc, code"
// @Delete name=Old where="Type = ? and UpdatedAt < now"
type Product struct {
	// @PrimaryKey
	Code      int32     `json:"code"`
	Type      string    `json:"type"`
	Price     float64   `json:"price"`
	Status    int       `json:"status"`
	UpdatedAt time.Time `json:"updatedAt"`
}

// Tag of products
// @Entity tableName="tags"
type Tag struct {
	// @PrimaryKey
	// @AutoIncrement
	ID   uint64 `json:"id"`
	Name string `json:"name"`
}

// ProductTag joins products and tags
// @Entity tableName="product_tags"
// @Ignore
type ProductTag struct {
	// @Ref Product.Code
	ProductCode int32 `json:"productCode"`
	// @Ref Tag.ID
	TagID     uint64    `json:"tagID"`
	Pinned    bool      `json:"pinned"`
	CreatedAt time.Time `json:"createdAt"`
}

// Page addressed by a text key
// @Entity tableName="pages"
type Page struct {
	// @PrimaryKey
	Slug  string `json:"slug"`
	Title string `json:"title"`
}
