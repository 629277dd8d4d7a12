#!/usr/bin/env bash
# Pool template benchmark: our engine against Go's text/template, same
# template (pool.tmpl), equivalent data (1,000 models of 8 attributes).
# Builds build-bench/ with FWK_BUILD_BENCH=ON and the Go program with
# Debian's go toolchain, checks both render the same bytes, then times both.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${FWK_BENCH_BUILD:-$ROOT/build-bench}
TMP=$(mktemp -d /tmp/fwk-tmpl-bench.XXXXXX)
trap 'rm -rf "$TMP"' EXIT

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFWK_BUILD_BENCH=ON >/dev/null
ninja -C "$BUILD" -j2 tmpl_bench >/dev/null

export GOCACHE="$TMP/gocache" GOPATH="$TMP/gopath" GOFLAGS= GO111MODULE=off
go build -o "$TMP/pool_bench" "$ROOT/bench/tmpl/pool_bench.go"

"$BUILD/bench/tmpl/tmpl_bench" --dump "$TMP/ours.go"
"$TMP/pool_bench" "$ROOT/bench/tmpl/pool.tmpl" --dump "$TMP/theirs.go"
cmp "$TMP/ours.go" "$TMP/theirs.go"
echo "outputs identical ($(wc -c <"$TMP/ours.go") bytes)"

"$TMP/pool_bench" "$ROOT/bench/tmpl/pool.tmpl"
"$BUILD/bench/tmpl/tmpl_bench" --benchmark_min_time=2
