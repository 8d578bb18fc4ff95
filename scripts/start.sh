#!/usr/bin/env bash
# Builds Orvessa and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs" --target orvessa

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it inside a virtual display instead:  xvfb-run -a bash scripts/start.sh" >&2
  echo "(Debian packages: xvfb xauth)" >&2
  exit 1
fi
exec build/src/app/orvessa
