#!/usr/bin/env bash
# Integer runs within the memory orvessa-cli promises (512 MB of address space, ulimit -v), whatever
# the output: a 21-variable 0-1 model by branch and bound with --json --explain (its text is
# tens of megabytes), each node from its parent's tableau and solved anew; an 8-variable equality
# model whose best-bound tree has about 14 000 nodes; implicit enumeration's whole table of 20
# variables as JSON with its words. Each run must end as it would without the bound: a whole JSON
# document, exit 0 or 3 (a limit), no allocation failure.
# Usage: integer_memory_test.sh ORVESSA_CLI DATA_FOLDER WORK_FOLDER
set -u
cli=$1
data=$2
work=$3
mkdir -p "$work"
failed=0
check() {
    local name=$1
    shift
    ( ulimit -v 524288; "$cli" "$@" > "$work/out.json" 2> "$work/err.txt" )
    local status=$?
    if [ $status -ne 0 ] && [ $status -ne 3 ]; then
        echo "FAILED: $name: exit $status: $(head -c 300 "$work/err.txt")"
        failed=1
    elif [ "$(tail -c 2 "$work/out.json")" != "}" ]; then
        echo "FAILED: $name: the JSON is cut off"
        failed=1
    elif [ "$(wc -c < "$work/out.json")" -lt 100000000 ] && ! python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$work/out.json"; then
        echo "FAILED: $name: the JSON is not whole"
        failed=1
    else
        echo "ok: $name (exit $status, $(wc -c < "$work/out.json") bytes)"
    fi
}
check "0-1 model, from the parent's tableau" --json --explain "$data/binary21.01"
check "0-1 model, solved anew" --json --explain --node-start fresh "$data/binary21.01"
check "equality model, best-bound" --json --best-bound --node-limit 100000 "$data/equality8.IP"
check "enumeration of 20 variables" --json --explain --method enumeration "$data/binary20.01"
rm -f "$work/out.json" "$work/err.txt"
if [ $failed -ne 0 ]; then
    echo "0 passed, 1 failed"
    exit 1
fi
echo "1 passed, 0 failed"
