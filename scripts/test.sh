#!/usr/bin/env bash
# Builds everything and runs every test under Wine inside a virtual display.
# Arguments go to ctest (e.g. -R Form1Test). Environment:
#   QX_JOBS   tests run side by side (default 4). Every Wine process talks to the one
#             wineserver, so more jobs than that make the run slower here, not faster.
#   QX_RERUN  1 (default): a failed test gets one more run; 0: it does not (for checks
#             under load, where a failure must show).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# The icon and bitmap readers, built natively under the sanitizers, against bad and mutated files.
bash tests/native/run.sh
repo=$(pwd)
. scripts/wine-env.sh
start_test_wine "$repo/build/wine-test"
rerun=()
if [ "${QX_RERUN:-1}" != 0 ]; then rerun=(--repeat until-pass:2); fi
cd build
ctest -j "${QX_JOBS:-4}" --output-on-failure "${rerun[@]}" "$@"
