package model

import "time"

// Product for sale.
// @Entity tableName="products"
// @Index CategoryID
// @Query name=ByCategory where="CategoryID = ?" orderBy="Price desc"
// @QueryRow name=BySku where="Sku = ?"
// @Update name=Reprice set="Price" where="ID = ?"
type Product struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Ref Category.ID
	CategoryID uint64 `json:"categoryID"`
	// @Name sku_code
	Sku string `json:"sku"`
	// @DataType mysql=varchar(127)
	Title string `json:"title"`
	// @DataType mysql=decimal(12,2)
	// @DefautValue 0
	Price float64 `json:"price"`
	// @Omit
	Notes *string `json:"notes"`
	// @Ignore
	Cached    string     `json:"-"`
	Status    int        `json:"status"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// NewProduct return *Product
func NewProduct() *Product { return &Product{} }

// NewProducts return *ProductCollection
func NewProducts() *ProductCollection { return &ProductCollection{} }

// ProductCollection Product list
type ProductCollection []Product
