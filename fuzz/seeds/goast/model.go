// Code for Model7: a model file of the kind developers write under model/.
package model

import (
	"errors"
	"fmt"
	"strings"
	"time"
)

// NewModel7 return *Model7
func NewModel7() *Model7 {
	o := &Model7{}
	return o
}

// Model7 model
// @Entity tableName="model_7s"
// @Comment "generated model 7"
// @Index name=idx_name_7 Name
// @Unique Email
// @Query name=byStatus where="Status = ? and (Name = ? or Email = ?)" orderBy="createdAt desc, id"
// @QueryRow name=byEmail where="Email = ?"
// @Update name=rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=purge where="Status = -1"
type Model7 struct {
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Ref Model6.ID name=parent_7
	ParentID uint64 `json:"parentID"`
	// @DataType mysql=varchar(127)
	Name string `json:"name"`
	// @Column name=email_address dataType=varchar(255) comment="mail address"
	Email string `json:"email"`
	// @Comment "-1 deleted 0 pendding 1 valid"
	// @DefautValue 0
	Status int `json:"status"`
	// Field0 holds value 0 of the record.
	// @Comment "field 0"
	Field0 int64 `json:"field0"`
	// Field1 holds value 1 of the record.
	// @Comment "field 1"
	Field1 string `json:"field1"`
	// Field2 holds value 2 of the record.
	// @Comment "field 2"
	Field2 *string `json:"field2"`
	// Field3 holds value 3 of the record.
	// @Comment "field 3"
	Field3 float64 `json:"field3"`
	// Field4 holds value 4 of the record.
	// @Comment "field 4"
	Field4 *time.Time `json:"field4"`
	// Field5 holds value 5 of the record.
	// @Comment "field 5"
	Field5 bool `json:"field5"`
	// Field6 holds value 6 of the record.
	// @Comment "field 6"
	Field6 uint32 `json:"field6"`
	// Field7 holds value 7 of the record.
	// @Comment "field 7"
	Field7 *int `json:"field7"`
	// Field8 holds value 8 of the record.
	// @Comment "field 8"
	Field8 int64 `json:"field8"`
	// Field9 holds value 9 of the record.
	// @Comment "field 9"
	Field9 string `json:"field9"`
	// Field10 holds value 10 of the record.
	// @Comment "field 10"
	Field10 *string `json:"field10"`
	// Field11 holds value 11 of the record.
	// @Comment "field 11"
	Field11 float64 `json:"field11"`
	// Field12 holds value 12 of the record.
	// @Comment "field 12"
	Field12 *time.Time `json:"field12"`
	// Field13 holds value 13 of the record.
	// @Comment "field 13"
	Field13 bool `json:"field13"`
	// Field14 holds value 14 of the record.
	// @Comment "field 14"
	Field14 uint32 `json:"field14"`
	// Field15 holds value 15 of the record.
	// @Comment "field 15"
	Field15 *int `json:"field15"`
	// Field16 holds value 16 of the record.
	// @Comment "field 16"
	Field16 int64 `json:"field16"`
	// Field17 holds value 17 of the record.
	// @Comment "field 17"
	Field17 string `json:"field17"`
	// Field18 holds value 18 of the record.
	// @Comment "field 18"
	Field18 *string `json:"field18"`
	// Field19 holds value 19 of the record.
	// @Comment "field 19"
	Field19 float64 `json:"field19"`
	// Field20 holds value 20 of the record.
	// @Comment "field 20"
	Field20 *time.Time `json:"field20"`
	// Field21 holds value 21 of the record.
	// @Comment "field 21"
	Field21 bool `json:"field21"`
	// Field22 holds value 22 of the record.
	// @Comment "field 22"
	Field22 uint32 `json:"field22"`
	// Field23 holds value 23 of the record.
	// @Comment "field 23"
	Field23 *int `json:"field23"`
	// @Omit
	Secret *string `json:"-"`
	// @Ignore
	Cache     map[string]int `json:"-"`
	CreatedAt *time.Time     `json:"createdAt"`
	UpdatedAt *time.Time     `json:"updatedAt"`
}

// Model7Collection Model7 list
type Model7Collection []Model7
