package model

import "time"

// Item330 of the benchmark
// @Entity tableName="item330s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item330 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item329.ID
	Item329ID uint64 `json:"item329ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item330Item331 links Item330 and Item331
// @Entity tableName="item330_item331s"
// @Ignore
type Item330Item331 struct {
	// @Ref Item330.ID
	Item330ID uint64 `json:"item330ID"`
	// @Ref Item331.ID
	Item331ID uint64 `json:"item331ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item331 of the benchmark
// @Entity tableName="item331s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item331 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item330.ID
	Item330ID uint64 `json:"item330ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item332 of the benchmark
// @Entity tableName="item332s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item332 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item331.ID
	Item331ID uint64 `json:"item331ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item333 of the benchmark
// @Entity tableName="item333s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item333 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item332.ID
	Item332ID uint64 `json:"item332ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item334 of the benchmark
// @Entity tableName="item334s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item334 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item333.ID
	Item333ID uint64 `json:"item333ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item335 of the benchmark
// @Entity tableName="item335s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item335 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item334.ID
	Item334ID uint64 `json:"item334ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item335Item336 links Item335 and Item336
// @Entity tableName="item335_item336s"
// @Ignore
type Item335Item336 struct {
	// @Ref Item335.ID
	Item335ID uint64 `json:"item335ID"`
	// @Ref Item336.ID
	Item336ID uint64 `json:"item336ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item336 of the benchmark
// @Entity tableName="item336s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item336 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item335.ID
	Item335ID uint64 `json:"item335ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item337 of the benchmark
// @Entity tableName="item337s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item337 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item336.ID
	Item336ID uint64 `json:"item336ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item338 of the benchmark
// @Entity tableName="item338s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item338 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item337.ID
	Item337ID uint64 `json:"item337ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item339 of the benchmark
// @Entity tableName="item339s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item339 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item338.ID
	Item338ID uint64 `json:"item338ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

