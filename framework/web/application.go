package web

import (
	"errors"
	"fmt"
	"log"
	"net/http"
	"os"
	"sort"
	"sync"

	"github.com/fernwick/framework/utils"
)

// Next is a route callback: the value it returns is written in the
// negotiated encoding (201 for POST, 200 otherwise, 204 for none); an error
// is answered with its status and message.
type Next func(c *Ctx) (any, error)

// Handler is another name of Next, for middleware.
type Handler = Next

// Cors answers a cross-origin preflight request: set sets a response
// header, origin is the request's "Origin", methods the allowed methods.
type Cors func(set func(key, value string), origin string, methods []string)

// Panic is told about a panic that escaped a callback, after the response
// got status 500.
type Panic func(w http.ResponseWriter, r *http.Request, v any)

// Callback writes a response itself. A route callback returns one as its
// value together with ErrCallback.
type Callback func(w http.ResponseWriter, r *http.Request) error

// IRelease is a value that goes back to a pool once it has been written.
type IRelease interface {
	Release()
}

// DefaultMaxBodyBytes bounds request bodies when Application.MaxBodyBytes
// is zero.
const DefaultMaxBodyBytes = 32 << 20

// Application routes requests to callbacks through one route tree per
// method. Routes are registered before serving starts; serving only reads
// them.
type Application struct {
	trees         map[string]*node
	logger        *log.Logger
	loggerOnce    sync.Once
	cors          Cors
	panic         Panic
	paramsPool    sync.Pool
	maxParams     uint16
	globalAllowed []string

	// NotFound answers requests that match no route; nil answers 404.
	NotFound http.Handler
	// MaxBodyBytes bounds a request body: a larger one is answered with
	// 413. Zero means DefaultMaxBodyBytes, below zero no limit.
	MaxBodyBytes int64
	// GobBodies lets TryParseBody read request bodies in gob. Go's gob
	// decoder is not built for input from strangers, so enable it only for
	// callers you trust: the body is then read whole (within MaxBodyBytes)
	// and checked before it is decoded. Off, a body to be read as gob is
	// refused with ErrContentTypeNotSupported (415). Responses are written
	// in gob either way when the client asks for it.
	GobBodies bool
}

var (
	application     *Application
	applicationOnce sync.Once
)

// CreateApplication returns the process's single application.
func CreateApplication() *Application {
	applicationOnce.Do(func() { application = &Application{} })
	return application
}

// SetLogger sets where request errors and recovered panics are logged;
// by default standard output with date and time.
func (a *Application) SetLogger(logger *log.Logger) { a.logger = logger }

// SetCORS sets the callback that answers preflight requests.
func (a *Application) SetCORS(cors Cors) { a.cors = cors }

// SetPanic sets the callback told about panics that escape callbacks, in
// place of the log line.
func (a *Application) SetPanic(panic Panic) { a.panic = panic }

// Inspect returns the empty text.
func (a *Application) Inspect() string { return "" }

// Get registers next for GET requests of path. Registration conflicts
// panic, as do the other methods'.
func (a *Application) Get(path string, next Next) { a.addRoute(http.MethodGet, path, next) }

// Head registers next for HEAD requests of path.
func (a *Application) Head(path string, next Next) { a.addRoute(http.MethodHead, path, next) }

// Post registers next for POST requests of path.
func (a *Application) Post(path string, next Next) { a.addRoute(http.MethodPost, path, next) }

// Put registers next for PUT requests of path.
func (a *Application) Put(path string, next Next) { a.addRoute(http.MethodPut, path, next) }

// Patch registers next for PATCH requests of path.
func (a *Application) Patch(path string, next Next) { a.addRoute(http.MethodPatch, path, next) }

// Delete registers next for DELETE requests of path.
func (a *Application) Delete(path string, next Next) { a.addRoute(http.MethodDelete, path, next) }

// Options registers next for OPTIONS requests of path.
func (a *Application) Options(path string, next Next) { a.addRoute(http.MethodOptions, path, next) }

// ServeFiles serves the files of root below path, which must end with
// "/*filepath": "/static/*filepath" answers "/static/a.css" with root's
// "/a.css".
func (a *Application) ServeFiles(path string, root http.FileSystem) {
	const suffix = "/*filepath"
	if len(path) < len(suffix) || path[len(path)-len(suffix):] != suffix {
		panic("path must end with /*filepath in path '" + path + "'")
	}
	files := http.FileServer(root)
	a.Get(path, func(c *Ctx) (any, error) {
		c.r.URL.Path = c.Param("filepath")
		files.ServeHTTP(c.Writer(), c.r)
		return nil, nil
	})
}

