package utils

import (
	"bufio"
	"os"
	"strings"
	"testing"
)

// TestNameForms reads the table of name forms that the generator's tests
// share.
func TestNameForms(t *testing.T) {
	f, err := os.Open("testdata/names.tsv")
	if err != nil {
		t.Fatal(err)
	}
	defer f.Close()
	rows := 0
	sc := bufio.NewScanner(f)
	for sc.Scan() {
		line := sc.Text()
		if line == "" || strings.HasPrefix(line, "#") {
			continue
		}
		c := strings.Split(line, "\t")
		if len(c) != 8 {
			t.Fatalf("%q: %d columns, want 8", line, len(c))
		}
		rows++
		in := c[0]
		for _, form := range []struct{ name, got, want string }{
			{"MakeSnake", MakeSnake(in), c[1]},
			{"MakeKebab", MakeKebab(in), c[2]},
			{"MakeCamel", MakeCamel(in), c[3]},
			{"MakeStudly", MakeStudly(in), c[4]},
			{"MakeTitle", MakeTitle(in), c[5]},
			{"MakePlural", MakePlural(in), c[6]},
			{"MakePlural(MakeCamel)", MakePlural(MakeCamel(in)), c[7]},
		} {
			if form.got != form.want {
				t.Errorf("%s(%q) = %q, want %q", form.name, in, form.got, form.want)
			}
		}
	}
	if err := sc.Err(); err != nil || rows == 0 {
		t.Fatalf("read %d rows: %v", rows, err)
	}
}

func TestNameFormsOfEmptyString(t *testing.T) {
	for _, f := range []func(string) string{MakeSnake, MakeKebab, MakeCamel, MakeStudly, MakeTitle, MakePlural, MakeSafeString} {
		if got := f(""); got != "" {
			t.Errorf("got %q, want empty", got)
		}
	}
}

func TestSeparatorsAreInterchangeable(t *testing.T) {
	for _, in := range []string{"user role", "user-role", "user_role", "userRole", " user\t_role-", "user__role"} {
		if got := MakeSnake(in) + " " + MakeKebab(in) + " " + MakeCamel(in) + " " + MakeStudly(in); got != "user_role user-role userRole UserRole" {
			t.Errorf("%q: got %q", in, got)
		}
	}
}

func TestMakePlural(t *testing.T) {
	for in, want := range map[string]string{
		"BOX": "BOXs", "Box": "Boxes", "Day": "Days", "y": "y", "Dish": "Dishes",
		"Fizz": "Fizzes", "Party": "Parties", "CITY": "CITYs", "ay": "ays", "by": "bies",
	} {
		if got := MakePlural(in); got != want {
			t.Errorf("MakePlural(%q) = %q, want %q", in, got, want)
		}
	}
}

func TestMakeSafeString(t *testing.T) {
	for in, want := range map[string]string{"it's": "it''s", "''": "''''", "plain": "plain"} {
		if got := MakeSafeString(in); got != want {
			t.Errorf("MakeSafeString(%q) = %q, want %q", in, got, want)
		}
	}
}
