// Package cmd stands in for the framework's command package: enough of the
// dispatcher to run an application's commands (look-up by name, the shared
// and own flags, one line per failure), without help screens.
package cmd

import (
	"flag"
	"fmt"
	"log"
	"os"
	"strings"
)

type Command struct {
	Run       func(cmd *Command, args []string) error
	SetFlags  func(f *flag.FlagSet)
	Flag      flag.FlagSet
	UsageLine string
	Short     string
	Long      string
}

func (c *Command) Name() string {
	name, _, _ := strings.Cut(c.UsageLine, " ")
	return name
}

func (c *Command) Runnable() bool { return c.Run != nil }

func (c *Command) Usage() {
	fmt.Fprintf(os.Stderr, "usage: %s\n", c.UsageLine)
	os.Exit(2)
}

var (
	commands    []*Command
	sharedFlags func(f *flag.FlagSet)
)

func SetFlags(f func(f *flag.FlagSet)) { sharedFlags = f }

func AddCommands(cmds ...*Command) { commands = append(commands, cmds...) }

func Execute() {
	log.SetFlags(0)
	if len(os.Args) < 2 {
		fmt.Fprintln(os.Stderr, "usage: command [arguments]")
		os.Exit(2)
	}
	name := os.Args[1]
	for _, c := range commands {
		if c.Name() != name {
			continue
		}
		c.Flag.Init(name, flag.ContinueOnError)
		if sharedFlags != nil {
			sharedFlags(&c.Flag)
		}
		if c.SetFlags != nil {
			c.SetFlags(&c.Flag)
		}
		if err := c.Flag.Parse(os.Args[2:]); err != nil {
			os.Exit(2)
		}
		if err := c.Run(c, c.Flag.Args()); err != nil {
			log.Printf("cmd(%s): %v\n", name, err)
		}
		os.Exit(0)
	}
	log.Printf("cmd(%s): unknown command %q \n", name, name)
	os.Exit(1)
}
