package web

import "strings"

// Param is one path parameter: the wildcard's name and the part of the
// path it matched.
type Param struct {
	Key   string
	Value string
}

// Params is the list of parameters of one route match.
type Params []Param

// Val returns the value of the first parameter with that key, or "".
func (ps Params) Val(name string) string {
	for i := range ps {
		if ps[i].Key == name {
			return ps[i].Value
		}
	}
	return ""
}

type nodeType uint8

const (
	static nodeType = iota
	root
	param
	catchAll
)

// node is a node of a route tree: a compressed prefix tree whose children
// are selected by their first byte and kept in descending priority (routes
// below them), so busy branches are tried first. ":name" matches one path
// segment, "*name" the rest of the path.
type node struct {
	path      string
	indices   string
	wildChild bool
	nType     nodeType
	priority  uint32
	children  []*node
	next      Next
}

func longestCommonPrefix(a, b string) int {
	n := len(a)
	if len(b) < n {
		n = len(b)
	}
	i := 0
	for i < n && a[i] == b[i] {
		i++
	}
	return i
}

// findWildcard returns the first wildcard segment of path (from ':' or '*'
// to the next '/' or the end), its position, and whether it holds no
// second ':' or '*'. The position is -1 when there is none.
func findWildcard(path string) (wildcard string, i int, valid bool) {
	for start := 0; start < len(path); start++ {
		c := path[start]
		if c != ':' && c != '*' {
			continue
		}
		valid = true
		for end := start + 1; end < len(path); end++ {
			switch path[end] {
			case '/':
				return path[start:end], start, valid
			case ':', '*':
				valid = false
			}
		}
		return path[start:], start, valid
	}
	return "", -1, false
}

// countParams counts the wildcards a path may collect.
func countParams(path string) uint16 {
	n := strings.Count(path, ":") + strings.Count(path, "*")
	if n > 0xffff {
		return 0xffff
	}
	return uint16(n)
}

// incrementChildPrio adds one to the priority of child pos, moves it before
// every child of lower priority and returns its new position.
func (n *node) incrementChildPrio(pos int) int {
	cs := n.children
	cs[pos].priority++
	prio := cs[pos].priority

	newPos := pos
	for ; newPos > 0 && cs[newPos-1].priority < prio; newPos-- {
		cs[newPos-1], cs[newPos] = cs[newPos], cs[newPos-1]
	}
	if newPos != pos {
		n.indices = n.indices[:newPos] + n.indices[pos:pos+1] + n.indices[newPos:pos] + n.indices[pos+1:]
	}
	return newPos
}

// addRoute registers next for path. Conflicts are programming errors of the
// route table, so they panic with a message.
func (n *node) addRoute(path string, next Next) {
	full := path
	n.priority++

	if n.path == "" && n.indices == "" {
		n.insertChild(path, full, next)
		n.nType = root
		return
	}

walk:
	for {
		i := longestCommonPrefix(path, n.path)

		// Split: the common prefix stays here, the rest moves into a child.
		if i < len(n.path) {
			child := &node{
				path:      n.path[i:],
				wildChild: n.wildChild,
				nType:     static,
				indices:   n.indices,
				children:  n.children,
				next:      n.next,
				priority:  n.priority - 1,
			}
			n.children = []*node{child}
			n.indices = n.path[i : i+1]
			n.path = path[:i]
			n.next = nil
			n.wildChild = false
		}

		if i == len(path) {
			if n.next != nil {
				panic("a callback is already registered for path '" + full + "'")
			}
			n.next = next
			return
		}

		path = path[i:]

		if n.wildChild {
			n = n.children[0]
			n.priority++
			if len(path) >= len(n.path) && n.path == path[:len(n.path)] && n.nType != catchAll &&
				(len(n.path) >= len(path) || path[len(n.path)] == '/') {
				continue walk
			}
			seg := path
			if n.nType != catchAll {
				if slash := strings.IndexByte(seg, '/'); slash >= 0 {
					seg = seg[:slash]
				}
			}
			prefix := full[:strings.Index(full, seg)] + n.path
			panic("'" + seg + "' in new path '" + full + "' conflicts with existing wildcard '" + n.path +
				"' in existing prefix '" + prefix + "'")
		}

		c := path[0]
		if n.nType == param && c == '/' && len(n.children) == 1 {
			n = n.children[0]
			n.priority++
			continue walk
		}

		if at := strings.IndexByte(n.indices, c); at >= 0 {
			n = n.children[n.incrementChildPrio(at)]
			continue walk
		}

		if c != ':' && c != '*' {
			n.indices += string([]byte{c})
			n.children = append(n.children, &node{})
			n = n.children[n.incrementChildPrio(len(n.indices)-1)]
		}
		n.insertChild(path, full, next)
		return
	}
}

