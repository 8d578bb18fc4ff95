#!/usr/bin/env bash
# Builds Orvessa and runs every test, then builds the core once more with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs its tests again, then builds the web edition with emscripten
# and runs its tests. Fails when any test or report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# ORVESSA_JOBS caps the parallel jobs (default: every core), for a machine that builds other things too.
jobs=${ORVESSA_JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DORVESSA_BUILD_GUI=ON -DORVESSA_BUILD_BENCHMARKS=ON -DORVESSA_SANITIZE=OFF
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORVESSA_SANITIZE=ON \
  -DORVESSA_BUILD_GUI=OFF -DORVESSA_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
# The web edition: the core and its tests compiled to wasm and run under node, its output compared
# with the native build's, and the page driven in headless Chromium. Every step fails the script.
web_start=$(date +%s)
bash scripts/install-web-deps.sh
bash scripts/build-web.sh --tests --native-build build build-web
ctest --test-dir build-web --output-on-failure -j"$jobs"
echo "The web edition's part took $(( $(date +%s) - web_start )) s."
echo "All tests passed."
