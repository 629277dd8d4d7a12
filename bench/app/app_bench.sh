#!/usr/bin/env bash
# The generated application against a hand-written net/http + database/sql
# server (bench/app/handwritten) doing the same queries through the
# framework's MySQL driver, both asking the same token service about each
# request. The application of examples/shop is set up by scripts/app-stand
# on a throwaway MariaDB server (or the one FWK_TEST_MYSQL_* names), its
# products table filled with 100,000 rows; wrk then asks each server, in
# turns, for the list (GET /product/, 20 rows) and a detail
# (GET /product/54321). Both answers are compared byte for byte before any
# timing, and must hold the rows asked for. Prints requests per second, p99
# latency and the server process's CPU time per request of every run, the
# medians, and the generated application's CPU per request as a multiple of
# the hand-written one's.
# Usage: bench/app/app_bench.sh [SECONDS] [CONNECTIONS] [RUNS]  (FWKGEN=path)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DURATION=${1:-10}
CONNECTIONS=${2:-16}
RUNS=${3:-3}
FWKGEN=${FWKGEN:-$ROOT/build/fwkgen}
ROWS=100000
for tool in go wrk curl taskset mariadb; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
[ -x "$FWKGEN" ] || { echo "no fwkgen at $FWKGEN (FWKGEN=...)" >&2; exit 1; }

WORK=$(mktemp -d /tmp/fwk-app-bench.XXXXXX)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  "$ROOT/scripts/app-stand" down "$WORK/stand" || true
  [ -f "$WORK/db/mysqld.pid" ] && "$ROOT/scripts/test-mariadb" stop "$WORK/db" >/dev/null 2>&1
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "app_bench: $*" >&2; exit 1; }

if [ -z "${FWK_TEST_MYSQL_HOST:-}" ]; then
  "$ROOT/scripts/test-mariadb" start "$WORK/db" >/dev/null
  set -a; . "$WORK/db/env"; set +a
fi
export FWK_APP_GOCACHE=${FWK_APP_GOCACHE:-$(dirname "$FWKGEN")/e2e-go-build}
"$ROOT/scripts/app-stand" up "$WORK/stand" "$FWKGEN" "$ROOT/examples/shop/model" >/dev/null
. "$WORK/stand/env"
"$ROOT/scripts/app-stand" down "$WORK/stand"  # the servers are started below, pinned
# The token service again, alone.
"$WORK/stand/tokend" -addr-file "$WORK/tokend.addr" admin=7:-1 >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -s "$WORK/tokend.addr" ] && break; sleep 0.1; done
TOKEN=http://$(cat "$WORK/tokend.addr")/verify
sed -i "s|http://127.0.0.1:[0-9]*/verify|$TOKEN|" "$APP_DIR/config.json"

sql() {
  mariadb --no-defaults -h "$FWK_TEST_MYSQL_HOST" -P "$FWK_TEST_MYSQL_PORT" -u "$APP_DB_USER" \
    -p"$APP_DB_PASSWORD" -N -B "$APP_DB" -e "$1"
}
sql "INSERT INTO categories (id, name, status) VALUES (1, 'bench', 1);
     INSERT INTO products (id, category_id, sku_code, title, price, status, created_at)
     SELECT seq, 1, CONCAT('sku-', seq), CONCAT('Product ', seq), seq / 100, seq % 3,
            TIMESTAMP('2024-01-01') + INTERVAL seq SECOND FROM seq_1_to_$ROWS"
[ "$(sql 'SELECT COUNT(*) FROM products')" = "$ROWS" ] || fail "the products table was not filled"

export HOME=$WORK/home GOPATH=$WORK/home/go GOCACHE=$FWK_APP_GOCACHE GOPROXY=off GOWORK=off GOFLAGS=-mod=mod
(cd "$ROOT/bench/app/handwritten" && go build -o "$WORK/handwritten" .)
DSN="$APP_DB_USER:$APP_DB_PASSWORD@tcp($FWK_TEST_MYSQL_HOST:$FWK_TEST_MYSQL_PORT)/$APP_DB?charset=utf8mb4&parseTime=true"

# With two or more cores the server gets one and wrk the other; the Go
# runtime is told so. MariaDB and the token service take what is left.
SERVER_CPU="" CLIENT_CPU="" PROCS=$(nproc)
if [ "$PROCS" -ge 2 ]; then SERVER_CPU="taskset -c 0" CLIENT_CPU="taskset -c 1" PROCS=1; fi

start() {  # start NAME PORT: the server's pid in SERVER_PID
  case $1 in
  generated)
    sed -i "s|\"addr\": \"127.0.0.1:[0-9]*\"|\"addr\": \"127.0.0.1:$2\"|" "$APP_DIR/config.json"
    (cd "$APP_DIR" && GOMAXPROCS=$PROCS exec $SERVER_CPU "$APP_BIN" serve >>"$WORK/generated.log" 2>&1) &
    ;;
  handwritten)
    GOMAXPROCS=$PROCS $SERVER_CPU "$WORK/handwritten" "127.0.0.1:$2" "$DSN" "$TOKEN" >>"$WORK/handwritten.log" 2>&1 &
    ;;
  esac
  SERVER_PID=$!
  PIDS+=("$SERVER_PID")
  for _ in $(seq 100); do curl -s -o /dev/null "http://127.0.0.1:$2/" && return 0; sleep 0.1; done
  fail "$1 did not start"
}
stop() { kill "$1"; wait "$1" 2>/dev/null || true; }
ask() { curl -sS -H "Authorization: Bearer admin" "$1"; }

