#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) into build-fuzz/, outside the normal build and CI.
#
#   fuzz/build.sh
#   build-fuzz/goast_fuzz -max_total_time=300 build-fuzz/corpus-goast fuzz/seeds/goast
#   build-fuzz/comment_fuzz -max_total_time=300 build-fuzz/corpus-comment fuzz/seeds/comment
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/build-fuzz"
mkdir -p "$OUT" "$OUT/corpus-goast" "$OUT/corpus-comment"
FLAGS=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$ROOT/src")
LIB_SOURCES=(
  "$ROOT"/src/base/error.cc "$ROOT"/src/base/quote.cc "$ROOT"/src/base/log.cc
  "$ROOT"/src/goast/*.cc
  "$ROOT"/src/model/annotation.cc "$ROOT"/src/model/records.cc "$ROOT"/src/model/views.cc
  "$ROOT"/src/utils/names.cc "$ROOT"/src/utils/expression.cc
  "$ROOT"/src/stub/parse_models.cc "$ROOT"/src/stub/relations.cc "$ROOT"/src/stub/where.cc
)
for target in goast_fuzz comment_fuzz; do
  clang++ "${FLAGS[@]}" "$ROOT/fuzz/$target.cc" "${LIB_SOURCES[@]}" -lfmt -o "$OUT/$target"
done
echo "built $OUT/goast_fuzz $OUT/comment_fuzz"
