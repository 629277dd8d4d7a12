package cmd

import (
	"log"
	"os"
	"sync"
)

var (
	exitMu     sync.Mutex
	exitStatus = 0
)

// logf writes one line through the process logger.
func logf(format string, args ...any) {
	log.Printf(format, args...)
}

// errorf logs one line and raises the exit status to 1.
func errorf(format string, args ...any) {
	logf(format, args...)
	setExitStatus(1)
}

// fatalf logs one line and ends the process with status 1 or higher.
func fatalf(format string, args ...any) {
	errorf(format, args...)
	exit()
}

// setExitStatus raises the exit status to n; it never lowers it.
func setExitStatus(n int) {
	exitMu.Lock()
	if exitStatus < n {
		exitStatus = n
	}
	exitMu.Unlock()
}

// exit ends the process with the exit status.
func exit() {
	exitMu.Lock()
	status := exitStatus
	exitMu.Unlock()
	os.Exit(status)
}
