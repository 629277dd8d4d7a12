#!/usr/bin/env bash
# Times the back-end generators (`fwkgen code api`),
# the request scripts (`fwkgen code bash`) and the rights file (`fwkgen
# config`) on a project of N entity models (default 500), against
# `gofmt -l` reading the Go files they wrote.
#
#   bench/handlers_routes_scripts.sh [path/to/fwkgen] [N] [runs]
#
# Every fifth model is linked to the next one through a join model with a
# column of its own; every model is a sub-resource of the one before it and
# has a numeric Status; even models have generated keys. The external User
# is linked to every tenth model. The rights file holds at most 30 models,
# so `config` runs on the first 30 only. Prints the best of `runs` runs.
#
# Measured on the shared two-core development machine (best of 3, busy):
#   code api (3003 files, 12.5 MB)  0.37 s      gofmt -l on them  3.9 s
#   code bash (500 scripts)         0.11 s      (0.53 s before templates were
#                                               parsed once per process)
#   config (30 models)              0.018 s     gofmt -l config   0.008 s
# Before the relations were indexed once per run, code api took 1.58 s
# against 1.30 s for gofmt.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
FWKGEN=${1:-$ROOT/build/fwkgen}
N=${2:-500}
RUNS=${3:-5}
FWKGEN=$(cd "$(dirname "$FWKGEN")" && pwd)/$(basename "$FWKGEN")

WORK=$(mktemp -d /tmp/fwk-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

# Writes the models of a project with `count` entities into $1/model.
make_project() {
  local dir=$1 count=$2
  mkdir -p "$dir"/{model,repository,contract,proxy,validator,controller,route}
  printf 'module example.com/bench\n\ngo 1.19\n' > "$dir/go.mod"
  awk -v count="$count" 'BEGIN {
    print "package model\n\nimport \"time\"\n"
    print "// User of the application\n// @Entity\ntype User struct {\n\t// @PrimaryKey\n\tID uint64\n}\n"
    for (i = 1; i <= count; i++) {
      m = sprintf("Item%04d", i)
      printf "// %s of the bench\n// @Entity tableName=\"item%04ds\"\n", m, i
      printf "// @Query name=Latest orderBy=\"CreatedAt desc\"\ntype %s struct {\n\t// @PrimaryKey\n", m
      if (i % 2) print "\t// @AutoIncrement"
      print "\tID uint64"
      if (i > 1) printf "\t// @Ref Item%04d.ID\n\tParentID uint64\n", i - 1
      print "\tTitle string\n\tNote *string\n\tStatus int\n\tCreatedAt *time.Time\n\tUpdatedAt *time.Time\n}\n"
      if (i % 5 == 0 && i < count) {
        printf "// %sLink joins two items\n// @Entity tableName=\"item%04d_links\"\n// @Ignore\n", m, i
        printf "type %sLink struct {\n\t// @Ref %s.ID\n\t%sID uint64\n", m, m, m
        printf "\t// @Ref Item%04d.ID\n\tItem%04dID uint64\n\tWeight int\n}\n\n", i + 1, i + 1
      }
      if (i % 10 == 0) {
        printf "// %sMember joins the user\n// @Entity tableName=\"item%04d_members\"\n// @Ignore\n", m, i
        printf "type %sMember struct {\n\t// @Ref User.ID\n\tUserID uint64\n", m
        printf "\t// @Ref %s.ID\n\t%sID uint64\n\tRole string\n}\n\n", m, m
      }
    }
  }' > "$dir/model/models.go"
}

# Best wall time in seconds of `runs` runs of a command run in $1.
best_of() {
  local dir=$1 best="" t0 t1 t
  shift
  for _ in $(seq "$RUNS"); do
    t0=$(date +%s.%N)
    (cd "$dir" && "$@" > /dev/null)
    t1=$(date +%s.%N)
    t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  printf '%.3f' "$best"
}

make_project "$WORK/api" "$N"
make_project "$WORK/cfg" 30

api=$(best_of "$WORK/api" "$FWKGEN" code api)
bash_scripts=$(best_of "$WORK/api" "$FWKGEN" code bash)
cfg=$(best_of "$WORK/cfg" "$FWKGEN" config)
DIRS="repository contract proxy validator controller route"
files=$(cd "$WORK/api" && find $DIRS -name '*.go' | wc -l)
bytes=$(cd "$WORK/api" && find $DIRS -name '*.go' -exec cat {} + | wc -c)
gofmt_api=$(best_of "$WORK/api" gofmt -l $DIRS)
gofmt_cfg=$(best_of "$WORK/cfg" gofmt -l config)
scripts=$(cd "$WORK/api" && ls stub/bash/*.bash | wc -l)

echo "models: $N entities (plus join models), best of $RUNS runs"
echo "code api (all six generators):           ${api}s for $files files, $bytes bytes"
echo "gofmt -l on that output:                 ${gofmt_api}s"
echo "code bash:                               ${bash_scripts}s for $scripts scripts"
echo "config (30 models):                      ${cfg}s; gofmt -l config: ${gofmt_cfg}s"
