#!/usr/bin/env bash
# Configures and builds both programs and the tests into build/.
# QX_BUILD_JOBS sets the parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "${QX_BUILD_JOBS:-$(nproc)}"
