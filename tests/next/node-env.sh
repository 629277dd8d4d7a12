# Shell helpers of the Node.js tests (app-build, app-browser), sourced.

# skip MESSAGE: exit 77 (CTest's skip), or fail when FWK_TEST_REQUIRE_NODE
# asks for the whole suite.
skip() {
  if [ -n "${FWK_TEST_REQUIRE_NODE:-}" ]; then echo "$1" >&2; exit 1; fi
  echo "$1: skipped"; exit 77
}

# require_node: node 20.9 or later and npm, or skip.
require_node() {
  command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || skip "node or npm is not installed"
  node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 9) ? 0 : 1)' \
    || skip "node $(node --version) is older than 20.9"
}

# free_port: a TCP port on 127.0.0.1 that nothing listens on now.
free_port() {
  node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close() })'
}

# install_node_modules DIR: DIR/node_modules as `npm ci` makes it from
# DIR/package.json and DIR/package-lock.json. The modules are kept in a
# cache under FWK_NODE_CACHE (default /tmp/fwk-node-cache) keyed by the lock
# file's hash and hard-linked into DIR, so npm runs once per lock file.
# Prints how long it took, and whether npm ran.
install_node_modules() {
  local dir=$1 cache=${FWK_NODE_CACHE:-/tmp/fwk-node-cache}
  local key entry stage start=$SECONDS how=warm
  key=$(sha256sum "$dir/package-lock.json" | cut -c1-16)
  entry=$cache/modules-$key
  mkdir -p "$cache"
  if [ ! -d "$entry/node_modules" ]; then
    how=cold
    stage=$(mktemp -d "$cache/stage.XXXXXX")
    cp "$dir/package.json" "$dir/package-lock.json" "$stage/"
    if ! (cd "$stage" && nice npm ci --no-audit --no-fund --cache "$cache/npm" >&2); then
      rm -rf "$stage"
      skip "npm ci failed (is the npm registry reachable?)"
    fi
    # A run in parallel may have filled the entry first; its copy is as good.
    mv -T "$stage" "$entry" 2>/dev/null || rm -rf "$stage"
  fi
  rm -rf "$dir/node_modules"
  # Hard links: the tree looks installed in place (a symbolic link would
  # lead Next.js's bundler outside the project root).
  cp -al "$entry/node_modules" "$dir/node_modules" 2>/dev/null || cp -a "$entry/node_modules" "$dir/node_modules"
  echo "npm install ($how): $((SECONDS - start))s"
}

# wait_http URL: until URL answers (any status), at most 90 seconds.
wait_http() {
  local i
  for i in $(seq 1 180); do
    curl -s -o /dev/null "$1" && return 0
    sleep 0.5
  done
  echo "no answer from $1" >&2
  return 1
}
