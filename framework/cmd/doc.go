// Package cmd is the command shell of applications built on the framework:
// commands with their own flag sets, usage and help screens, and the exit
// status of the process.
//
// A program registers the flags every command shares with SetFlags, its
// commands with AddCommands (sorted by name in byte order: the look-up is a
// binary search) and calls Execute:
//
//	cmd.SetFlags(func(f *flag.FlagSet) { f.BoolVar(&verbose, "v", false, "verbose") })
//	cmd.AddCommands(cmdConfig, cmdServe, cmdVersion)
//	cmd.Execute()
//
// Flags follow the standard flag package and are written after the command
// name; "program help [command]" prints help. Exit statuses: 0 on success,
// 1 for an unknown command, misused help, failed help output or a command
// whose Run returned an error (logged as "cmd(name): error"), 2 for usage
// and flag errors.
package cmd
