#!/usr/bin/env bash
# Times `fwkgen db exec` of a file of 20,000 INSERTs, run in one transaction,
# against a program doing the same through MariaDB's C connector, on a
# throwaway MariaDB server, alternating the two. After every run the table
# must hold exactly the rows the file inserts, or the script stops. Prints
# the median wall and CPU seconds and peak resident memory of each.
#
# usage: bench/db_exec.sh [FWKGEN] [ROUNDS] [ROWS]
#   FWKGEN  the binary (default: fwkgen of the bench build)
#   ROUNDS  timed rounds after one warm-up (default 7)
#   ROWS    INSERT statements in the file (default 20000)
# The peer is built in $FWK_BENCH_BUILD (default build-bench); the
# connector's development package is installed for this run when missing.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/scripts/packages.sh"
install_missing $BUILD_PACKAGES libmariadb-dev mariadb-server mariadb-client openssl time
BUILD=${FWK_BENCH_BUILD:-$ROOT/build-bench}
configure_build "$BUILD" -DFWK_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
targets=mariadb_exec_peer
[ $# -ge 1 ] || targets="$targets fwkgen"
cmake --build "$BUILD" --target $targets >/dev/null
fwkgen=$(realpath "${1:-$BUILD/fwkgen}")
rounds=${2:-7}
rows=${3:-20000}

STATE=$(mktemp -d /tmp/fwk-bench.XXXXXX)
cleanup() { "$ROOT/scripts/test-mariadb" stop "$STATE" || true; rm -rf "$STATE"; }
trap cleanup EXIT
"$ROOT/scripts/test-mariadb" start "$STATE"
set -a
. "$STATE/env"
set +a
sql() { mariadb --no-defaults -N -h127.0.0.1 -P"$FWK_TEST_MYSQL_PORT" -uroot -p"$FWK_TEST_MYSQL_PASSWORD" fwk_bench -e "$1"; }
mariadb --no-defaults -h127.0.0.1 -P"$FWK_TEST_MYSQL_PORT" -uroot -p"$FWK_TEST_MYSQL_PASSWORD" \
  -e "CREATE DATABASE IF NOT EXISTS fwk_bench"
sql "CREATE TABLE bench_exec (id INT PRIMARY KEY, name VARCHAR(40), val DOUBLE) ENGINE=InnoDB"

project=$STATE/project
mkdir -p "$project"
printf 'module example.com/bench\n\ngo 1.19\n' >"$project/go.mod"
cat >"$project/config.json" <<JSON
{"app": {"timeLocation": "UTC"}, "database": {"driver": "mysql", "database": "fwk_bench",
 "username": "$FWK_TEST_MYSQL_USER", "password": "$FWK_TEST_MYSQL_PASSWORD",
 "charset": "utf8mb4", "collation": "utf8mb4_general_ci",
 "write": {"host": "127.0.0.1", "port": $FWK_TEST_MYSQL_PORT},
 "read": [{"host": "127.0.0.1", "port": $FWK_TEST_MYSQL_PORT}]}}
JSON
awk -v n="$rows" 'BEGIN { for (i = 1; i <= n; i++) printf "INSERT INTO bench_exec (id, name, val) VALUES (%d, '\''name-%d'\'', %.2f);\n", i, i, i * 1.5 }' \
  >"$project/inserts.sql"
cd "$project"

# One timed run from an empty table: appends "wall cpu peak-KiB"; the rows
# must all be there afterwards.
timed() {
  local out=$1; shift
  sql "TRUNCATE TABLE bench_exec"
  /usr/bin/time -f "%e %U %S %M" -o "$STATE/time" "$@" >"$STATE/log" 2>&1 || { cat "$STATE/log" >&2; exit 1; }
  [ ! -s "$STATE/log" ] || cat "$STATE/log" >&2
  local count sum
  count=$(sql "SELECT COUNT(*), SUM(id) FROM bench_exec")
  if [ "$count" != "$(printf '%s\t%s' "$rows" $((rows * (rows + 1) / 2)))" ]; then
    echo "db_exec: after $*, the table holds: $count" >&2
    exit 1
  fi
  awk '{ printf "%s %.3f %s\n", $1, $2 + $3, $4 }' "$STATE/time" >>"$out"
}

peer=(env FWK_TEST_MYSQL_USER="$FWK_TEST_MYSQL_USER" "$BUILD/bench/mysql/mariadb_exec_peer" inserts.sql)
timed "$STATE/warm" "$fwkgen" db exec inserts
timed "$STATE/warm" "${peer[@]}"
: >"$STATE/ours" ; : >"$STATE/theirs"
for _ in $(seq "$rounds"); do
  timed "$STATE/ours" "$fwkgen" db exec inserts
  timed "$STATE/theirs" "${peer[@]}"
done

col() { cut -d' ' -f"$1" "$STATE/$2" | median; }
echo "db exec: $rows INSERTs in one transaction; $rounds rounds"
printf "%-22s %8s %8s %10s\n" "" "wall s" "cpu s" "peak KiB"
printf "%-22s %8s %8s %10s\n" "fwkgen db exec" "$(col 1 ours)" "$(col 2 ours)" "$(col 3 ours)"
printf "%-22s %8s %8s %10s\n" "C connector program" "$(col 1 theirs)" "$(col 2 theirs)" "$(col 3 theirs)"
awk -v a="$(col 1 ours)" -v b="$(col 1 theirs)" -v c="$(col 2 ours)" -v d="$(col 2 theirs)" \
  -v e="$(col 3 ours)" -v f="$(col 3 theirs)" \
  'BEGIN { printf "fwkgen / C connector:  %8.2f %8.2f %10.2f\n", a / b, c / d, e / f }'
