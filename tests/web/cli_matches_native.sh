#!/usr/bin/env bash
# Runs the example models through the native orvessa-cli and through its wasm build under node, in
# every format and method, and fails on the first output or exit status that differs.
# Usage: cli_matches_native.sh NATIVE_CLI WASM_CLI_JS EXAMPLES_FOLDER
set -uo pipefail
native=$1
wasm=$2
examples=$3
node=(node --no-experimental-fetch)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A model with fractions, a free variable and a variable at most zero, beside the shipped ones.
printf 'max z = 3x1 - 2.5x2 + x3\r\nwhen\r\nx1 + 3x2 - x3 <= 7.25\r\n2x1 - x2 >= -4\r\nx1 + x2 + x3 = 5\r\nbut\r\nx2\r\nx3 <= 0\r\n' >"$work/mixed.lp"

runs=0
failed=0
compare() {
  local model=$1
  shift
  "$native" "$@" "$model" >"$work/native.out" 2>"$work/native.err"
  local native_status=$?
  "${node[@]}" "$wasm" "$@" "$model" >"$work/wasm.out" 2>"$work/wasm.err"
  local wasm_status=$?
  runs=$((runs + 1))
  if [ "$native_status" -ne "$wasm_status" ] || ! cmp -s "$work/native.out" "$work/wasm.out" ||
     ! cmp -s "$work/native.err" "$work/wasm.err"; then
    failed=$((failed + 1))
    echo "DIFFERS: $(basename "$model") $* (exit $native_status native, $wasm_status wasm)"
    diff "$work/native.out" "$work/wasm.out" | head -10
    diff "$work/native.err" "$work/wasm.err" | head -5
  fi
}

for model in "$examples"/*.lp "$work/mixed.lp"; do
  for method in hundredths bigm twophase; do
    for format in text json; do
      compare "$model" --format "$format" --method "$method"
      compare "$model" --format "$format" --method "$method" --explain
    done
    compare "$model" --format latex --method "$method"
    compare "$model" --format markdown --method "$method"
  done
done
# Assignment models, transportation tables, goal and integer models, project networks,
# dynamic-programming problems and networks have methods of their own: each format, with words.
for model in "$examples"/*.asg "$examples"/*.tp "$examples"/*.OP "$examples"/*.IP "$examples"/*.01 "$examples"/*.cpm "$examples"/*.dp "$examples"/*.nw; do
  [ -f "$model" ] || continue
  for format in text json latex markdown; do
    compare "$model" --format "$format"
  done
  compare "$model" --format text --explain
  compare "$model" --format json --explain
done
echo "$((runs - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
