package model

import "time"

// Award is new on day two, and sorts before every model of day one.
// @Entity tableName="awards"
type Award struct {
	// @PrimaryKey
	// @AutoIncrement
	ID    uint64 `json:"id"`
	Title string `json:"title"`
}

// NewAward return *Award
func NewAward() *Award { return &Award{} }

// NewAwards return *AwardCollection
func NewAwards() *AwardCollection { return &AwardCollection{} }

// AwardCollection Award list
type AwardCollection []Award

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

// Member borrows books: day two renames its name, widens its note and
// adds an address.
// @Entity tableName="members"
type Member struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @RenamedFrom name
	FullName string `json:"fullName"`
	// @DataType mysql=varchar(80)
	Note      string     `json:"note"`
	Email     string     `json:"email"`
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
