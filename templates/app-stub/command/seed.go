package command

import (
	"errors"
	"fmt"

	"github.com/fernwick/app-stub/config"
	"github.com/fernwick/app-stub/repository"

	"github.com/fernwick/framework/cmd"
)

var cmdSeed = &cmd.Command{
	Run:       runSeed,
	UsageLine: "seed",
	Short:     "seed the database with records",
	Long:      "seed the database with records.",
}

func runSeed(c *cmd.Command, args []string) error {
	if len(args) > 0 {
		return errors.New("too many arguments given")
	}
	if err := config.Init(); err != nil {
		return fmt.Errorf("config.Init: %v", err)
	}
	err := repository.Init(config.Database())
	// Closes whatever was opened, also after a failed Init.
	defer repository.Close()
	if err != nil {
		return fmt.Errorf("repository.Init: %v", err)
	}

	// Seed the database here.

	return nil
}