func (a *Application) addRoute(method, path string, next Next) {
	if method == "" {
		panic("method must not be empty")
	}
	if len(path) == 0 || path[0] != '/' {
		panic("path must begin with '/' in path '" + path + "'")
	}
	if next == nil {
		panic("callback must not be nil")
	}
	if a.trees == nil {
		a.trees = make(map[string]*node)
	}
	root := a.trees[method]
	if root == nil {
		root = new(node)
		a.trees[method] = root
		a.globalAllowed = a.allowed("*", "")
	}
	root.addRoute(path, next)

	if n := countParams(path); n > a.maxParams {
		a.maxParams = n
		capacity := int(n)
		a.paramsPool.New = func() any {
			ps := make(Params, 0, capacity)
			return &ps
		}
	}
}

func (a *Application) getParams() *Params {
	ps, _ := a.paramsPool.Get().(*Params)
	if ps == nil {
		ps = new(Params)
	}
	*ps = (*ps)[:0]
	return ps
}

// allowed lists the methods path can be requested with besides requested,
// plus OPTIONS, sorted; "*" stands for the whole server.
func (a *Application) allowed(path, requested string) []string {
	var allow []string
	if path == "*" {
		if requested != "" {
			return append(allow, a.globalAllowed...)
		}
		for method := range a.trees {
			if method != http.MethodOptions {
				allow = append(allow, method)
			}
		}
	} else {
		for method, root := range a.trees {
			if method == requested || method == http.MethodOptions {
				continue
			}
			if next, _, _ := root.getValue(path, nil); next != nil {
				allow = append(allow, method)
			}
		}
	}
	if len(allow) > 0 {
		allow = append(allow, http.MethodOptions)
		sort.Strings(allow)
	}
	return allow
}

func (a *Application) log() *log.Logger {
	a.loggerOnce.Do(func() {
		if a.logger == nil {
			a.logger = log.New(os.Stdout, "", log.LstdFlags)
		}
	})
	return a.logger
}

func (a *Application) bodyLimit() int64 {
	if a.MaxBodyBytes == 0 {
		return DefaultMaxBodyBytes
	}
	return a.MaxBodyBytes
}

// ServeHTTP dispatches one request to the callback of its route.
func (a *Application) ServeHTTP(w http.ResponseWriter, r *http.Request) {
	var (
		c  *Ctx
		ps *Params
	)
	defer func() {
		abort := false
		if v := recover(); v != nil {
			abort = a.recovered(w, r, c, v)
		}
		if c != nil {
			c.release()
		}
		if ps != nil {
			a.paramsPool.Put(ps)
		}
		if abort {
			panic(http.ErrAbortHandler)
		}
	}()

	limit := a.bodyLimit()
	if limit > 0 && r.ContentLength > limit {
		w.Header().Set("Connection", "close")
		http.Error(w, "413 Request Entity Too Large", http.StatusRequestEntityTooLarge)
		return
	}

	path := r.URL.Path
	if root := a.trees[r.Method]; root != nil {
		var next Next
		if next, ps, _ = root.getValue(path, a.getParams); next != nil {
			c = acquireCtx(w, r, ps, limit, a.GobBodies)
			a.dispatch(c, next)
			c.resp.finish()
			return
		}
	}

	if r.Method == http.MethodOptions && a.cors != nil {
		if methods := a.allowed(path, r.Method); len(methods) > 0 {
			if origin := r.Header.Get("Origin"); origin != "" {
				h := w.Header()
				a.cors(func(key, value string) { h.Set(key, value) }, origin, methods)
			}
		}
		w.WriteHeader(http.StatusNoContent)
		return
	}

	if a.NotFound != nil {
		a.NotFound.ServeHTTP(w, r)
		return
	}
	http.NotFound(w, r)
}

