package validator

import (
	"fmt"

	"github.com/fernwick/framework/web"
)

// The errors of the checks are client errors (web.ErrInvalid): the client
// is answered 400 with their text.

// ErrAttrsHeaderRequired a patch without the Attrs header
var ErrAttrsHeaderRequired = web.Invalid("attrs header required")

func createValidationError(name string, message string) error {
	return web.Invalid(fmt.Sprintf("%s %s", name, message))
}

func createRequiredError(name string) error {
	return createValidationError(name, "required")
}

func createInvalidError(name string) error {
	return createValidationError(name, "invalid")
}
