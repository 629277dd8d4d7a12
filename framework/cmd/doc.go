// Package cmd is the command shell of applications built on the framework:
// commands with their own flag sets, usage and help screens, and the exit
// status of the process.
package cmd
