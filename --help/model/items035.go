package model

import "time"

// Item350 of the benchmark
// @Entity tableName="item350s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item350 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item349.ID
	Item349ID uint64 `json:"item349ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item350Item351 links Item350 and Item351
// @Entity tableName="item350_item351s"
// @Ignore
type Item350Item351 struct {
	// @Ref Item350.ID
	Item350ID uint64 `json:"item350ID"`
	// @Ref Item351.ID
	Item351ID uint64 `json:"item351ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item351 of the benchmark
// @Entity tableName="item351s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item351 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item350.ID
	Item350ID uint64 `json:"item350ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item352 of the benchmark
// @Entity tableName="item352s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item352 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item351.ID
	Item351ID uint64 `json:"item351ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item353 of the benchmark
// @Entity tableName="item353s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item353 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item352.ID
	Item352ID uint64 `json:"item352ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item354 of the benchmark
// @Entity tableName="item354s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item354 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item353.ID
	Item353ID uint64 `json:"item353ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item355 of the benchmark
// @Entity tableName="item355s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item355 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item354.ID
	Item354ID uint64 `json:"item354ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item355Item356 links Item355 and Item356
// @Entity tableName="item355_item356s"
// @Ignore
type Item355Item356 struct {
	// @Ref Item355.ID
	Item355ID uint64 `json:"item355ID"`
	// @Ref Item356.ID
	Item356ID uint64 `json:"item356ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item356 of the benchmark
// @Entity tableName="item356s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item356 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item355.ID
	Item355ID uint64 `json:"item355ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item357 of the benchmark
// @Entity tableName="item357s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item357 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item356.ID
	Item356ID uint64 `json:"item356ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item358 of the benchmark
// @Entity tableName="item358s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item358 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item357.ID
	Item357ID uint64 `json:"item357ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item359 of the benchmark
// @Entity tableName="item359s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item359 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item358.ID
	Item358ID uint64 `json:"item358ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

