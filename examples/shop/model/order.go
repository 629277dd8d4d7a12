package model

import "time"

// Order placed by a user.
// @Entity tableName="orders"
// @Delete name=PurgeCancelled where="Status = -1"
type Order struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Ref User.ID
	UserID uint64 `json:"userID"`
	// @DataType mysql=decimal(12,2)
	Total     float64    `json:"total"`
	Status    int        `json:"status"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
	DeletedAt *time.Time `json:"deletedAt"`
}

// OrderItem is one line of an order.
// @Entity tableName="order_items"
type OrderItem struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Ref Order.ID
	OrderID uint64 `json:"orderID"`
	// @Ref Product.ID
	ProductID uint64 `json:"productID"`
	Quantity  int    `json:"quantity"`
}

// NewOrder return *Order
func NewOrder() *Order { return &Order{} }

// NewOrders return *OrderCollection
func NewOrders() *OrderCollection { return &OrderCollection{} }

// OrderCollection Order list
type OrderCollection []Order

// NewOrderItem return *OrderItem
func NewOrderItem() *OrderItem { return &OrderItem{} }

// NewOrderItems return *OrderItemCollection
func NewOrderItems() *OrderItemCollection { return &OrderItemCollection{} }

// OrderItemCollection OrderItem list
type OrderItemCollection []OrderItem
