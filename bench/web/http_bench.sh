#!/usr/bin/env bash
# Drives our HTTP server and an equivalent Go net/http server with wrk on
# loopback: GET /users/:id/posts/:post answering a small JSON value.
# Prints requests per second, latency percentiles and peak memory of each.
# Usage: bench/web/http_bench.sh [SECONDS] [CONNECTIONS]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$ROOT/scripts/packages.sh"
DURATION=${1:-10}
CONNECTIONS=${2:-64}
install_missing $BUILD_PACKAGES wrk golang-go libbenchmark-dev

BUILD="$ROOT/build-bench"
configure_build "$BUILD" -DFWK_BUILD_BENCH=ON
cmake --build "$BUILD" --target web_bench_server route_lookup_bench >/dev/null

WORK=$(mktemp -d /tmp/fwk-http-bench.XXXXXX)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT
(cd "$ROOT/bench/web/goserver" && GOCACHE="$WORK/cache" GOPATH="$WORK/gopath" GOPROXY=off \
  GOFLAGS=-mod=mod go build -o "$WORK/goserver" .)

# With two or more cores the server gets one and wrk the other.
CORES=$(nproc)
SERVER_CPU="" ; CLIENT_CPU=""
if [ "$CORES" -ge 2 ]; then SERVER_CPU="taskset -c 0"; CLIENT_CPU="taskset -c 1"; fi

run() {  # NAME PORT COMMAND...
  local name=$1 port=$2; shift 2
  $SERVER_CPU "$@" "127.0.0.1:$port" >/dev/null 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$port/users/1/posts/2" && break; sleep 0.1; done
  local url="http://127.0.0.1:$port/users/12345/posts/678"
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d2s "$url" >/dev/null  # warm-up
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d"${DURATION}s" --latency "$url" >"$WORK/$name.txt"
  local rps p50 p99 rss
  rps=$(awk '/Requests\/sec/ {print $2}' "$WORK/$name.txt")
  p50=$(awk '$1 == "50%" {print $2}' "$WORK/$name.txt")
  p99=$(awk '$1 == "99%" {print $2}' "$WORK/$name.txt")
  rss=$(awk '/VmHWM/ {print $2 " " $3}' "/proc/$pid/status")
  printf '%-8s %12s req/s   p50 %8s   p99 %8s   peak RSS %s\n' "$name" "$rps" "$p50" "$p99" "$rss"
  grep -E 'Non-2xx|Socket errors' "$WORK/$name.txt" || true
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# One server thread per core it may use, as Go's GOMAXPROCS does.
THREADS=1; [ -z "$SERVER_CPU" ] && THREADS=$CORES
echo "wrk: 1 thread, $CONNECTIONS connections, ${DURATION}s each"
run fwkgen 18081 "$BUILD/bench/web/web_bench_server" "$THREADS"
run go 18082 "$WORK/goserver"
echo
"$BUILD/bench/web/route_lookup_bench" --benchmark_min_time=0.2
