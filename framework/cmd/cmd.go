package cmd

import (
	"flag"
	"log"
	"os"
	"sort"
	"strings"
)

// A Command is one command of the program: `<program> <name> [flags] [args]`.
type Command struct {
	// Run does the command's work with the arguments left after its flags.
	// A command without Run is not runnable: the usage screen leaves it
	// out and help prints only its Long text.
	Run func(cmd *Command, args []string) error

	// SetFlags registers the flags that only this command has.
	SetFlags func(f *flag.FlagSet)

	// Flag is the command's own flag set.
	Flag flag.FlagSet

	// UsageLine is the command's name followed by its synopsis,
	// e.g. "build [-v verbose] [-f force]".
	UsageLine string

	// Short is the one-line description shown in the command list.
	Short string

	// Long is the full help text, run as a template by help.
	Long string
}

// Name returns UsageLine up to its first space, or all of it.
func (c *Command) Name() string {
	name, _, _ := strings.Cut(c.UsageLine, " ")
	return name
}

// Runnable reports whether the command has a Run function.
func (c *Command) Runnable() bool {
	return c.Run != nil
}

// Usage prints the command's help and ends the process with status 2.
func (c *Command) Usage() {
	help([]string{c.Name()})
	setExitStatus(2)
	exit()
}

// Commands is a list of commands sorted ascending by Name in byte order.
type Commands []*Command

// Search returns the command named exactly name, or nil. It is a binary
// search, so the list must be sorted by Name.
func (cs Commands) Search(name string) *Command {
	i := sort.Search(len(cs), func(i int) bool { return cs[i].Name() >= name })
	if i < len(cs) && cs[i].Name() == name {
		return cs[i]
	}
	return nil
}

// CommandList holds the registered commands; it is also the data of the
// usage screen.
var CommandList Commands

var sharedFlags func(f *flag.FlagSet)

// SetFlags installs the function that registers the flags every command
// shares; Execute applies it to the chosen command's flag set before the
// command's own SetFlags. A later call replaces an earlier one.
func SetFlags(f func(f *flag.FlagSet)) {
	sharedFlags = f
}

// AddCommands appends commands to CommandList in the given order, which
// must keep the list sorted by Name in byte order.
func AddCommands(cmds ...*Command) {
	CommandList = append(CommandList, cmds...)
}

// Execute runs the command line and ends the process with its exit status;
// it returns only after the help command.
func Execute() {
	flag.CommandLine.Usage = usage
	flag.Parse()
	log.SetFlags(0)
	log.SetOutput(os.Stderr)

	args := flag.Args()
	if len(args) < 1 {
		usage()
	}
	if args[0] == "help" {
		help(args[1:])
		return
	}

	name := args[0]
	c, err := searchCommand(name)
	if err != nil {
		fatalf("cmd(%s): %v \n", name, err)
	}
	if !c.Runnable() {
		// A help topic, not a command.
		fatalf("cmd(%s): %v \n", name, unknownCommand(name))
	}
	c.Flag.Init(name, flag.ContinueOnError)
	if sharedFlags != nil {
		sharedFlags(&c.Flag)
	}
	if c.SetFlags != nil {
		c.SetFlags(&c.Flag)
	}
	c.Flag.Usage = c.Usage
	// A bad flag has been reported and has ended the process through Usage.
	c.Flag.Parse(args[1:])

	if err := c.Run(c, c.Flag.Args()); err != nil {
		// A failed command ends with status 1 so that scripts can tell.
		errorf("cmd(%s): %v\n", name, err)
	}
	exit()
}
