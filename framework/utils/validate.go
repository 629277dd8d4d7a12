package utils

import (
	"fmt"
	"regexp"
)

const (
	namePattern   = `^([a-zA-Z]+)$`
	domainPattern = `^(?i)[a-z0-9-]+(\.[a-z0-9-]+)+\.?$`
)

var (
	nameRegexp   = regexp.MustCompile(namePattern)
	domainRegexp = regexp.MustCompile(domainPattern)
)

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
