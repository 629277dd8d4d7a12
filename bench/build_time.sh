#!/usr/bin/env bash
# Times a clean build without the compiler cache, in a new build directory:
# first fwkgen alone, then (with --tests) everything the suite needs.
# Prints the wall time and the compiler's CPU time of each step.
#
# usage: bench/build_time.sh [--tests] [BUILD-DIR]
#   BUILD-DIR  where to build (default: a temporary directory, removed after)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
tests=OFF
if [ "${1:-}" = --tests ]; then
  tests=ON
  shift
fi
dir=${1:-}
if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFWK_BUILD_TESTS=$tests >/dev/null
step() {
  local what=$1; shift
  CCACHE_DISABLE=1 /usr/bin/time -f "%e %U %S" -o "$dir/.time" ninja -C "$dir" "$@" >"$dir/.log" 2>&1 ||
    { tail -20 "$dir/.log" >&2; exit 1; }
  awk -v w="$what" '{ printf "%-26s %8.1f s wall %8.1f s cpu\n", w, $1, $2 + $3 }' "$dir/.time"
}
echo "clean build without a compiler cache, $(nproc) cores"
step "fwkgen" fwkgen
[ "$tests" = OFF ] || step "the rest, with the tests"
