package model

import "time"

// Item380 of the benchmark
// @Entity tableName="item380s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item380 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item379.ID
	Item379ID uint64 `json:"item379ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item380Item381 links Item380 and Item381
// @Entity tableName="item380_item381s"
// @Ignore
type Item380Item381 struct {
	// @Ref Item380.ID
	Item380ID uint64 `json:"item380ID"`
	// @Ref Item381.ID
	Item381ID uint64 `json:"item381ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item381 of the benchmark
// @Entity tableName="item381s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item381 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item380.ID
	Item380ID uint64 `json:"item380ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item382 of the benchmark
// @Entity tableName="item382s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item382 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item381.ID
	Item381ID uint64 `json:"item381ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item383 of the benchmark
// @Entity tableName="item383s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item383 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item382.ID
	Item382ID uint64 `json:"item382ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item384 of the benchmark
// @Entity tableName="item384s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item384 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item383.ID
	Item383ID uint64 `json:"item383ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item385 of the benchmark
// @Entity tableName="item385s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item385 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item384.ID
	Item384ID uint64 `json:"item384ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item385Item386 links Item385 and Item386
// @Entity tableName="item385_item386s"
// @Ignore
type Item385Item386 struct {
	// @Ref Item385.ID
	Item385ID uint64 `json:"item385ID"`
	// @Ref Item386.ID
	Item386ID uint64 `json:"item386ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item386 of the benchmark
// @Entity tableName="item386s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item386 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item385.ID
	Item385ID uint64 `json:"item385ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item387 of the benchmark
// @Entity tableName="item387s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item387 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item386.ID
	Item386ID uint64 `json:"item386ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item388 of the benchmark
// @Entity tableName="item388s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item388 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item387.ID
	Item387ID uint64 `json:"item387ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item389 of the benchmark
// @Entity tableName="item389s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item389 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item388.ID
	Item388ID uint64 `json:"item388ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

