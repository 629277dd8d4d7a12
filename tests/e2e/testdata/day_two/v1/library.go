package model

import "time"

// Author writes books.
// @Entity tableName="authors"
type Author struct {
	// @PrimaryKey
	// @AutoIncrement
	ID        uint64     `json:"id"`
	Name      string     `json:"name"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// NewAuthor return *Author
func NewAuthor() *Author { return &Author{} }

// NewAuthors return *AuthorCollection
func NewAuthors() *AuthorCollection { return &AuthorCollection{} }

// AuthorCollection Author list
type AuthorCollection []Author

// Member borrows books.
// @Entity tableName="members"
type Member struct {
	// @PrimaryKey
	// @AutoIncrement
	ID   uint64 `json:"id"`
	Name string `json:"name"`
	// @DataType mysql=varchar(20)
	Note      string     `json:"note"`
	Status    int        `json:"status"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// NewMember return *Member
func NewMember() *Member { return &Member{} }

// NewMembers return *MemberCollection
func NewMembers() *MemberCollection { return &MemberCollection{} }

// MemberCollection Member list
type MemberCollection []Member
