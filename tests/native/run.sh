#!/usr/bin/env bash
# Builds the window-free icon and bitmap code natively (outside Wine) with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs it: the bad-file table, the writers' round trips
# and a mutation run of IKON_SEKUNDEN seconds (30 by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/native
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Werror -I.)
pids=()
objekte=()
for quelle in zelqor/ikon/*.cpp tests/native/ikon_mutation.cpp; do
  objekt="$out/$(basename "$quelle" .cpp).o"
  objekte+=("$objekt")
  g++ "${flags[@]}" -c "$quelle" -o "$objekt" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
g++ "${flags[@]}" "${objekte[@]}" -o "$out/ikon_mutation"
# Any allocation above 64 MB counts as a finding: no valid or mutated seed needs one.
ASAN_OPTIONS=allocator_may_return_null=0:max_allocation_size_mb=64:detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
  "$out/ikon_mutation" "${IKON_SEKUNDEN:-30}"
