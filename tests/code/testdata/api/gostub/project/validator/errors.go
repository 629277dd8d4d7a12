// What the application skeleton gives the generated validators.
package validator

import "errors"

var ErrAttrsHeaderRequired = errors.New("attrs header required")

func createValidationError(name string, message string) error { return errors.New(name + " " + message) }
func createRequiredError(name string) error                   { return createValidationError(name, "required") }
func createInvalidError(name string) error                    { return createValidationError(name, "invalid") }
