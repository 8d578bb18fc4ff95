#!/usr/bin/env bash
# The README's web command on a fresh clone: clones the repository into a temporary folder, runs
# `bash scripts/start-web.sh 0` there (GMP for wasm comes from the cache as on any second build),
# waits for the address it prints, and checks that the server answers at once with the page, the
# module as application/wasm and compressed copies, and that serving ran no npm.
#   start_from_clone.sh REPOSITORY
set -euo pipefail
repository=$1
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill -- "-$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

git clone -q "$repository" "$work/orvessa"
# A process group of its own, so that the server and the shell that started it end together.
setsid bash "$work/orvessa/scripts/start-web.sh" 0 >"$work/log" 2>&1 &
server=$!
address=
for _ in $(seq 1 1800); do
  address=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$work/log" | head -n 1 || true)
  [ -n "$address" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "start-web.sh stopped before serving:" >&2
    tail -n 40 "$work/log" >&2
    exit 1
  fi
  sleep 0.5
done
[ -n "$address" ] || { echo "start-web.sh printed no address in 15 minutes" >&2; tail -n 40 "$work/log" >&2; exit 1; }

/usr/bin/python3 - "$address" <<'PY'
import sys, urllib.request
address = sys.argv[1]
def get(path, gzip=False):
    request = urllib.request.Request(address + path, headers={"Accept-Encoding": "gzip"} if gzip else {})
    with urllib.request.urlopen(request, timeout=10) as response:
        return response.status, response.headers, response.read()
# Asked the moment the address is printed: the port is bound by then.
status, headers, body = get("")
assert status == 200 and b"Orvessa" in body, "the page"
status, headers, body = get("orvessa_web.wasm")
assert headers["Content-Type"] == "application/wasm", headers["Content-Type"]
assert body[:4] == b"\0asm", "a wasm module"
status, headers, packed = get("orvessa_web.wasm", gzip=True)
assert headers.get("Content-Encoding") == "gzip" and len(packed) < len(body), "a compressed copy"
for path in ("worker.js", "sw.js", "manifest.webmanifest", "fonts/page-font.woff2", "examples/index.json", "manual/index.json"):
    assert get(path)[0] == 200, path
print("served at", address)
PY
if grep -q 'npm' "$work/log"; then
  echo "serving ran npm" >&2
  exit 1
fi
echo "start-web.sh serves a fresh clone"
