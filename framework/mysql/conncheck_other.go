//go:build !(aix || darwin || dragonfly || freebsd || illumos || linux || netbsd || openbsd || solaris)

package mysql

import "net"

// connCheck has no non-blocking read of the socket to ask on this
// platform (Windows among them): a connection that went away is noticed
// by the first command sent on it instead.
func connCheck(conn net.Conn) error { return nil }
