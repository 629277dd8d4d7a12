#!/usr/bin/env bash
# Drives two Go servers with wrk on loopback, run after run in turns: the
# framework's web package (gofwkserver) and a plain net/http handler doing
# the same (goserver). Both answer GET /users/:id/posts/:post with a small
# JSON value; each answer is checked before it is timed. Prints requests
# per second, latency percentiles and the server's CPU time per request of
# every run, the medians, and the framework's figures as shares of the
# plain handler's. Under load from other work, CPU per request is the
# steadier figure.
# Usage: bench/web/go_http_bench.sh [SECONDS] [CONNECTIONS] [RUNS]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DURATION=${1:-10}
CONNECTIONS=${2:-64}
RUNS=${3:-5}
for tool in go wrk curl taskset; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

WORK=$(mktemp -d /tmp/fwk-go-http-bench.XXXXXX)
PIDS=()
cleanup() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT
export GOPROXY=off GOWORK=off GOFLAGS=-mod=mod
(cd "$ROOT/bench/web/gofwkserver" && go build -o "$WORK/web" .)
(cd "$ROOT/bench/web/goserver" && go build -o "$WORK/nethttp" .)

# With two or more cores the server gets one and wrk the other; the Go
# runtime is told so.
SERVER_CPU="" CLIENT_CPU="" PROCS=$(nproc)
if [ "$PROCS" -ge 2 ]; then SERVER_CPU="taskset -c 0" CLIENT_CPU="taskset -c 1" PROCS=1; fi

PATH_ASKED=/users/12345/posts/678
WANT='{"user":"12345","post":"678","likes":42}'

# The server's user and system time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

print_figures() {  # NAME RPS P50 P90 P99 CPU (latencies in microseconds)
  awk -v n="$1" -v r="$2" -v a="$3" -v b="$4" -v c="$5" -v u="$6" 'BEGIN {
    printf "%-8s %9.0f req/s   p50 %6.2f ms   p90 %6.2f ms   p99 %6.2f ms   server CPU %5.1f us/req\n",
      n, r, a / 1000, b / 1000, c / 1000, u }'
}

run() {  # NAME PORT BINARY
  local name=$1 port=$2 binary=$3
  GOMAXPROCS=$PROCS $SERVER_CPU "$binary" "127.0.0.1:$port" >/dev/null 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  local url="http://127.0.0.1:$port$PATH_ASKED" got=""
  for _ in $(seq 50); do got=$(curl -s "$url" || true); [ -n "$got" ] && break; sleep 0.1; done
  if [ "$got" != "$WANT" ]; then echo "$name answers '$got', not '$WANT'" >&2; exit 1; fi
  local type
  type=$(curl -s -o /dev/null -w '%{content_type}' "$url")
  if [ "$type" != "application/json" ]; then echo "$name answers as '$type'" >&2; exit 1; fi
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d2s "$url" >/dev/null  # warm-up
  local before after
  before=$(cpu_ticks "$pid")
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d"${DURATION}s" -s "$ROOT/bench/web/latency.lua" "$url" >"$WORK/out.txt"
  after=$(cpu_ticks "$pid")
  local rps p50 p90 p99 errors cpu
  read -r rps p50 p90 p99 errors < <(awk '$1 == "figures" {print $2, $3, $4, $5, $6}' "$WORK/out.txt")
  cpu=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v r="$rps" -v d="$DURATION" \
    'BEGIN { print t / hz * 1e6 / (r * d) }')
  echo "$name $rps $p50 $p90 $p99 $cpu" >>"$WORK/runs.txt"
  print_figures "$name" "$rps" "$p50" "$p90" "$p99" "$cpu"
  [ "$errors" = 0 ] || echo "$name: $errors socket errors"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

median() {  # NAME COLUMN
  awk -v n="$1" -v c="$2" '$1 == n {print $c}' "$WORK/runs.txt" | sort -g |
    awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "wrk: 1 thread, $CONNECTIONS connections, ${DURATION}s each, $RUNS runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$RUNS"); do
  # Who goes first changes from run to run.
  if [ $((i % 2)) -eq 1 ]; then
    run web 18083 "$WORK/web"; run nethttp 18084 "$WORK/nethttp"
  else
    run nethttp 18084 "$WORK/nethttp"; run web 18083 "$WORK/web"
  fi
done
echo "medians:"
for name in web nethttp; do
  print_figures "$name" "$(median $name 2)" "$(median $name 3)" "$(median $name 4)" "$(median $name 5)" "$(median $name 6)"
done
awk -v w="$(median web 2)" -v n="$(median nethttp 2)" -v cw="$(median web 6)" -v cn="$(median nethttp 6)" \
  'BEGIN { printf "web / nethttp: %.3f of the requests per second, %.3f of the CPU per request\n", w / n, cw / cn }'
