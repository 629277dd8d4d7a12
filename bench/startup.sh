#!/usr/bin/env bash
# Times process start: `fwkgen version` against /bin/true, each run RUNS
# times in a row from the same shell loop, the two alternating over ROUNDS.
# Prints the median milliseconds of wall and CPU time per process and
# fwkgen's ratios.
#
# usage: bench/startup.sh [FWKGEN] [ROUNDS] [RUNS]
#   FWKGEN  the binary (default build/fwkgen)
#   ROUNDS  timed rounds after one warm-up (default 9)
#   RUNS    processes per timed loop (default 200)
set -euo pipefail
. "$(dirname "$0")/lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
fwkgen=$(realpath "${1:-$here/../build/fwkgen}")
rounds=${2:-9}
runs=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$fwkgen" version >/dev/null || { echo "startup: $fwkgen version failed" >&2; exit 1; }

# One timed loop of a command: "wall-ms cpu-ms" per process.
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/time" \
    sh -c 'i=0; while [ $i -lt "$0" ]; do "$@" >/dev/null; i=$((i + 1)); done' "$runs" "$@"
  awk -v n="$runs" '{ printf "%.3f %.3f\n", $1 * 1000 / n, ($2 + $3) * 1000 / n }' "$work/time"
}

timed "$fwkgen" version >/dev/null
timed /bin/true >/dev/null
: >"$work/ours" ; : >"$work/true"
for _ in $(seq "$rounds"); do
  timed "$fwkgen" version >>"$work/ours"
  timed /bin/true >>"$work/true"
done

col() { cut -d' ' -f"$1" "$work/$2" | median; }
echo "process start: $runs processes per loop; $rounds rounds"
printf "%-22s %8s %8s\n" "" "wall ms" "cpu ms"
printf "%-22s %8s %8s\n" "fwkgen version" "$(col 1 ours)" "$(col 2 ours)"
printf "%-22s %8s %8s\n" "/bin/true" "$(col 1 true)" "$(col 2 true)"
awk -v a="$(col 1 ours)" -v b="$(col 1 true)" -v c="$(col 2 ours)" -v d="$(col 2 true)" \
  'BEGIN { printf "fwkgen / true:         %8.2f %8.2f\n", a / b, (d > 0 ? c / d : 0) }'
