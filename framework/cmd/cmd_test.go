package cmd

import (
	"bytes"
	"errors"
	"flag"
	"fmt"
	"os"
	"os/exec"
	"strings"
	"testing"
)

// The tests run this test binary again as a small program built on the
// package; the variable selects its set of commands.
const childEnv = "FWK_CMD_TEST_CHILD"

func TestMain(m *testing.M) {
	switch os.Getenv(childEnv) {
	case "":
		os.Exit(m.Run())
	case "empty":
	default:
		addChildCommands()
	}
	// The test binary's own flags are not the program's.
	flag.CommandLine = flag.NewFlagSet(os.Args[0], flag.ExitOnError)
	Execute()
	os.Exit(0)
}

func addChildCommands() {
	var verbose bool
	var n string
	SetFlags(func(f *flag.FlagSet) {
		f.BoolVar(&verbose, "verbose", false, "verbose")
		f.BoolVar(&verbose, "v", false, "verbose")
	})
	AddCommands(
		&Command{
			Run:       func(*Command, []string) error { return nil },
			UsageLine: "averyverylongname",
			Short:     "long name",
		},
		&Command{
			Run: func(c *Command, args []string) error {
				fmt.Printf("%s verbose=%v args=%q\n", c.Name(), verbose, args)
				return nil
			},
			UsageLine: "build [-v verbose]",
			Short:     "build the program",
			Long:      "{{\"build\" | capitalize}} [loomway] {{trim \"  now \"}}.",
		},
		&Command{
			Run:       func(*Command, []string) error { return errors.New("boom") },
			UsageLine: "fail",
			Short:     "fail always",
			Long:      "fails.\n",
		},
		&Command{
			Run: func(c *Command, args []string) error {
				fmt.Printf("n=%s args=%q\n", n, args)
				return nil
			},
			SetFlags:  func(f *flag.FlagSet) { f.StringVar(&n, "n", "", "a number") },
			UsageLine: "flags [-n number]",
			Short:     "own flags",
		},
		&Command{UsageLine: "topic", Long: "about topic\n"},
	)
}

const screen = `
tool

Usage:

  tool command [-v verbose] [sub command]

The commands are:

  averyverylongname long name
  build       build the program
  fail        fail always
  flags       own flags

options:

  -v --verbose   make the operation more talkative

Use "tool help [command]" for more information about a command.
`

const buildHelp = "usage: build [-v verbose]\n\nBuild tool now."

type result struct {
	status         int
	stdout, stderr string
}

// run runs the child program as /usr/local/bin/tool with args; stdout, when
// given, replaces the captured standard output.
func run(t *testing.T, mode string, stdout *os.File, args ...string) result {
	t.Helper()
	c := exec.Command(os.Args[0])
	c.Args = append([]string{"/usr/local/bin/tool"}, args...)
	c.Env = append(os.Environ(), childEnv+"="+mode)
	var out, errOut bytes.Buffer
	c.Stdout, c.Stderr = &out, &errOut
	if stdout != nil {
		c.Stdout = stdout
	}
	err := c.Run()
	var exitErr *exec.ExitError
	if err != nil && !errors.As(err, &exitErr) {
		t.Fatal(err)
	}
	return result{c.ProcessState.ExitCode(), out.String(), errOut.String()}
}