// dispatch calls next and turns its value or error into the response,
// which is held in c.resp until the caller finishes it.
func (a *Application) dispatch(c *Ctx, next Next) {
	value, err := next(c)
	if c.body.exceeded {
		// Whatever the callback made of the cut body (a decoding error, a
		// missing form value), its size was the fault; the rest of it is
		// not read.
		if v, ok := value.(IRelease); ok && err == nil {
			v.Release()
		}
		value, err = nil, ErrRequestEntityTooLarge
		c.resp.Header().Set("Connection", "close")
	}
	if err == nil {
		if value == nil {
			c.resp.WriteHeader(http.StatusNoContent)
			return
		}
		status := http.StatusOK
		if c.r.Method == http.MethodPost {
			status = http.StatusCreated
		}
		c.resp.WriteHeader(status)
		werr := c.write(value)
		if v, ok := value.(IRelease); ok {
			v.Release()
		}
		if werr != nil {
			a.unwritable(c, werr)
		}
		return
	}

	if errors.Is(err, ErrCallback) {
		var callback Callback
		switch cb := value.(type) {
		case Callback:
			callback = cb
		case func(http.ResponseWriter, *http.Request) error:
			callback = cb
		}
		if callback != nil {
			cerr := callback(&c.resp, c.r)
			if c.body.exceeded {
				cerr = ErrRequestEntityTooLarge
			}
			if cerr != nil {
				status, text := answerOf(cerr)
				if c.resp.committed {
					a.logError(c, status, cerr)
					panic(http.ErrAbortHandler)
				}
				c.resp.discard()
				if status == http.StatusRequestEntityTooLarge {
					c.resp.Header().Set("Connection", "close")
				}
				c.resp.WriteHeader(status)
				c.resp.Write([]byte(text))
				a.logError(c, status, cerr)
			}
			return
		}
	}

	status, text := answerOf(err)
	if c.resp.committed {
		a.logError(c, status, err)
		panic(http.ErrAbortHandler)
	}
	// What the callback wrote before it failed goes; the headers it set
	// (a redirect's Location, say) stay.
	c.resp.discardBody()
	c.resp.WriteHeader(status)
	c.write(text)
	a.logError(c, status, err)
}

// unwritable answers in plain text when the value could not be encoded:
// the response is still held, so the client gets the failure instead of a
// success without its value.
func (a *Application) unwritable(c *Ctx, err error) {
	if c.resp.committed {
		a.logError(c, c.resp.status, err)
		panic(http.ErrAbortHandler)
	}
	c.resp.discard()
	status, text := answerOf(err)
	c.resp.Header().Set("Content-Type", "text/plain; charset=utf-8")
	c.resp.WriteHeader(status)
	c.resp.Write([]byte(text))
	a.logError(c, status, err)
}

func (a *Application) logError(c *Ctx, status int, err error) {
	a.logf("%s %s %d %s %s %d %s", c.r.RemoteAddr, c.r.Host, c.userID, c.r.Method, c.r.URL.Path, status,
		logText(err))
}

// logf writes one line of the log. Most of it comes from the request (the
// path, the host, error texts that quote the body), so it is written
// printable: a client cannot start a line of its own or hide part of one.
func (a *Application) logf(format string, args ...any) {
	a.log().Print(utils.Printable(fmt.Sprintf(format, args...)))
}

// recovered answers a request whose callback panicked with a clean 500 and
// tells the panic callback or the log. It reports whether the connection
// must be aborted instead: when part of the response has already gone out,
// or when the callback asked for it with http.ErrAbortHandler.
func (a *Application) recovered(w http.ResponseWriter, r *http.Request, c *Ctx, v any) (abort bool) {
	if v == http.ErrAbortHandler {
		return true
	}
	out := w
	if c != nil {
		if c.resp.committed {
			abort = true
		} else {
			c.resp.discard()
			out = &c.resp
		}
	}
	if !abort {
		out.WriteHeader(http.StatusInternalServerError)
	}
	a.tellPanic(out, r, v)
	if c != nil && !abort {
		c.resp.finish()
	}
	return abort
}

func (a *Application) tellPanic(w http.ResponseWriter, r *http.Request, v any) {
	defer func() {
		// A panicking panic callback must not take the server down.
		if again := recover(); again != nil {
			a.logf("%s %s %s %s rcv: %v", r.RemoteAddr, r.Host, r.Method, r.URL.Path, v)
		}
	}()
	if a.panic != nil {
		a.panic(w, r, v)
		return
	}
	a.logf("%s %s %s %s rcv: %v", r.RemoteAddr, r.Host, r.Method, r.URL.Path, v)
}
