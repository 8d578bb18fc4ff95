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
# A network typed as arcs, renumbered, with fractions, and a PERT date past four σ.
printf 'cpm 20\r\n1 -> 3 A 2.5\r\n3 -> 2 B 4\r\n3 -> 4 C 1.25\r\n4 -> 5 D 5\r\n2 -> 5 E 6\r\n2 -> 4 dummy\r\n' >"$work/arcs.cpm"
printf 'pert 40\r\nA 1 2 4 -\r\nB 2 3 3.5 A\r\n' >"$work/far.cpm"
models=("$examples"/*.lp "$examples"/*.asg "$examples"/*.tp "$examples"/*.OP "$examples"/*.IP "$examples"/*.01 "$examples"/*.cpm "$examples"/*.dp "$examples"/*.nw
        "$work/mixed.lp" "$work/rejected.lp" "$work/arcs.cpm" "$work/far.cpm")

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
