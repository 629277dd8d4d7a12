package model

// Tag labels products.
// @Entity tableName="tags"
type Tag struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @DataType mysql=varchar(32)
	Label string `json:"label"`
}

// ProductTag joins products and tags.
// @Entity tableName="product_tags"
// @Ignore
type ProductTag struct {
	// @PrimaryKey
	// @Ref Product.ID
	ProductID uint64 `json:"productId"`
	// @PrimaryKey
	// @Ref Tag.ID
	TagID uint64 `json:"tagId"`
	// @DefautValue 1
	Weight int `json:"weight"`
}