func TestExecute(t *testing.T) {
	tests := []struct {
		name string
		args []string
		want result
	}{
		{"no command", nil, result{2, "", screen}},
		{"flag before the command", []string{"-v", "build"},
			result{2, "", "flag provided but not defined: -v\n" + screen}},
		{"help flag before the command", []string{"-h"}, result{2, "", screen}},
		{"lookup is exact", []string{"bui"}, result{1, "", "cmd(bui): unknown command \"bui\" \n"}},
		{"help topic is no command", []string{"topic"}, result{1, "", "cmd(topic): unknown command \"topic\" \n"}},
		{"shared flag", []string{"build", "-v", "x", "-v"},
			result{0, "build verbose=true args=[\"x\" \"-v\"]\n", ""}},
		{"double dash flag", []string{"build", "--verbose=true"}, result{0, "build verbose=true args=[]\n", ""}},
		{"unknown flag", []string{"build", "-x"},
			result{2, buildHelp, "flag provided but not defined: -x\n"}},
		{"bad boolean", []string{"build", "-v=maybe"},
			result{2, buildHelp, "invalid boolean value \"maybe\" for -v: parse error\n"}},
		{"help flag after the command", []string{"build", "-h"}, result{2, buildHelp, ""}},
		{"own flags", []string{"flags", "-n", "3", "--", "-v"}, result{0, "n=3 args=[\"-v\"]\n", ""}},
		{"missing flag value", []string{"flags", "-n"},
			result{2, "usage: flags [-n number]\n\n", "flag needs an argument: -n\n"}},
		{"failing command", []string{"fail"}, result{1, "", "cmd(fail): boom\n"}},
		{"help", []string{"help"}, result{0, screen, ""}},
		{"help of a command", []string{"help", "build"}, result{0, buildHelp, ""}},
		{"help of a topic", []string{"help", "topic"}, result{0, "about topic\n", ""}},
		{"help of two", []string{"help", "build", "fail"},
			result{1, "", "usage: help command\n\nToo many arguments given.\n"}},
		{"help of unknown", []string{"help", "nope"}, result{1, "", "help(nope): unknown command \"nope\" \n"}},
	}
	for _, tt := range tests {
		t.Run(tt.name, func(t *testing.T) {
			if got := run(t, "commands", nil, tt.args...); got != tt.want {
				t.Errorf("tool %q\ngot  %+v\nwant %+v", tt.args, got, tt.want)
			}
		})
	}
}

func TestExecuteWithoutCommands(t *testing.T) {
	want := result{1, "", "cmd(build): no commands \n"}
	if got := run(t, "empty", nil, "build"); got != want {
		t.Errorf("got %+v, want %+v", got, want)
	}
}

func TestHelpOutputFailure(t *testing.T) {
	t.Run("closed pipe", func(t *testing.T) {
		r, w, err := os.Pipe()
		if err != nil {
			t.Fatal(err)
		}
		r.Close()
		defer w.Close()
		want := result{1, "", ""}
		if got := run(t, "commands", w, "help"); got != want {
			t.Errorf("got %+v, want %+v", got, want)
		}
	})
	t.Run("full device", func(t *testing.T) {
		full, err := os.OpenFile("/dev/full", os.O_WRONLY, 0)
		if err != nil {
			t.Skip(err)
		}
		defer full.Close()
		got := run(t, "commands", full, "help", "build")
		if got.status != 1 || !strings.HasPrefix(got.stderr, "writing output: write /dev/stdout: ") {
			t.Errorf("got %+v, want status 1 and a writing output line", got)
		}
	})
}

func TestSearch(t *testing.T) {
	code := &Command{UsageLine: "code [-v verbose]"}
	config := &Command{UsageLine: "config"}
	serve := &Command{UsageLine: "serve"}
	list := Commands{code, config, serve}
	tests := []struct {
		name string
		want *Command
	}{
		{"code", code}, {"config", config}, {"serve", serve},
		{"co", nil}, {"codes", nil}, {"", nil}, {"zzz", nil}, {"a", nil},
	}
	for _, tt := range tests {
		if got := list.Search(tt.name); got != tt.want {
			t.Errorf("Search(%q) = %v, want %v", tt.name, got, tt.want)
		}
	}
	if Commands(nil).Search("code") != nil {
		t.Error("an empty list found a command")
	}
}

func TestCapitalize(t *testing.T) {
	for in, want := range map[string]string{
		"": "", "build app": "Build app", "Build": "Build", "été": "Été", "1x": "1x",
		"ǆx": "ǅx", "\xffab": "\xffab",
	} {
		if got := capitalize(in); got != want {
			t.Errorf("capitalize(%q) = %q, want %q", in, got, want)
		}
	}
}

func TestExitStatusOnlyRises(t *testing.T) {
	defer func() { exitStatus = 0 }()
	for _, step := range []struct{ set, want int }{{1, 1}, {0, 1}, {2, 2}, {1, 2}} {
		setExitStatus(step.set)
		if exitStatus != step.want {
			t.Errorf("after setExitStatus(%d): %d, want %d", step.set, exitStatus, step.want)
		}
	}
}
