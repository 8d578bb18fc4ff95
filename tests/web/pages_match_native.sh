#!/usr/bin/env bash
# Draws every page and graph of the example models (integer and 0-1 ones among them) by every
# method with the native and the wasm build of page_calls and fails when their drawing calls, or
# their pages' words, differ.
# Usage: pages_match_native.sh NATIVE_PAGE_CALLS WASM_PAGE_CALLS_JS EXAMPLES_FOLDER
set -euo pipefail
native=$1
wasm=$2
examples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Beside the shipped examples: fractions, a free variable, a variable at most zero, and a model
# that the checker rejects (no pages).
printf 'max z = 3x1 - 2.5x2 + x3\r\nwhen\r\nx1 + 3x2 - x3 <= 7.25\r\n2x1 - x2 >= -4\r\nx1 + x2 + x3 = 5\r\nbut\r\nx2\r\nx3 <= 0\r\n' >"$work/mixed.lp"
printf 'max z = 2x1 +\r\nwhen\r\nx1 <= 4\r\n' >"$work/rejected.lp"
models=("$examples"/*.lp "$examples"/*.asg "$examples"/*.tp "$examples"/*.OP "$examples"/*.IP "$examples"/*.01 "$work/mixed.lp"
        "$work/rejected.lp")

"$native" "${models[@]}" >"$work/native.txt"
node --no-experimental-fetch "$wasm" "${models[@]}" >"$work/wasm.txt"
calls=$(grep -vc '^#\|^==' "$work/native.txt" || true)
pages=$(grep -c '^== ' "$work/native.txt" || true)
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
  diff "$work/native.txt" "$work/wasm.txt" | head -20
  echo "0 passed, 1 failed: the drawing calls differ"
  exit 1
fi
echo "${#models[@]} models, $pages pages and graphs, $calls drawing calls: the same in both builds"
