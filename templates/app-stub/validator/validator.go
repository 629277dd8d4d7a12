package validator

import (
	"errors"
	"fmt"
)

// ErrAttrsHeaderRequired a patch without the Attrs header
var ErrAttrsHeaderRequired = errors.New("attrs header required")

func createValidationError(name string, message string) error {
	return fmt.Errorf("%s %s", name, message)
}

func createRequiredError(name string) error {
	return createValidationError(name, "required")
}

func createInvalidError(name string) error {
	return createValidationError(name, "invalid")
}
