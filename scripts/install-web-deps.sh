#!/usr/bin/env bash
# Installs what building and testing the web edition needs beyond scripts/install-deps.sh:
# Debian's emscripten, Chromium for the end-to-end test, the tools that unpack Debian's GMP source,
# node and npm, and the pinned npm packages of the end-to-end test (no browser download: the test
# drives /usr/bin/chromium). Does nothing that is already in place.
#   bash scripts/install-web-deps.sh [--serve]
# With --serve, only what building and serving the page needs: no Qt, no TeX, no Chromium, no npm.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the wasm build reads: the compiler, the header-only libraries, GMP's version and source
# tools, the page's font and the Python tools that cut it (WOFF2 needs brotli), the imaging library
# that scales the icon, and the Markdown library that writes the manual's pages.
serving=(build-essential cmake emscripten nlohmann-json3-dev libcli11-dev libgmp-dev dpkg-dev
         fonts-wqy-microhei python3 python3-fonttools python3-brotli python3-pil node-markdown-it)
# The image's node may come from elsewhere than Debian; any node of version 20 or later serves.
command -v node >/dev/null || serving+=(nodejs)

if [ "${1:-}" = --serve ]; then
  bash scripts/install-deps.sh --only "${serving[@]}"
  exit 0
fi

packages=("${serving[@]}" chromium)
command -v npm >/dev/null || packages+=(npm)
bash scripts/install-deps.sh "${packages[@]}"

node_major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$node_major" -lt 20 ]; then
  echo "install-web-deps.sh: node $(node --version) is too old; the end-to-end test needs 20 or later" >&2
  exit 1
fi

e2e=tests/web/e2e
if [ ! -f "$e2e/node_modules/playwright-core/package.json" ] ||
   [ "$e2e/package-lock.json" -nt "$e2e/node_modules/.package-lock.json" ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$e2e" --no-audit --no-fund
fi
