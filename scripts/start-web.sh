#!/usr/bin/env bash
# Builds the web edition and serves it on this machine:
#   bash scripts/start-web.sh [PORT]      (default 8080)
# then open the address it prints in a browser. Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}

bash scripts/install-deps.sh
bash scripts/install-web-deps.sh
bash scripts/build-web.sh build-web

site=build-web/web/site
echo "Orvessa web edition: http://127.0.0.1:${port}/"
# Debian's own Python: it knows the wasm file type, which the browser needs to compile the module
# as it downloads.
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
