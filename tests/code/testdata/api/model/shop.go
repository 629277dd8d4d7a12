package model

import "time"

// User of the shop
// @Entity tableName="users"
// @Query name=Active where="Status = 1" select="ID,Name,Email" orderBy="createdAt desc, ID"
// @Query name=ByName where="Name = ?"
// @QueryRow name=ByEmail where="Email = ? and Status = 1" select="ID,Name,Email"
// @QueryRow name=Latest orderBy="createdAt desc"
// @Create name=Invite Name Email CreatedAt
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Update name=Stamp set="UpdatedAt"
// @Update name=Expire set="Status,UpdatedAt" where="UpdatedAt < now and Status = 1"
// @Delete name=Stale where="DeletedAt < now and Status = 0"
// @Delete name=ByEmail where="Email = ?"
type User struct {
	// @PrimaryKey
	// @AutoIncrement
	ID   uint64 `json:"id"`
	Name string `json:"name"`
	// @Name email_address
	Email string `json:"email"`
	// @Omit
	Password string `json:"-"`
	// @Omit
	Avatar *string `json:"avatar"`
	Status int     `json:"status"`
	// @Ignore
	Cache     string     `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
	DeletedAt *time.Time `json:"deletedAt"`
}

// Role of a user
// @Entity tableName="roles"
// @Query name=Active where="Status = active"
// @Update name=Retitle set="Title" where="Status = active and ID = ?"
type Role struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Column name=role_title
	Title string `json:"title"`
	// @Comment "active or retired"
	Status string `json:"status"`
}

// UserRole joins users and roles
// @Entity tableName="user_roles"
// @Ignore
type UserRole struct {
	// @Ref User.ID
	UserID uint64 `json:"userID"`
	// @Ref Role.ID
	RoleID    uint64     `json:"roleID"`
	// @DefautValue 1
	Level     int        `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Post written by a user
// @Entity tableName="posts"
// @Query name=ByUser where="UserID = ?" orderBy="id desc"
type Post struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	// @Ref User.ID
	UserID    uint64     `json:"userID"`
	Title     string     `json:"title"`
	Body      *string    `json:"body"`
	Status    int8       `json:"status"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Coupon of a campaign
// @Entity tableName="coupons"
type Coupon struct {
	// @PrimaryKey
	Code uint64 `json:"code"`
	// @PrimaryKey
	Batch int64   `json:"batch"`
	Value float64 `json:"value"`
}
