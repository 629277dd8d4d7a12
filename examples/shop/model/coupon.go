package model

import "time"

// Coupon with a generated code as its key.
// @Entity tableName="coupons"
type Coupon struct {
	// @PrimaryKey
	Code string `json:"code"`
	// @DataType mysql=decimal(5,2)
	Discount  float64    `json:"discount"`
	ExpiresAt *time.Time `json:"expiresAt"`
}
