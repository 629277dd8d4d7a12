package model

import "time"

// Item210 of the benchmark
// @Entity tableName="item210s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item210 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item209.ID
	Item209ID uint64 `json:"item209ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item210Item211 links Item210 and Item211
// @Entity tableName="item210_item211s"
// @Ignore
type Item210Item211 struct {
	// @Ref Item210.ID
	Item210ID uint64 `json:"item210ID"`
	// @Ref Item211.ID
	Item211ID uint64 `json:"item211ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item211 of the benchmark
// @Entity tableName="item211s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item211 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item210.ID
	Item210ID uint64 `json:"item210ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item212 of the benchmark
// @Entity tableName="item212s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item212 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item211.ID
	Item211ID uint64 `json:"item211ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item213 of the benchmark
// @Entity tableName="item213s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item213 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item212.ID
	Item212ID uint64 `json:"item212ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item214 of the benchmark
// @Entity tableName="item214s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item214 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item213.ID
	Item213ID uint64 `json:"item213ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item215 of the benchmark
// @Entity tableName="item215s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item215 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item214.ID
	Item214ID uint64 `json:"item214ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item215Item216 links Item215 and Item216
// @Entity tableName="item215_item216s"
// @Ignore
type Item215Item216 struct {
	// @Ref Item215.ID
	Item215ID uint64 `json:"item215ID"`
	// @Ref Item216.ID
	Item216ID uint64 `json:"item216ID"`
	Level int `json:"level"`
	CreatedAt *time.Time `json:"createdAt"`
}

// Item216 of the benchmark
// @Entity tableName="item216s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item216 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item215.ID
	Item215ID uint64 `json:"item215ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item217 of the benchmark
// @Entity tableName="item217s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item217 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item216.ID
	Item216ID uint64 `json:"item216ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item218 of the benchmark
// @Entity tableName="item218s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item218 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item217.ID
	Item217ID uint64 `json:"item217ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

// Item219 of the benchmark
// @Entity tableName="item219s"
// @Query name=Active where="Status = 1 and Name = ?" select="ID,Name,Status" orderBy="createdAt desc, id"
// @QueryRow name=ByCode where="Code = ?"
// @Create name=Draft Name Code
// @Update name=Rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=Old where="UpdatedAt < now and Status = 0"
type Item219 struct {
	// @PrimaryKey
	ID uint64 `json:"id"`
	Name string `json:"name"`
	// @Name item_code
	Code string `json:"code"`
	// @Omit
	Secret string `json:"-"`
	Status int `json:"status"`
	// @Ref Item218.ID
	Item218ID uint64 `json:"item218ID"`
	// @Ignore
	Cache string `json:"-"`
	CreatedAt *time.Time `json:"createdAt"`
	UpdatedAt *time.Time `json:"updatedAt"`
}

