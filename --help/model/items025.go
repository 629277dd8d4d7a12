package model

import "time"

// Item250 of the benchmark
// @Entity tableName="item250s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item250 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item249.ID
	Item249ID uint64 `json:"item249ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item250Item251 links Item250 and Item251
// @Entity tableName="item250_item251s"
// @Ignore
type Item250Item251 struct {
	// @Ref Item250.ID
	Item250ID uint64 `json:"item250ID"`
	// @Ref Item251.ID
	Item251ID uint64 `json:"item251ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item251 of the benchmark
// @Entity tableName="item251s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item251 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item250.ID
	Item250ID uint64 `json:"item250ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item252 of the benchmark
// @Entity tableName="item252s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item252 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item251.ID
	Item251ID uint64 `json:"item251ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item253 of the benchmark
// @Entity tableName="item253s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item253 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item252.ID
	Item252ID uint64 `json:"item252ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item254 of the benchmark
// @Entity tableName="item254s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item254 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item253.ID
	Item253ID uint64 `json:"item253ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item255 of the benchmark
// @Entity tableName="item255s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item255 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item254.ID
	Item254ID uint64 `json:"item254ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item255Item256 links Item255 and Item256
// @Entity tableName="item255_item256s"
// @Ignore
type Item255Item256 struct {
	// @Ref Item255.ID
	Item255ID uint64 `json:"item255ID"`
	// @Ref Item256.ID
	Item256ID uint64 `json:"item256ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item256 of the benchmark
// @Entity tableName="item256s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item256 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item255.ID
	Item255ID uint64 `json:"item255ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item257 of the benchmark
// @Entity tableName="item257s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item257 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item256.ID
	Item256ID uint64 `json:"item256ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item258 of the benchmark
// @Entity tableName="item258s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item258 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item257.ID
	Item257ID uint64 `json:"item257ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item259 of the benchmark
// @Entity tableName="item259s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item259 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item258.ID
	Item258ID uint64 `json:"item258ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

