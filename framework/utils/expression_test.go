package utils

import (
	"bufio"
	"errors"
	"os"
	"reflect"
	"strings"
	"testing"
)

func TestWhere(t *testing.T) {
	tests := []struct {
		expression string
		want       []string // calls as "name|op|value"
	}{
		{"Status = 1 and (Name = ? or Email = ?)",
			[]string{"Status|=|1", "and||", "(||", "Name|=|?", "or||", "Email|=|?", ")||"}},
		{"NOT deleted = 1", []string{"NOT||", "deleted|=|1"}},
		{"a <= 1 AND b <> 2 Or c >= 3", []string{"a|<=|1", "AND||", "b|<>|2", "Or||", "c|>=|3"}},
		{`name = 'x y' and t = "it's"`, []string{"name|=|x y", "and||", "t|=|it's"}},
		{"a=?", nil}, // operators need blanks
		{"a like ? and b != 1", []string{"and||"}}, // other operators drop the comparison
		{"a = ", []string{"a|=|"}},
		{"a = 1 = 2", []string{"a|=|1", "a|=|2"}}, // the name is remembered
		{"", nil},
	}
	for _, tt := range tests {
		var got []string
		Where(tt.expression, func(name, op, value string) {
			got = append(got, name+"|"+op+"|"+value)
		})
		if !reflect.DeepEqual(got, tt.want) {
			t.Errorf("Where(%q) calls %q, want %q", tt.expression, got, tt.want)
		}
	}
	want := []string{"f", "(", "a", ")", "=", "b c", "d"}
	if got := whereParse("f(a)='b c'\t\"d\""); !reflect.DeepEqual(got, want) {
		t.Errorf("whereParse = %q, want %q", got, want)
	}
}

// TestSqlOrderBy reads the table of orderings that the generator's tests
// share.
func TestSqlOrderBy(t *testing.T) {
	resolve := func(key string) (string, string, string, error) {
		switch key {
		case "createdAt":
			return "created_at", "CreatedAt", "*time.Time", nil
		case "id":
			return "id", "ID", "uint64", nil
		}
		return "", "", "", ErrInvalid
	}
	data, err := os.ReadFile("testdata/orderby.tsv")
	if err != nil {
		t.Fatal(err)
	}
	rows := 0
	for _, line := range strings.Split(string(data), "\n") {
		if line == "" || strings.HasPrefix(line, "#") {
			continue
		}
		c := strings.Split(line, "\t")
		if len(c) != 3 {
			t.Fatalf("%q: %d columns, want 3", line, len(c))
		}
		rows++
		var sqlx strings.Builder
		sqlx.WriteString("ORDER BY ")
		err := SqlOrderBy(c[0], &sqlx, c[1], resolve)
		if c[2] == "invalid" {
			if sqlx.String() != "ORDER BY " || errText(err) != "invalid orderBy" || !errors.Is(err, ErrInvalid) {
				t.Errorf("SqlOrderBy(%q) wrote %q, %v; want nothing and invalid orderBy", c[0], sqlx.String(), err)
			}
		} else if err != nil || sqlx.String() != "ORDER BY "+c[2] {
			t.Errorf("SqlOrderBy(%q) wrote %q, %v; want %q", c[0], sqlx.String(), err, c[2])
		}
	}
	if rows == 0 {
		t.Error("no orderings in the table")
	}
	want := []string{"a", ",", "b", "c", "d", ","}
	if got := orderByParse("a,b  c\td,"); !reflect.DeepEqual(got, want) {
		t.Errorf("orderByParse = %q, want %q", got, want)
	}
}

// split scans text with MySQLSplit through a buffer of size bytes, so that
// statements and comments arrive in pieces.
func split(text string, size int) ([]string, error) {
	sc := bufio.NewScanner(strings.NewReader(text))
	sc.Buffer(make([]byte, size), 1<<20)
	sc.Split(MySQLSplit)
	var out []string
	for sc.Scan() {
		out = append(out, sc.Text())
	}
	return out, sc.Err()
}

