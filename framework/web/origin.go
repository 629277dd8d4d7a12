package web

import "strings"

// CheckOrigin reports whether a page of origin (a request's "Origin") may
// call an application served for domain. Only an http or https origin,
// "scheme://host" with an optional port and nothing else, can be admitted:
// its host must be domain or a subdomain of it, compared whole and in any
// letter case so that "example.com" does not admit "evil-example.com", or
// localhost on port 3000, a front end's development server. An empty
// domain admits every such origin. The C++ service's origin check reads
// the same cases, testdata/origins.tsv.
func CheckOrigin(origin, domain string) bool {
	host, port, ok := splitOrigin(origin)
	if !ok {
		return false
	}
	if domain == "" || (strings.EqualFold(host, "localhost") && port == "3000") || strings.EqualFold(host, domain) {
		return true
	}
	n := len(host) - len(domain)
	return n > 0 && host[n-1] == '.' && strings.EqualFold(host[n:], domain)
}

// splitOrigin splits "http://host[:port]" or "https://host[:port]", the
// host a name of letters, digits and "-" in labels that are not empty;
// anything else (another scheme, "null", a path, a user, an address in
// brackets) is no origin that can be admitted.
func splitOrigin(origin string) (host, port string, ok bool) {
	var rest string
	switch {
	case strings.HasPrefix(origin, "https://"):
		rest = origin[len("https://"):]
	case strings.HasPrefix(origin, "http://"):
		rest = origin[len("http://"):]
	default:
		return "", "", false
	}
	host, port, hasPort := strings.Cut(rest, ":")
	if hasPort && (port == "" || len(port) > 5 || strings.Trim(port, "0123456789") != "") {
		return "", "", false
	}
	for _, label := range strings.Split(host, ".") {
		if label == "" || strings.Trim(label, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") != "" {
			return "", "", false
		}
	}
	return host, port, true
}
