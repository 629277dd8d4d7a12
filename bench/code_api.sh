#!/usr/bin/env bash
# Times `fwkgen code api` on a project of N entity models (relations, join
# models, named queries) against Go's own parser reading what it wrote
# (`gofmt -l` over every file of the six back-end directories), in the same
# run, alternating the two. Prints the median wall and CPU seconds of each
# and their ratio; generation is meant to take less time than the parse.
#
# usage: bench/code_api.sh [FWKGEN] [N] [ROUNDS]
#   FWKGEN  the binary (default build/fwkgen)
#   N       entity models (default 500)
#   ROUNDS  timed rounds after one warm-up (default 7)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fwkgen=$(realpath "${1:-$here/../build/fwkgen}")
n=${2:-500}
rounds=${3:-7}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_api_project.py" "$work/bench" "$n"
cd "$work/bench"

# One timed run of a command: "wall cpu" in seconds.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

dirs="repository contract proxy validator controller route"  # what code api writes
"$fwkgen" code api >/dev/null 2>&1 || true  # warm-up; the files exist from here on
gofmt -l $dirs >/dev/null
files=$(find $dirs -name '*.go' | wc -l)
bytes=$(find $dirs -name '*.go' -exec cat {} + | wc -c)

: >"$work/gen"
: >"$work/parse"
for _ in $(seq "$rounds"); do
  sync  # the files being replaced are on disk, as when a project is regenerated
  timed "$fwkgen" code api >>"$work/gen"
  timed gofmt -l $dirs >>"$work/parse"
done

gen_wall=$(cut -d' ' -f1 "$work/gen" | median)
gen_cpu=$(cut -d' ' -f2 "$work/gen" | median)
parse_wall=$(cut -d' ' -f1 "$work/parse" | median)
parse_cpu=$(cut -d' ' -f2 "$work/parse" | median)

echo "models: $n entities; $files files, $bytes bytes written; $rounds rounds"
printf "%-22s %8s %8s\n" "" "wall s" "cpu s"
printf "%-22s %8s %8s\n" "fwkgen code api" "$gen_wall" "$gen_cpu"
printf "%-22s %8s %8s\n" "gofmt -l (parse)" "$parse_wall" "$parse_cpu"
awk -v a="$gen_wall" -v b="$parse_wall" -v c="$gen_cpu" -v d="$parse_cpu" \
  'BEGIN { printf "generation / parse:    %8.2f %8.2f\n", a / b, c / d }'
