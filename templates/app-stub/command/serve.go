package command

import (
	"context"
	"errors"
	"fmt"
	"log"
	"net/http"
	"os"
	"os/signal"
	"path/filepath"
	"syscall"
	"time"

	"github.com/fernwick/app-stub/config"
	"github.com/fernwick/app-stub/middleware"
	"github.com/fernwick/app-stub/repository"
	"github.com/fernwick/app-stub/route"

	"github.com/fernwick/framework/cmd"
	"github.com/fernwick/framework/utils"
	"github.com/fernwick/framework/web"
)

var cmdServe = &cmd.Command{
	Run:       runServe,
	UsageLine: "serve",
	Short:     "start web service",
	Long:      "start web service.",
}

func runServe(c *cmd.Command, args []string) error {
	if err := config.Init(); err != nil {
		return fmt.Errorf("config.Init: %v", err)
	}
	err := repository.Init(config.Database())
	// Closes whatever was opened, also after a failed Init.
	defer repository.Close()
	if err != nil {
		return fmt.Errorf("repository.Init: %v", err)
	}

	app := web.CreateApplication()
	route.Init(app)

	server := config.Server()
	app.GobBodies = server.GobBodies
	network := server.Network
	if network == "" {
		network = "unix"
	}
	addr := server.Addr
	if addr == "" {
		if network == "tcp" {
			addr = "127.0.0.1:3000"
		} else {
			addr = "./log/unix.sock"
		}
	}
	name := config.App().AppName
	if name == "" {
		name = config.Key() + ".go"
	}

	if network == "unix" {
		if utils.FileExist(addr) {
			// A socket left behind by an earlier run.
			if err := os.Remove(addr); err != nil {
				return err
			}
		} else if err := os.MkdirAll(filepath.Dir(addr), 0755); err != nil {
			return err
		}
	}

	app.SetCORS(middleware.Cors)

	log.Printf("%s(%d) %s:%s\n", name, os.Getpid(), network, addr)

	// SIGINT and SIGTERM stop the service cleanly: no new connections, the
	// requests in flight answered (for at most the write time-out), the
	// unix socket removed, then the database closed by the deferred Close.
	signals := make(chan os.Signal, 1)
	signal.Notify(signals, syscall.SIGINT, syscall.SIGTERM)
	defer signal.Stop(signals)
	served := make(chan *http.Server, 1)
	stopped := make(chan struct{})
	go func() {
		s := <-served
		<-signals
		grace := s.WriteTimeout
		if grace <= 0 {
			grace = 10 * time.Second
		}
		ctx, cancel := context.WithTimeout(context.Background(), grace)
		defer cancel()
		if err := s.Shutdown(ctx); err != nil {
			log.Printf("shutdown: %v\n", err)
		}
		close(stopped)
	}()

	err = app.ListenAndServe(network, addr, func(s *http.Server) {
		s.ReadTimeout = time.Duration(server.ReadTimeout) * time.Second
		s.ReadHeaderTimeout = time.Duration(server.ReadHeaderTimeout) * time.Second
		s.WriteTimeout = time.Duration(server.WriteTimeout) * time.Second
		s.IdleTimeout = time.Duration(server.IdleTimeout) * time.Second
		served <- s
	})
	if errors.Is(err, http.ErrServerClosed) {
		// Shutdown returns ListenAndServe at once; wait for the requests.
		<-stopped
		log.Printf("%s(%d) stopped\n", name, os.Getpid())
		return nil
	}
	if err != nil {
		return fmt.Errorf("serve: %v", err)
	}
	return nil
}
