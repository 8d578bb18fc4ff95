#!/usr/bin/env bash
# Builds the web edition and serves it on this machine:
#   bash scripts/start-web.sh [PORT]      (default 8080; 0 takes a free one)
# then open the address it prints in a browser. Ctrl+C stops the server. Installs only what
# building and serving need.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}

bash scripts/install-web-deps.sh --serve
bash scripts/build-web.sh build-web
# The address is printed once the port is bound.
exec /usr/bin/python3 scripts/serve-web.py build-web/web/site "$port"
