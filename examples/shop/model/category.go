package model

import "time"

// Category groups products.
// @Entity tableName="categories"
// @Unique name=uk_categories_name Name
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
