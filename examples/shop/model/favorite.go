package model

import "time"

// Favorite links a signed-in user to the products they marked; each user
// lists their own under /my/product/.
// @Entity tableName="favorites"
// @Ignore
type Favorite struct {
	// @PrimaryKey
	// @Ref User.ID
	UserID uint64 `json:"userID"`
	// @PrimaryKey
	// @Ref Product.ID
	ProductID uint64     `json:"productID"`
	CreatedAt *time.Time `json:"createdAt"`
}

// NewFavorite return *Favorite
func NewFavorite() *Favorite { return &Favorite{} }

// NewFavorites return *FavoriteCollection
func NewFavorites() *FavoriteCollection { return &FavoriteCollection{} }

// FavoriteCollection Favorite list
type FavoriteCollection []Favorite
