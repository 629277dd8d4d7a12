package command

import (
	"flag"

	"github.com/fernwick/framework/cmd"
)

var (
	_osarch  string
	_gitrev  string
	_verbose bool
	_force   bool
	_tcp     bool
)

// Run keeps the build's platform and revision, registers the commands and
// runs the command line.
func Run(osarch string, gitrev string) {
	_osarch = osarch
	_gitrev = gitrev
	cmd.SetFlags(setFlags)
	// In byte order of their names: the command lookup is a binary search.
	cmd.AddCommands(cmdConfig, cmdSeed, cmdServe, cmdVersion)
	cmd.Execute()
}

// setFlags registers the flags every command shares.
func setFlags(f *flag.FlagSet) {
	_verbose, _force, _tcp = false, false, false
	f.BoolVar(&_verbose, "verbose", false, "verbose")
	f.BoolVar(&_verbose, "v", false, "verbose")
	f.BoolVar(&_force, "force", false, "force without warn")
	f.BoolVar(&_force, "f", false, "force without warn")
	f.BoolVar(&_tcp, "tcp", false, "use tcp")
}

// OsArch the platform the binary was built for, as GOOS/GOARCH
func OsArch() string { return _osarch }

// GitRev the commit the binary was built from
func GitRev() string { return _gitrev }

// Verbose the verbose switch
func Verbose() bool { return _verbose }

// Force the force switch
func Force() bool { return _force }

// Tcp the tcp switch
func Tcp() bool { return _tcp }
