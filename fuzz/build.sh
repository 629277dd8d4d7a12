#!/usr/bin/env bash
# Builds every fuzz target and, given SECONDS, fuzzes each one for that long:
#  - the C++ targets declared in fuzz/CMakeLists.txt, with clang, libFuzzer
#    and the address and undefined-behaviour sanitizers, into build-fuzz/;
#  - the Fuzz functions of the Go framework's tests (framework/), with
#    `go test -fuzz`, one function at a time.
# The C++ targets start from their seeds (fuzz/corpus, fuzz/seeds) and keep
# what they find in build-fuzz/corpus/<target>; crashes go to
# build-fuzz/crashes/. Go keeps failing inputs under the package's
# testdata/fuzz/, where `go test` replays them from then on.
#
#   fuzz/build.sh                 build (and compile the Go fuzz tests) only
#   fuzz/build.sh 300             then fuzz each target for 300 s
#   fuzz/build.sh 1800 http_fuzz  one target (or Go Fuzz function) only
# Exits non-zero when a build fails or a target finds a crash.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-0}
ONLY=${2:-}
OUT=${FWK_FUZZ_DIR:-$ROOT/build-fuzz}

# "name corpus-dir..." for each fwk_fuzz_target() line.
mapfile -t DECLARED < <(sed -n 's/^fwk_fuzz_target(\([a-z_0-9]*\) .*CORPUS \(.*\))$/\1 \2/p' "$ROOT/fuzz/CMakeLists.txt")
[ ${#DECLARED[@]} -gt 0 ] || { echo "no fuzz targets found in fuzz/CMakeLists.txt" >&2; exit 1; }
TARGETS=()
for line in "${DECLARED[@]}"; do TARGETS+=("${line%% *}"); done

# -O1 as libFuzzer advises: fast enough to fuzz, quick to build with the sanitizers.
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$OUT" -G Ninja -DFWK_BUILD_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
nice cmake --build "$OUT" --target "${TARGETS[@]}"

# The Go fuzz functions: "package-dir FuzzName" per line.
mapfile -t GO_FUZZ < <(grep -rl --include='*_test.go' '^func Fuzz' "$ROOT/framework" 2>/dev/null |
  while read -r file; do
    sed -n 's/^func \(Fuzz[A-Za-z0-9_]*\)(.*/\1/p' "$file" | sed "s|^|$(dirname "$file") |"
  done | sort -u)
export GOPROXY=off GOSUMDB=off GOTOOLCHAIN=local
export GOCACHE=$OUT/go-cache/go-build GOMODCACHE=$OUT/go-cache/mod GOPATH=$OUT/go-cache/gopath
mkdir -p "$GOCACHE" "$GOMODCACHE"
for dir in $(printf '%s\n' "${GO_FUZZ[@]}" | cut -d' ' -f1 | sort -u); do
  (cd "$dir" && go test -count=1 -run '^$' .)  # compiles the fuzz tests, runs nothing
done
echo "built ${TARGETS[*]} in $OUT/fuzz; ${#GO_FUZZ[@]} Go fuzz functions"
[ "$SECONDS_EACH" -gt 0 ] || exit 0

failed=()
mkdir -p "$OUT/crashes"
for line in "${DECLARED[@]}"; do
  read -r target corpus <<<"$line"
  [ -z "$ONLY" ] || [ "$ONLY" = "$target" ] || continue
  seeds=()
  for dir in $corpus; do seeds+=("$ROOT/fuzz/$dir"); done
  mkdir -p "$OUT/corpus/$target"
  echo "== $target: ${SECONDS_EACH}s"
  "$OUT/fuzz/$target" -max_total_time="$SECONDS_EACH" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$OUT/crashes/$target-" "$OUT/corpus/$target" "${seeds[@]}" || failed+=("$target")
done
for line in "${GO_FUZZ[@]}"; do
  read -r dir name <<<"$line"
  [ -z "$ONLY" ] || [ "$ONLY" = "$name" ] || continue
  echo "== ${dir#"$ROOT"/} $name: ${SECONDS_EACH}s"
  (cd "$dir" && go test -run '^$' -fuzz "^$name\$" -fuzztime "${SECONDS_EACH}s" .) || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "crashes found by: ${failed[*]} (see $OUT/crashes and testdata/fuzz)" >&2
  exit 1
fi
