#!/usr/bin/env bash
# Builds the web edition (and, with --tests, the core's tests) with emscripten into a build folder:
#   bash scripts/build-web.sh [--tests] [--native-build DIR] [BUILD_DIR]   (default build-web)
# GMP for wasm is built once and cached (scripts/build-gmp-wasm.sh). With --native-build, the
# tests compare the wasm build's output with the native build in DIR.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=
native=
build=build-web
while [ $# -gt 0 ]; do
  case $1 in
    --tests) tests=ON ;;
    --native-build) native=$(cd "$2" && pwd); shift ;;
    *) build=$1 ;;
  esac
  shift
done

# Debian's emscripten runs its JavaScript optimizer with Debian's node modules (acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
gmp=$(bash scripts/build-gmp-wasm.sh | tail -n 1)
jobs=${ORVESSA_JOBS:-$(nproc 2>/dev/null || echo 2)}

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVESSA_BUILD_WEB=ON \
  -DORVESSA_GMP_WASM_PREFIX="$gmp" -DBUILD_TESTING=${tests:-OFF} ${native:+-DORVESSA_NATIVE_BUILD="$native"} >/dev/null
if [ -n "$tests" ]; then
  cmake --build "$build" -j"$jobs"
else
  cmake --build "$build" -j"$jobs" --target orvessa_site
fi
