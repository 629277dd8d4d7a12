package main

import (
	"github.com/fernwick/app-stub/command"

	// The MySQL driver registers itself with database/sql.
	_ "github.com/fernwick/framework/mysql"
)

// Set by the linker: -X main.osarch=GOOS/GOARCH -X main.gitrev=COMMIT
var (
	osarch string
	gitrev string
)

func main() {
	command.Run(osarch, gitrev)
}
