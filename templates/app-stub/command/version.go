package command

import (
	"fmt"

	"github.com/fernwick/app-stub/config"

	"github.com/fernwick/framework/cmd"
)

var cmdVersion = &cmd.Command{
	Run:       runVersion,
	UsageLine: "version",
	Short:     "display version",
	Long:      "display version and build info.\n",
}

func runVersion(c *cmd.Command, args []string) error {
	if !Verbose() {
		fmt.Println(config.Version)
		return nil
	}
	fmt.Printf("%s %s %s %s\n", config.Key(), config.Version, GitRev(), OsArch())
	fmt.Printf("%s %s %s\n", config.StubName, config.StubVersion, config.StubGitRev)
	return nil
}
