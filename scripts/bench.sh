#!/usr/bin/env bash
# Builds everything and runs one benchmark under Wine inside a virtual display, e.g.
#   bash scripts/bench.sh einstellungen_bench
#   bash scripts/bench.sh kopieren_bench 1000
# The benchmarks print their figures and ratios; they are not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/bench.sh NAME [ARGS...]; NAME one of:" >&2
  ls build/tests/*_bench.exe 2>/dev/null | xargs -n1 basename | sed 's/\.exe$//' >&2
  exit 2
fi
name=$1
shift
bash scripts/build.sh
repo=$(pwd)
. scripts/wine-env.sh
# The prefix is kept between runs: the folders of 100,000 files some benchmarks read take
# long to make.
start_test_wine "$repo/build/wine-bench" keep
# Benchmarks that start the built programs find them here.
export QX_BUILD_DIR="$repo/build"
wine "build/tests/$name.exe" "$@"
