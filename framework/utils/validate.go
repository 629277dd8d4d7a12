package utils

import (
	"fmt"
	"regexp"
	"strings"
)

const (
	namePattern   = `^([a-zA-Z]+)$`
	domainPattern = `^(?i)[a-z0-9-]+(\.[a-z0-9-]+)+\.?$`
)

var (
	nameRegexp   = regexp.MustCompile(namePattern)
	domainRegexp = regexp.MustCompile(domainPattern)
)

// reservedModelNames are the application's own package names.
var reservedModelNames = map[string]bool{
	"data": true, "model": true, "proxy": true, "route": true,
	"contract": true, "validator": true, "controller": true, "repository": true,
}

// ValidateName reports the first name that is not one or more ASCII
// letters.
func ValidateName(names ...string) error {
	return validate(names, nameRegexp, namePattern)
}

// ValidateDomain reports the first name that is not a domain of at least
// two labels of letters, digits and "-", optionally ending in one ".".
func ValidateDomain(names ...string) error {
	return validate(names, domainRegexp, domainPattern)
}

func validate(names []string, re *regexp.Regexp, pattern string) error {
	for _, name := range names {
		if !re.MatchString(name) {
			return fmt.Errorf("'%s' invalid, must match regex /%s/", name, pattern)
		}
	}
	return nil
}

// ValidateModelName reports the first name whose lower-case form is one of
// the application's package names or is not ASCII letters only.
func ValidateModelName(names ...string) error {
	for _, name := range names {
		lower := asciiLower(name)
		if reservedModelNames[lower] {
			return fmt.Errorf("the modelName `%s` is a reserved word", lower)
		}
		if !nameRegexp.MatchString(lower) {
			return fmt.Errorf("modelName `%s` invalid", lower)
		}
	}
	return nil
}

// asciiLower lower-cases the ASCII letters of s only.
func asciiLower(s string) string {
	return strings.Map(func(r rune) rune {
		if 'A' <= r && r <= 'Z' {
			return r + 'a' - 'A'
		}
		return r
	}, s)
}