// insertChild stores path below the empty node n, making parameter and
// catch-all nodes for its wildcards.
func (n *node) insertChild(path, full string, next Next) {
	for {
		wildcard, i, valid := findWildcard(path)
		if i < 0 {
			n.path = path
			n.next = next
			return
		}
		if !valid {
			panic("only one wildcard per path segment is allowed, has: '" + wildcard + "' in path '" + full + "'")
		}
		if len(wildcard) < 2 {
			panic("wildcards must be named with a non-empty name in path '" + full + "'")
		}
		if len(n.children) > 0 {
			panic("wildcard segment '" + wildcard + "' conflicts with existing children in path '" + full + "'")
		}

		if wildcard[0] == ':' {
			if i > 0 {
				n.path = path[:i]
				path = path[i:]
			}
			n.wildChild = true
			child := &node{nType: param, path: wildcard, priority: 1}
			n.children = []*node{child}
			if len(wildcard) == len(path) {
				child.next = next
				return
			}
			path = path[len(wildcard):]
			rest := &node{priority: 1}
			child.children = []*node{rest}
			n = rest
			continue
		}

		// Catch-all.
		if i+len(wildcard) != len(path) {
			panic("catch-all routes are only allowed at the end of the path in path '" + full + "'")
		}
		if len(n.path) > 0 && n.path[len(n.path)-1] == '/' {
			panic("catch-all conflicts with existing callback for the path segment root in path '" + full + "'")
		}
		// Also when the wildcard starts what is left of the path: the byte
		// before it belongs to another node and cannot be checked here.
		if i == 0 || path[i-1] != '/' {
			panic("no / before catch-all in path '" + full + "'")
		}
		i--
		n.path = path[:i]
		leaf := &node{path: path[i:], nType: catchAll, next: next, priority: 1}
		n.children = []*node{{wildChild: true, nType: catchAll, priority: 1, children: []*node{leaf}}}
		n.indices = "/"
		return
	}
}

// getValue finds the route of path. params supplies an empty parameter
// list on first need; without it no parameters are kept. tsr tells that
// the path with a trailing slash added or removed has a route.
func (n *node) getValue(path string, params func() *Params) (next Next, ps *Params, tsr bool) {
walk:
	for {
		prefix := n.path
		if len(path) > len(prefix) {
			if path[:len(prefix)] == prefix {
				path = path[len(prefix):]

				if !n.wildChild {
					c := path[0]
					for i, index := range []byte(n.indices) {
						if c == index {
							n = n.children[i]
							continue walk
						}
					}
					tsr = path == "/" && n.next != nil
					return
				}

				n = n.children[0]
				switch n.nType {
				case param:
					end := 0
					for end < len(path) && path[end] != '/' {
						end++
					}
					if params != nil {
						if ps == nil {
							ps = params()
						}
						*ps = append(*ps, Param{Key: n.path[1:], Value: path[:end]})
					}
					if end < len(path) {
						if len(n.children) > 0 {
							path = path[end:]
							n = n.children[0]
							continue walk
						}
						tsr = len(path) == end+1
						return
					}
					if next = n.next; next != nil {
						return
					}
					if len(n.children) == 1 {
						child := n.children[0]
						tsr = (child.path == "/" && child.next != nil) || (child.path == "" && child.indices == "/")
					}
					return

				case catchAll:
					if params != nil {
						if ps == nil {
							ps = params()
						}
						*ps = append(*ps, Param{Key: n.path[2:], Value: path})
					}
					next = n.next
					return

				default:
					panic("invalid node type")
				}
			}
		} else if path == prefix {
			if next = n.next; next != nil {
				return
			}
			if path == "/" && n.wildChild && n.nType != root {
				tsr = true
				return
			}
			if path == "/" && n.nType == static {
				tsr = true
				return
			}
			for i, index := range []byte(n.indices) {
				if index == '/' {
					child := n.children[i]
					tsr = (len(child.path) == 1 && child.next != nil) ||
						(child.nType == catchAll && child.children[0].next != nil)
					return
				}
			}
			return
		}

		tsr = path == "/" ||
			(len(prefix) == len(path)+1 && prefix[len(path)] == '/' && path == prefix[:len(prefix)-1] && n.next != nil)
		return
	}
}
