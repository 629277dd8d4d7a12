#!/usr/bin/env bash
# Times `fwkgen code pool` over 1,000 generated model files against two Go
# yardsticks in the same run, alternating them: `gofmt -l` over the same
# files (Go's own parser), and pool_peer.go, which reads the files with
# go/parser and renders the same pool template with text/template. Checks
# first that fwkgen and pool_peer write the same pool, and stops when not.
# Prints the median wall and CPU seconds of each and fwkgen's ratios.
#
# usage: bench/code_pool.sh [FWKGEN] [ROUNDS] [FILES]
#   FWKGEN  the binary (default build/fwkgen)
#   ROUNDS  timed rounds after one warm-up (default 7)
#   FILES   model files (default 1000)
# The corpus writer is built in $FWK_BENCH_BUILD (default build-bench).
set -euo pipefail
. "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
fwkgen=$(realpath "${1:-$root/build/fwkgen}")
rounds=${2:-7}
files=${3:-1000}
build=${FWK_BENCH_BUILD:-$root/build-bench}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFWK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target model_corpus >/dev/null
GOCACHE="$work/gocache" GOPATH="$work/gopath" GO111MODULE=off GOFLAGS= \
  go build -o "$work/pool_peer" "$here/models/pool_peer.go"

mkdir -p "$work/p"
cd "$work/p"
printf 'module example.com/bench\n\ngo 1.19\n' >go.mod
"$build/bench/models/model_corpus" model "$files"
template="$root/templates/code/pool.tmpl"

# Warm-up, and the check: both write the same pool (fwkgen puts its
# copyright header first). The pool file stays, so every timed run reads it
# too, as on a regeneration.
"$fwkgen" code pool >/dev/null 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
"$work/pool_peer" model "$template" "$work/peer.go"
want=$(stat -c %s "$work/peer.go")
if ! tail -c "$want" model/model_pool.go | cmp -s - "$work/peer.go"; then
  echo "code_pool: fwkgen and the Go program wrote different pools" >&2
  exit 1
fi
gofmt -l model >/dev/null
count=$(find model -name '*.go' | wc -l)
bytes=$(cat model/*.go | wc -c)
lines=$(cat model/*.go | wc -l)

# One timed run of a command: "wall cpu" in seconds. The wall time is read
# in nanoseconds, as a run of fwkgen takes about a tenth of a second and
# time(1) rounds to hundredths.
timed() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S" -o "$work/time" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  awk -v ns=$((end - start)) '{ printf "%.3f %.3f\n", ns / 1e9, $1 + $2 }' "$work/time"
}

: >"$work/gen" ; : >"$work/gofmt" ; : >"$work/peer"
for _ in $(seq "$rounds"); do
  timed "$fwkgen" code pool >>"$work/gen"
  timed gofmt -l model >>"$work/gofmt"
  timed "$work/pool_peer" model "$template" "$work/peer.go" >>"$work/peer"
done

col() { cut -d' ' -f"$1" "$work/$2" | median; }
echo "models: $count files, $lines lines, $bytes bytes; $rounds rounds"
printf "%-30s %8s %8s\n" "" "wall s" "cpu s"
printf "%-30s %8s %8s\n" "fwkgen code pool" "$(col 1 gen)" "$(col 2 gen)"
printf "%-30s %8s %8s\n" "gofmt -l" "$(col 1 gofmt)" "$(col 2 gofmt)"
printf "%-30s %8s %8s\n" "go/parser + text/template" "$(col 1 peer)" "$(col 2 peer)"
awk -v a="$(col 1 gen)" -v b="$(col 1 gofmt)" -v c="$(col 1 peer)" -v d="$(col 2 gen)" -v e="$(col 2 gofmt)" \
  -v f="$(col 2 peer)" 'BEGIN {
    printf "fwkgen / gofmt -l:             %8.2f %8.2f\n", a / b, d / e
    printf "fwkgen / go program:           %8.2f %8.2f\n", a / c, d / f }'
