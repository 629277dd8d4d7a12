#!/usr/bin/env bash
# Drives our HTTP server and an equivalent Go net/http server with wrk on
# loopback: GET /users/:id/posts/:post answering a small JSON value.
# Prints requests per second, latency percentiles and peak memory of each,
# run after run (the two servers take turns), then the medians over the runs.
# Each server's answer is checked before and after its run, and a run with
# socket errors or answers other than 2xx/3xx stops the benchmark (exit 1).
# Usage: bench/web/http_bench.sh [SECONDS] [CONNECTIONS] [RUNS]
#
# Measured on the shared two-core development machine (10 s x 9 runs,
# medians, a quiet spell with load average 2-3):
#   fwkgen  73641 req/s  p50 0.60 ms  p90 1.45 ms  p99 3.88 ms  peak RSS 7952 kB
#   go      33513 req/s  p50 1.79 ms  p90 3.78 ms  p99 7.16 ms  peak RSS 12216 kB
# CPU per request (server's user+system time over requests): fwkgen 8-11 us,
# Go 18-28 us; before sessions kept their buffers and serialized their own
# heads, fwkgen took 13-20 us and answered 24k-36k req/s. While other
# builds load both cores (load average 5-6), every figure swings from run
# to run and p99 is decided by the kernel's scheduling of the server thread
# against those builds: then Go's p99 is often the lower one.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$ROOT/scripts/packages.sh"
DURATION=${1:-10}
CONNECTIONS=${2:-64}
RUNS=${3:-5}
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

EXPECTED='{"user":"12345","post":"678","likes":42}'
check_answer() {  # NAME URL
  local body
  body=$(curl -sS --max-time 5 "$2") || { echo "$1: no answer from $2" >&2; exit 1; }
  [ "$body" = "$EXPECTED" ] || { echo "$1: answered '$body', expected '$EXPECTED'" >&2; exit 1; }
}

run() {  # NAME PORT COMMAND...
  local name=$1 port=$2; shift 2
  $SERVER_CPU "$@" "127.0.0.1:$port" >/dev/null 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$port/users/1/posts/2" && break; sleep 0.1; done
  local url="http://127.0.0.1:$port/users/12345/posts/678"
  check_answer "$name" "$url"
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d2s "$url" >/dev/null  # warm-up
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d"${DURATION}s" -s "$ROOT/bench/web/latency.lua" "$url" >"$WORK/out.txt"
  local rss rps p50 p90 p99 errors
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  read -r rps p50 p90 p99 errors < <(awk '$1 == "figures" {print $2, $3, $4, $5, $6}' "$WORK/out.txt")
  echo "$name $rps $p50 $p90 $p99 $rss" >>"$WORK/runs.txt"
  awk -v n="$name" -v r="$rps" -v a="$p50" -v b="$p90" -v c="$p99" -v m="$rss" 'BEGIN {
    printf "%-8s %9.0f req/s   p50 %6.2f ms   p90 %6.2f ms   p99 %6.2f ms   peak RSS %6.0f kB\n", n, r, a / 1000, b / 1000, c / 1000, m }'
  [ "$errors" = 0 ] || { echo "$name: $errors errors (socket, or answers other than 2xx/3xx)" >&2; exit 1; }
  check_answer "$name" "$url"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# Medians of each figure per server over the runs.
medians() {
  for name in fwkgen go; do
    awk -v n="$name" '$1 == n' "$WORK/runs.txt" | awk '
      { for (i = 2; i <= 6; i++) v[i, NR] = $i; name = $1 }
      function median(col,   a, k, j, t, m) {
        for (k = 1; k <= NR; k++) a[k] = v[col, k]
        for (k = 2; k <= NR; k++) for (j = k; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
        m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
        return m
      }
      END { printf "%-8s %9.0f req/s   p50 %6.2f ms   p90 %6.2f ms   p99 %6.2f ms   peak RSS %6.0f kB\n",
                   name, median(2), median(3) / 1000, median(4) / 1000, median(5) / 1000, median(6) }'
  done
}

# One server thread per core it may use, as Go's GOMAXPROCS does.
THREADS=1; [ -z "$SERVER_CPU" ] && THREADS=$CORES
echo "wrk: 1 thread, $CONNECTIONS connections, ${DURATION}s each, $RUNS runs"
for _ in $(seq "$RUNS"); do
  run fwkgen 18081 "$BUILD/bench/web/web_bench_server" "$THREADS"
  run go 18082 "$WORK/goserver"
done
echo "medians:"
medians
echo
"$BUILD/bench/web/route_lookup_bench" --benchmark_min_time=0.2
