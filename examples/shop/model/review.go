package model

import "time"

// Review of a product, moderated through a text state.
// @Entity tableName="reviews"
type Review struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Ref Product.ID
	ProductID uint64 `json:"productID"`
	// @DataType mysql=varchar(255)
	Body string `json:"body"`
	// @DataType mysql=varchar(16)
	// @DefautValue new
	Status    string     `json:"status"`
	Verified  bool       `json:"verified"`
	CreatedAt *time.Time `json:"createdAt"`
}

// NewReview return *Review
func NewReview() *Review { return &Review{} }

// NewReviews return *ReviewCollection
func NewReviews() *ReviewCollection { return &ReviewCollection{} }

// ReviewCollection Review list
type ReviewCollection []Review
