package model

import "time"

// Category groups products.
// @Entity tableName="categories"
// @Unique Name
type Category struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @DataType mysql=varchar(64)
	Name string `json:"name"`
	// @Comment "-1 deleted 0 pending 1 valid"
	Status    int8       `json:"status"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// NewCategory return *Category
func NewCategory() *Category { return &Category{} }

// NewCategories return *CategoryCollection
func NewCategories() *CategoryCollection { return &CategoryCollection{} }

// CategoryCollection Category list
type CategoryCollection []Category
