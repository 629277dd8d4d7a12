package model

// What the model files of shop.go would hold besides the structs: the
// collection types and the constructors used without the pool.

type UserCollection []User

func NewUser() *User { return &User{} }

func NewUsers() *UserCollection { return &UserCollection{} }

type RoleCollection []Role

func NewRole() *Role { return &Role{} }

func NewRoles() *RoleCollection { return &RoleCollection{} }

type UserRoleCollection []UserRole

func NewUserRole() *UserRole { return &UserRole{} }

func NewUserRoles() *UserRoleCollection { return &UserRoleCollection{} }

type PostCollection []Post

func NewPost() *Post { return &Post{} }

func NewPosts() *PostCollection { return &PostCollection{} }

type CouponCollection []Coupon

func NewCoupon() *Coupon { return &Coupon{} }

func NewCoupons() *CouponCollection { return &CouponCollection{} }
