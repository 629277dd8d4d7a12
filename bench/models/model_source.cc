/*
 * Builds the text of one Go model file from three format pieces: a head that opens the struct,
 * field lines from a loop, and a tail that closes the struct and adds the collection type,
 * followed by a loop of methods. The pieces are appended to one string in the order Go needs, so
 * the field loop must stay between head and tail. The text depends on the index alone, so equal
 * indexes give equal files.
 */
#include "model_source.h"

#include <fmt/core.h>

namespace bench {

std::string ModelSource(int index) {
  const std::string name = fmt::format("Model{}", index);
  // Model7 refers to Model6; Model0 refers to itself, so files numbered from 0 without gaps name
  // no absent parent.
  const std::string parent = fmt::format("Model{}", index > 0 ? index - 1 : 0);
  std::string s;
  // Doubled braces come out as single ones; a lone brace meant for Go would be read as a
  // placeholder.
  s += fmt::format(R"go(// Code for {0}: a model file of the kind developers write under model/.
package model

import (
	"errors"
	"fmt"
	"strings"
	"time"
)

// New{0} return *{0}
func New{0}() *{0} {{
	o := &{0}{{}}
	return o
}}

// {0} model
// @Entity tableName="model_{1}s"
// @Comment "generated model {1}"
// @Index name=idx_name_{1} Name
// @Unique Email
// @Query name=byStatus where="Status = ? and (Name = ? or Email = ?)" orderBy="createdAt desc, id"
// @QueryRow name=byEmail where="Email = ?"
// @Update name=rename set="Name,UpdatedAt" where="ID = ?"
// @Delete name=purge where="Status = -1"
type {0} struct {{
	// @PrimaryKey
	// @AutoIncrement
	ID uint64 `json:"id"`
	// @Ref {2}.ID name=parent_{1}
	ParentID uint64 `json:"parentID"`
	// @DataType mysql=varchar(127)
	Name string `json:"name"`
	// @Column name=email_address dataType=varchar(255) comment="mail address"
	Email string `json:"email"`
	// @Comment "-1 deleted 0 pendding 1 valid"
	// @DefautValue 0
	Status int `json:"status"`
)go",
                   name, index, parent);
  for (int f = 0; f < 24; ++f) {
    s += fmt::format("\t// Field{0} holds value {0} of the record.\n", f);
    s += fmt::format("\t// @Comment \"field {0}\"\n", f);
    // The 24 fields use each type three times: Field10 takes 10 % 8 = 2, a *string.
    const char* types[] = {"int64", "string", "*string", "float64", "*time.Time", "bool", "uint32", "*int"};
    s += fmt::format("\tField{0} {1} `json:\"field{0}\"`\n", f, types[f % 8]);
  }
  s += fmt::format(R"go(	// @Omit
	Secret *string `json:"-"`
	// @Ignore
	Cache     map[string]int `json:"-"`
	CreatedAt *time.Time     `json:"createdAt"`
	UpdatedAt *time.Time     `json:"updatedAt"`
}}

// {0}Collection {0} list
type {0}Collection []{0}

// Len return len
func (o *{0}Collection) Len() int {{ return len(*o) }}

// Swap swap i, j
func (o *{0}Collection) Swap(i, j int) {{ (*o)[i], (*o)[j] = (*o)[j], (*o)[i] }}

// Less compare i, j
func (o *{0}Collection) Less(i, j int) bool {{ return (*o)[i].ID < (*o)[j].ID }}

)go",
                   name);
  // Numbering starts at 1 because the number is also the divisor in check; Go rejects a constant
  // division by zero.
  for (int m = 0; m < 12; ++m) {
    s += fmt::format(R"go(// Method{1} checks the record and builds a summary.
// It is long enough to look like real code.
func (o *{0}) Method{1}(prefix string, limit int) (string, error) {{
	if o == nil {{
		return "", errors.New("nil {0}")
	}}
	var b strings.Builder
	parts := []string{{prefix, o.Name, o.Email}}
	for i, p := range parts {{
		if i >= limit {{
			break
		}}
		switch {{
		case p == "":
			continue
		case strings.HasPrefix(p, "x"):
			b.WriteString(strings.ToUpper(p))
		default:
			fmt.Fprintf(&b, "%d:%s;", i, p)
		}}
	}}
	counts := map[string]int{{"a": 1, "b": 2}}
	total := 0
	for k, v := range counts {{
		total += v * len(k) // weight by key length
	}}
	if o.CreatedAt != nil && o.CreatedAt.Before(time.Now()) {{
		total++
	}}
	check := func(v int) bool {{ return v%{1} == 0 }}
	if check(total) {{
		return b.String(), nil
	}}
	/* the slow path */
	return fmt.Sprintf("%s-%d-%v", b.String(), total, o.Status), nil
}}

)go",
                     name, m + 1);
  }
  // Each method ends with a blank line, so the last one leaves one line feed too many.
  s.pop_back();  // one line feed at the end, as gofmt writes
  return s;
}

}  // namespace bench
