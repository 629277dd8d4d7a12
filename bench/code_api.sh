#!/usr/bin/env bash
# Times `fwkgen code api` over N entity models (relations, join models,
# named queries), in projects of 30 models each since a project's rights
# fit 30 entity models, against `gofmt -l` over every file of the six
# back-end directories it writes (Go's own tool parsing, formatting and
# comparing each file), in the same run, alternating the two. Each timed
# round runs each command REPEAT times in a row, as one project takes a few
# milliseconds. Prints the median wall and CPU milliseconds of one run of
# each and their ratio; generation is meant to take less time than gofmt's
# pass.
#
# Exits non-zero when a run fails, when the Go it wrote does not parse, or
# when a timed run writes other bytes than the first: a failing run must not
# be timed as a fast one.
#
# usage: bench/code_api.sh [FWKGEN] [N] [ROUNDS] [REPEAT]
#   FWKGEN  the binary (default build/fwkgen)
#   N       entity models (default 30: one project; more go in projects of 30)
#   ROUNDS  timed rounds after one warm-up (default 7)
#   REPEAT  runs of each command per timed round (default 20)
set -euo pipefail
. "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
fwkgen=$(realpath "${1:-$here/../build/fwkgen}")
n=${2:-30}
rounds=${3:-7}
repeat=${4:-20}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
projects=()
for ((start = 0; start < n; start += 30)); do
  project="$work/p$((start / 30))"
  python3 "$here/make_api_project.py" "$project" $((n - start < 30 ? n - start : 30))
  projects+=("$project")
done
# Generates every project, one `fwkgen code api` each, as a user would, as
# many times as its argument says.
printf '%s\n' 'set -e' 'for _ in $(seq "$1"); do' \
  "for p in ${projects[*]}; do cd \"\$p\"; \"$fwkgen\" code api >/dev/null; done" 'done' >"$work/gen.sh"

# One timed run of a command: "wall cpu" in seconds; stops the benchmark
# when the command fails.
timed() {
  if ! /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >"$work/out" 2>"$work/err"; then
    echo "failed: $*" >&2
    cat "$work/err" "$work/time" >&2
    exit 1
  fi
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}

# "wall cpu" in seconds for REPEAT runs, as milliseconds per run.
per_run() { awk -v n="$repeat" '{ printf "%.2f %.2f\n", $1 * 1000 / n, $2 * 1000 / n }'; }

# One checksum over every file the generator wrote.
written() { find $dirs -type f -print0 | sort -z | xargs -0 sha1sum | sha1sum; }


dirs=""  # what code api writes
for p in "${projects[@]}"; do
  for d in repository contract proxy validator controller route; do dirs="$dirs $p/$d"; done
done
timed bash "$work/gen.sh" 1 >/dev/null  # warm-up; the files exist from here on
if ! gofmt -l $dirs >/dev/null 2>"$work/err" || [ -s "$work/err" ]; then
  echo "the generated Go does not parse:" >&2
  head -20 "$work/err" >&2
  exit 1
fi
expected=$(written)
files=$(find $dirs -name '*.go' | wc -l)
[ "$files" -gt "$n" ] || { echo "only $files Go files written for $n models" >&2; exit 1; }
bytes=$(find $dirs -name '*.go' -exec cat {} + | wc -c)

: >"$work/gen"
: >"$work/parse"
for _ in $(seq "$rounds"); do
  sync  # the files being replaced are on disk, as when a project is regenerated
  timed bash "$work/gen.sh" "$repeat" | per_run >>"$work/gen"
  [ "$(written)" = "$expected" ] || { echo "a timed run wrote other files than the first" >&2; exit 1; }
  timed sh -c 'i=0; while [ $i -lt "$0" ]; do gofmt -l "$@" >/dev/null || exit 1; i=$((i + 1)); done' \
    "$repeat" $dirs | per_run >>"$work/parse"
done

gen_wall=$(cut -d' ' -f1 "$work/gen" | median)
gen_cpu=$(cut -d' ' -f2 "$work/gen" | median)
parse_wall=$(cut -d' ' -f1 "$work/parse" | median)
parse_cpu=$(cut -d' ' -f2 "$work/parse" | median)

echo "models: $n entities in ${#projects[@]} projects; $files files, $bytes bytes written; $rounds rounds of $repeat runs"
printf "%-22s %8s %8s\n" "" "wall ms" "cpu ms"
printf "%-22s %8s %8s\n" "fwkgen code api" "$gen_wall" "$gen_cpu"
printf "%-22s %8s %8s\n" "gofmt -l" "$parse_wall" "$parse_cpu"
awk -v a="$gen_wall" -v b="$parse_wall" -v c="$gen_cpu" -v d="$parse_cpu" \
  'BEGIN { printf "code api / gofmt -l:   %8.2f %8.2f\n", a / b, c / d }'
