// Command tokend is a token-verification service for local runs of a
// generated application: it answers GET requests that carry a known bearer
// token with {"userID": ..., "userRight": ...}, and 401 otherwise.
//
//	tokend -addr-file FILE TOKEN=USERID:RIGHT[:DELAY]... TOKEN=reject...
//
// It listens on a free loopback port and writes "127.0.0.1:PORT" to FILE
// once it accepts connections. A DELAY (a Go duration) holds the answer
// back that long, to stand for a slow service. A token to reject is
// answered 400 with the JSON string "token rejected: " and the request's
// Authorization header, as a careless service might. With -masks, any
// token "mask-N" is user 20 with the rights N: a mask stored before the
// application changed, to see what it grants after.
package main

import (
	"context"
	"encoding/json"
	"flag"
	"fmt"
	"log"
	"net"
	"net/http"
	"os"
	"os/signal"
	"strconv"
	"strings"
	"syscall"
	"time"
)

type holder struct {
	UserID    uint64 `json:"userID"`
	UserRight int64  `json:"userRight"`
	delay     time.Duration
	reject    bool
}

func parse(args []string) (map[string]holder, error) {
	tokens := map[string]holder{}
	for _, arg := range args {
		token, rest, ok := strings.Cut(arg, "=")
		if ok && token != "" && rest == "reject" {
			tokens[token] = holder{reject: true}
			continue
		}
		parts := strings.Split(rest, ":")
		if !ok || token == "" || len(parts) < 2 || len(parts) > 3 {
			return nil, fmt.Errorf("%q: want TOKEN=USERID:RIGHT[:DELAY] or TOKEN=reject", arg)
		}
		var h holder
		var err error
		if h.UserID, err = strconv.ParseUint(parts[0], 10, 64); err != nil {
			return nil, fmt.Errorf("%q: %v", arg, err)
		}
		if h.UserRight, err = strconv.ParseInt(parts[1], 10, 64); err != nil {
			return nil, fmt.Errorf("%q: %v", arg, err)
		}
		if len(parts) == 3 {
			if h.delay, err = time.ParseDuration(parts[2]); err != nil {
				return nil, fmt.Errorf("%q: %v", arg, err)
			}
		}
		tokens[token] = h
	}
	return tokens, nil
}

func main() {
	addrFile := flag.String("addr-file", "", "file that receives the listening address")
	masks := flag.Bool("masks", false, `also answer tokens "mask-N" as user 20 with the rights N`)
	flag.Parse()
	tokens, err := parse(flag.Args())
	if err != nil || *addrFile == "" {
		log.Fatalf("tokend: %v (usage: tokend -addr-file FILE TOKEN=USERID:RIGHT[:DELAY]|reject...)", err)
	}
	ln, err := net.Listen("tcp", "127.0.0.1:0")
	if err != nil {
		log.Fatalf("tokend: %v", err)
	}
	handler := http.HandlerFunc(func(w http.ResponseWriter, r *http.Request) {
		auth := r.Header.Get("Authorization")
		token := strings.TrimPrefix(auth, "Bearer ")
		h, ok := tokens[token]
		if *masks && !ok && strings.HasPrefix(token, "mask-") {
			right, err := strconv.ParseInt(strings.TrimPrefix(token, "mask-"), 10, 64)
			h, ok = holder{UserID: 20, UserRight: right}, err == nil
		}
		if r.Method != http.MethodGet || !strings.HasPrefix(auth, "Bearer ") || !ok {
			w.WriteHeader(http.StatusUnauthorized)
			return
		}
		if h.reject {
			w.Header().Set("Content-Type", "application/json")
			w.WriteHeader(http.StatusBadRequest)
			json.NewEncoder(w).Encode("token rejected: " + auth)
			return
		}
		if h.delay > 0 {
			select {
			case <-time.After(h.delay):
			case <-r.Context().Done():
				return
			}
		}
		w.Header().Set("Content-Type", "application/json")
		json.NewEncoder(w).Encode(h)
	})
	server := &http.Server{Handler: handler}
	// Written after Listen, so a reader of the file can connect at once.
	tmp := *addrFile + ".tmp"
	if err := os.WriteFile(tmp, []byte(ln.Addr().String()), 0644); err != nil {
		log.Fatalf("tokend: %v", err)
	}
	if err := os.Rename(tmp, *addrFile); err != nil {
		log.Fatalf("tokend: %v", err)
	}
	stop := make(chan os.Signal, 1)
	signal.Notify(stop, syscall.SIGINT, syscall.SIGTERM)
	go func() {
		<-stop
		ctx, cancel := context.WithTimeout(context.Background(), time.Second)
		defer cancel()
		server.Shutdown(ctx)
	}()
	if err := server.Serve(ln); err != nil && err != http.ErrServerClosed {
		log.Fatalf("tokend: %v", err)
	}
}