LIST=/product/
DETAIL=/product/54321
# The answers, checked before anything is timed: the first 20 rows of
# status 0 or more, the detail of one row, and the same bytes from both.
start generated 18091; GEN=$SERVER_PID
start handwritten 18092; HAND=$SERVER_PID
for path in $LIST $DETAIL; do
  ask "http://127.0.0.1:18091$path" >"$WORK/generated.body"
  ask "http://127.0.0.1:18092$path" >"$WORK/handwritten.body"
  cmp -s "$WORK/generated.body" "$WORK/handwritten.body" ||
    fail "$path: the answers differ: $(head -c 300 "$WORK/generated.body") / $(head -c 300 "$WORK/handwritten.body")"
done
ask "http://127.0.0.1:18091$LIST" >"$WORK/list.body"
[ "$(grep -o '"id":' "$WORK/list.body" | wc -l)" = 20 ] || fail "the list holds not 20 rows: $(head -c 300 "$WORK/list.body")"
grep -q '^\[{"id":1,"categoryID":1,"sku":"sku-1","title":"Product 1","price":0.01,' "$WORK/list.body" ||
  fail "the list does not start with product 1: $(head -c 300 "$WORK/list.body")"
ask "http://127.0.0.1:18091$DETAIL" >"$WORK/detail.body"
grep -q '^{"id":54321,"categoryID":1,"sku":"sku-54321","title":"Product 54321","price":543.21,"notes":null,"status":0,' \
  "$WORK/detail.body" || fail "wrong detail: $(cat "$WORK/detail.body")"
stop "$GEN"; stop "$HAND"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

run() {  # run NAME ENDPOINT PORT
  local name=$1 endpoint=$2 port=$3
  start "$name" "$port"
  local pid=$SERVER_PID url="http://127.0.0.1:$port${!endpoint}"
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d2s -H "Authorization: Bearer admin" "$url" >/dev/null  # warm-up
  local before after
  before=$(cpu_ticks "$pid")
  $CLIENT_CPU wrk -t1 -c"$CONNECTIONS" -d"${DURATION}s" -H "Authorization: Bearer admin" \
    -s "$ROOT/bench/web/latency.lua" "$url" >"$WORK/out.txt"
  after=$(cpu_ticks "$pid")
  local rps p50 p90 p99 errors cpu non2xx
  read -r rps p50 p90 p99 errors < <(awk '$1 == "figures" {print $2, $3, $4, $5, $6}' "$WORK/out.txt")
  non2xx=$(awk '/Non-2xx/ {print $NF}' "$WORK/out.txt")
  [ -z "$non2xx" ] && [ "$errors" = 0 ] || fail "$name $endpoint: ${non2xx:-0} answers not 2xx, $errors errors"
  cpu=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v r="$rps" -v d="$DURATION" \
    'BEGIN { print t / hz * 1e6 / (r * d) }')
  echo "$name $endpoint $rps $p99 $cpu" >>"$WORK/runs.txt"
  awk -v n="$name" -v e="$endpoint" -v r="$rps" -v c="$p99" -v u="$cpu" 'BEGIN {
    printf "%-12s %-7s %8.0f req/s   p99 %7.2f ms   server CPU %6.1f us/req\n", n, e, r, c / 1000, u }'
  stop "$pid"
}

median() {  # NAME ENDPOINT COLUMN
  awk -v n="$1" -v e="$2" -v c="$3" '$1 == n && $2 == e {print $c}' "$WORK/runs.txt" | sort -g |
    awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

echo "$ROWS products; wrk: 1 thread, $CONNECTIONS connections, ${DURATION}s each, $RUNS runs;" \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$RUNS"); do
  for endpoint in LIST DETAIL; do
    # Who goes first changes from run to run.
    if [ $((i % 2)) -eq 1 ]; then
      run generated $endpoint 18093; run handwritten $endpoint 18094
    else
      run handwritten $endpoint 18094; run generated $endpoint 18093
    fi
  done
done
echo
echo "medians:"
for endpoint in LIST DETAIL; do
  for name in generated handwritten; do
    awk -v n="$name" -v e="$endpoint" -v r="$(median $name $endpoint 3)" -v c="$(median $name $endpoint 4)" \
      -v u="$(median $name $endpoint 5)" 'BEGIN {
      printf "%-12s %-7s %8.0f req/s   p99 %7.2f ms   server CPU %6.1f us/req\n", n, e, r, c / 1000, u }'
  done
  awk -v g="$(median generated $endpoint 5)" -v h="$(median handwritten $endpoint 5)" -v e="$endpoint" \
    'BEGIN { printf "%-7s generated / hand-written CPU per request: %.2fx\n", e, g / h }'
done
