package command

import (
	"errors"

	"github.com/fernwick/app-stub/config"

	"github.com/fernwick/framework/cmd"
)

var cmdConfig = &cmd.Command{
	Run:       runConfig,
	UsageLine: "config [--tcp] [-v verbose] [-f force]",
	Short:     "create config file",
	Long:      "create config.json file at current directory.",
}

func runConfig(c *cmd.Command, args []string) error {
	if len(args) > 0 {
		return errors.New("too many arguments given")
	}
	return config.WriteConfig(Tcp(), Verbose(), Force())
}
