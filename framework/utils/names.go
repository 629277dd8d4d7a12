package utils

import "strings"

// The acronym tables, each word in title case; its upper-case form is the
// acronym it stands for. A prefix word is read as one word at the start of
// a name (IPAddress is Ip Address), a suffix word at its end (UserID is User
// Id), and MakeCamel and MakeStudly write a final suffix word back as its
// acronym (userID, UserID).
var (
	prefixWords = []string{"Ip"}
	suffixWords = []string{"Id"}
)

// MakeSnake returns the words of s in lower case joined by "_": user_role.
func MakeSnake(s string) string { return join(s, lowerCase, "_") }

// MakeKebab returns the words of s in lower case joined by "-": user-role.
func MakeKebab(s string) string { return join(s, lowerCase, "-") }

// MakeTitle returns the words of s capitalised and joined by spaces: User
// Role. A final acronym stays a word: UserID gives User Id.
func MakeTitle(s string) string { return join(s, capitalised, " ") }

// MakeStudly returns the words of s capitalised with no separator, a final
// acronym restored: UserRole, UserID.
func MakeStudly(s string) string { return fixEnd(join(s, capitalised, "")) }

// MakeCamel returns the first word of s in lower case and the others
// capitalised, with no separator, a final acronym restored: userRole,
// userID.
func MakeCamel(s string) string { return fixEnd(join(s, camelCase, "")) }

// MakePlural returns the English plural of the last word of s by its
// suffix: Category gives Categories, Key Keys, Box Boxes, User Users. The
// rules look at lower-case letters only, so ID gives IDs.
func MakePlural(s string) string {
	n := len(s)
	if n == 0 || s == "y" {
		return s
	}
	switch last := s[n-1]; {
	case last == 'y' && isVowel(s[n-2]):
		return s + "s"
	case last == 'y':
		return s[:n-1] + "ies"
	case last == 's' || last == 'x' || last == 'z' || last == 'h':
		return s + "es"
	default:
		return s + "s"
	}
}

// MakeSafeString returns s with every single quote doubled, for an SQL
// string literal.
func MakeSafeString(s string) string {
	return strings.ReplaceAll(s, "'", "''")
}

func isVowel(c byte) bool {
	return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'
}

type wordCase int

const (
	lowerCase wordCase = iota
	capitalised
	camelCase // the first word lower case, the others capitalised
)

func join(s string, form wordCase, sep string) string {
	var b strings.Builder
	b.Grow(len(s) + len(s)/2)
	for i, word := range parseWord(fixKey(s)) {
		if i > 0 {
			b.WriteString(sep)
		}
		if form == lowerCase || (form == camelCase && i == 0) {
			writeLower(&b, word)
		} else {
			writeCapitalised(&b, word)
		}
	}
	return b.String()
}

// fixKey rewrites a leading prefix acronym and a trailing suffix acronym in
// their title-case words, so that each splits as one word.
func fixKey(s string) string {
	for _, word := range prefixWords {
		if acronym := strings.ToUpper(word); strings.HasPrefix(s, acronym) {
			s = word + s[len(acronym):]
			break
		}
	}
	for _, word := range suffixWords {
		if acronym := strings.ToUpper(word); strings.HasSuffix(s, acronym) {
			return s[:len(s)-len(acronym)] + word
		}
	}
	return s
}

// fixEnd writes a trailing suffix word back as its acronym.
func fixEnd(s string) string {
	for _, word := range suffixWords {
		if strings.HasSuffix(s, word) {
			return s[:len(s)-len(word)] + strings.ToUpper(word)
		}
	}
	return s
}

// parseWord splits s at blanks, "-" and "_" (dropped) and before every
// upper-case ASCII letter. Other bytes, digits included, never split.
func parseWord(s string) []string {
	var words []string
	start := 0
	for i := 0; i < len(s); i++ {
		switch c := s[i]; {
		case c == ' ' || c == '\t' || c == '-' || c == '_':
			if i > start {
				words = append(words, s[start:i])
			}
			start = i + 1
		case 'A' <= c && c <= 'Z':
			if i > start {
				words = append(words, s[start:i])
			}
			start = i
		}
	}
	if start < len(s) {
		words = append(words, s[start:])
	}
	return words
}

// asciiLower lower-cases the ASCII letters of s and keeps every other byte.
func asciiLower(s string) string {
	var b strings.Builder
	b.Grow(len(s))
	writeLower(&b, s)
	return b.String()
}

func writeLower(b *strings.Builder, word string) {
	for i := 0; i < len(word); i++ {
		c := word[i]
		if 'A' <= c && c <= 'Z' {
			c += 'a' - 'A'
		}
		b.WriteByte(c)
	}
}

func writeCapitalised(b *strings.Builder, word string) {
	for i := 0; i < len(word); i++ {
		c := word[i]
		if i == 0 && 'a' <= c && c <= 'z' {
			c -= 'a' - 'A'
		} else if i > 0 && 'A' <= c && c <= 'Z' {
			c += 'a' - 'A'
		}
		b.WriteByte(c)
	}
}
