#!/usr/bin/env bash
# Builds everything and runs every test under Wine inside a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# The icon and bitmap readers, built natively under the sanitizers, against bad and mutated files.
bash tests/native/run.sh
repo=$(pwd)
. scripts/wine-env.sh
prepare_prefix "$repo/build/wine-test"
QX_FORCE_XVFB=1 start_display
trap 'wineserver -k 2>/dev/null; stop_display' EXIT
start_wineserver
# The first window of the prefix starts Wine's desktop process; start it here, so that
# it does not hold the output pipe of whichever test ctest starts first.
wine build/tests/kit_tests.exe --gtest_filter=Form.LoadsOnceAndUnloadsWithItsMode </dev/null >/dev/null 2>&1 || true
cd build
# Tests that inject keys or clicks share the one foreground window of the display with
# every test running beside them; a test that lost it gets one more run.
ctest -j "$(nproc)" --output-on-failure --repeat until-pass:2 "$@"
