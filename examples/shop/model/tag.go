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
	ProductID uint64 `json:"productID"`
	// @PrimaryKey
	// @Ref Tag.ID
	TagID uint64 `json:"tagID"`
	// @DefautValue 1
	Weight int `json:"weight"`
}

// NewTag return *Tag
func NewTag() *Tag { return &Tag{} }

// NewTags return *TagCollection
func NewTags() *TagCollection { return &TagCollection{} }

// TagCollection Tag list
type TagCollection []Tag

// NewProductTag return *ProductTag
func NewProductTag() *ProductTag { return &ProductTag{} }

// NewProductTags return *ProductTagCollection
func NewProductTags() *ProductTagCollection { return &ProductTagCollection{} }

// ProductTagCollection ProductTag list
type ProductTagCollection []ProductTag