func TestMySQLSplit(t *testing.T) {
	tests := []struct {
		name, text string
		want       []string
	}{
		{"quoted semicolon", "insert into t values ('a;b'); select 1;",
			[]string{"insert into t values ('a;b')", " select 1", ""}},
		{"double quotes and escaped quote", `select "x;y";select 'it\'s;'; x`,
			[]string{`select "x;y"`, `select 'it\'s;'`, " x"}},
		{"a quote inside the other quote", `select '"'; select "'";`,
			[]string{`select '"'`, ` select "'"`, ""}},
		{"escaped backslash closes", `insert into t values ('C:\\'); select 2;`,
			[]string{`insert into t values ('C:\\')`, " select 2", ""}},
		{"three backslashes escape", `select 'a\\\';b'; select 3`,
			[]string{`select 'a\\\';b'`, " select 3"}},
		{"unclosed quote", "select 'open; select 2;", []string{"select 'open; select 2;"}},
		{"quote at the start toggles nothing", "'a;b'", []string{"'a", "b'"}},
		{"dash comment", "select 1 -- a; b\n, 2; select 3",
			[]string{"select 1 -- a; b\n, 2", " select 3"}},
		{"dashes without a blank are no comment", "select 5--1; select 4",
			[]string{"select 5--1", " select 4"}},
		{"hash comment", "# it's; here\nselect 1;", []string{"# it's; here\nselect 1", ""}},
		{"block comment", "select /* ; ' */ 1; select /**/ 2",
			[]string{"select /* ; ' */ 1", " select /**/ 2"}},
		{"executable comment kept whole", "/*!40101 SET a=1 */;/*!50003 x; */",
			[]string{"/*!40101 SET a=1 */", "/*!50003 x; */"}},
		{"comment marks inside quotes", "select '-- ;', \"/*;\", '#;';",
			[]string{"select '-- ;', \"/*;\", '#;'", ""}},
		{"unclosed comment", "select 1 /* ; \n; ", []string{"select 1 /* ; \n; "}},
		{"comment at the end", "select 1; -- done", []string{"select 1", " -- done"}},
	}
	for _, tt := range tests {
		for _, size := range []int{4, 4096} {
			got, err := split(tt.text, size)
			if err != nil || !reflect.DeepEqual(got, tt.want) {
				t.Errorf("%s, buffer %d: got %q, %v; want %q", tt.name, size, got, err, tt.want)
			}
		}
	}

	if advance, token, err := MySQLSplit([]byte("select 1 /* ;"), false); advance != 0 || token != nil || err != nil {
		t.Errorf("incomplete data: %d, %q, %v; want a request for more", advance, token, err)
	}
}

// FuzzMySQLSplit checks that the statements put back together with ";" are
// the input, whatever the size of the pieces the scanner reads.
func FuzzMySQLSplit(f *testing.F) {
	for _, seed := range []string{
		"select 1; select 2", "insert into t values ('a;b', \"c;d\");", `'C:\\'; x`, `'it\'s;'`,
		"-- a;\n#b;\n/* c; */ d; e", "/*!1 x; */;", "/* open ;", "--", "-- ", "#", "/", "/*", "/**/;", "';",
	} {
		f.Add(seed)
	}
	f.Fuzz(func(t *testing.T, text string) {
		small, err := split(text, 4)
		if err != nil {
			t.Fatalf("%q: %v", text, err)
		}
		if joined := strings.Join(small, ";"); joined != text {
			t.Fatalf("%q: statements %q join to %q", text, small, joined)
		}
		large, err := split(text, 4096)
		if err != nil || !reflect.DeepEqual(small, large) {
			t.Fatalf("%q: %q in small pieces, %q (%v) in large ones", text, small, large, err)
		}
	})
}
