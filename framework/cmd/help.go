package cmd

import (
	"bufio"
	"errors"
	"fmt"
	"io"
	"os"
	"os/signal"
	"path/filepath"
	"strings"
	"syscall"
	"text/template"
	"unicode"
	"unicode/utf8"
)

// programPlaceholder stands for the program's base name in help texts.
const programPlaceholder = "[loomway]"

var usageTemplate = `
[loomway]

Usage:

  [loomway] command [-v verbose] [sub command]

The commands are:
{{range .}}{{if .Runnable}}
  {{.Name | printf "%-11s"}} {{.Short}}{{end}}{{end}}

options:

  -v --verbose   make the operation more talkative

Use "[loomway] help [command]" for more information about a command.
`

func unknownCommand(name string) error {
	return fmt.Errorf("unknown command %q", name)
}

func searchCommand(name string) (*Command, error) {
	if len(CommandList) == 0 {
		return nil, errors.New("no commands")
	}
	c := CommandList.Search(name)
	if c == nil {
		return nil, unknownCommand(name)
	}
	return c, nil
}

// help implements the help command.
func help(args []string) {
	if len(args) == 0 {
		printUsage(os.Stdout)
		return
	}
	if len(args) != 1 {
		fatalf("usage: help command\n\nToo many arguments given.\n")
	}
	name := args[0]
	c, err := searchCommand(name)
	if err != nil {
		fatalf("help(%s): %v \n", name, err)
	}
	ignoreBrokenPipe()
	w := bufio.NewWriter(os.Stdout)
	if c.Runnable() {
		fmt.Fprintf(w, "usage: %s\n\n", c.UsageLine)
	}
	runTemplate(w, c.Long, nil)
	flush(w)
}

// usage prints the usage screen on standard error and ends the process
// with status 2.
func usage() {
	printUsage(os.Stderr)
	setExitStatus(2)
	exit()
}

func printUsage(w io.Writer) {
	ignoreBrokenPipe()
	bw := bufio.NewWriter(w)
	runTemplate(bw, usageTemplate, CommandList)
	flush(bw)
}

// An errWriter keeps the last error of the writer it wraps.
type errWriter struct {
	w   io.Writer
	err error
}

func (ew *errWriter) Write(b []byte) (int, error) {
	n, err := ew.w.Write(b)
	if err != nil {
		ew.err = err
	}
	return n, err
}

// runTemplate executes text with data on w, the placeholder replaced by the
// program's name.
func runTemplate(w io.Writer, text string, data any) {
	if len(os.Args) > 0 && os.Args[0] != "" {
		text = strings.ReplaceAll(text, programPlaceholder, filepath.Base(os.Args[0]))
	}
	t := template.New("top")
	t.Funcs(template.FuncMap{"trim": strings.TrimSpace, "capitalize": capitalize})
	template.Must(t.Parse(text))
	ew := &errWriter{w: w}
	err := t.Execute(ew, data)
	if ew.err != nil {
		writeFailed(ew.err)
	}
	if err != nil {
		panic(err)
	}
}

// flush writes out what help buffered; the output is short enough that a
// failure to write it shows only here.
func flush(w *bufio.Writer) {
	if err := w.Flush(); err != nil {
		writeFailed(err)
	}
}

// writeFailed ends the process after help output could not be written:
// quietly when the reader went away, with one line otherwise.
func writeFailed(err error) {
	if strings.Contains(err.Error(), "pipe") {
		setExitStatus(1)
		exit()
	}
	fatalf("writing output: %v", err)
}

// ignoreBrokenPipe makes help output to a reader that went away fail with
// EPIPE instead of killing the process by the signal, so that it ends with
// status 1. Help is the last thing the process does, so the rest of the
// program keeps the default.
func ignoreBrokenPipe() {
	signal.Ignore(syscall.SIGPIPE)
}

// capitalize title-cases the first character of s; a byte that is not
// UTF-8 is kept as it is.
func capitalize(s string) string {
	if s == "" {
		return s
	}
	r, n := utf8.DecodeRuneInString(s)
	if r == utf8.RuneError && n == 1 {
		return s
	}
	return string(unicode.ToTitle(r)) + s[n:]
}
