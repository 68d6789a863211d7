#!/usr/bin/env bash
# Usage: demo_exit.sh SOURCE_DIR BUILD_DIR. Starts `./dev demo` without a display, on the programs of the build,
# waits for the client that the updater starts, closes it, and checks that the demo then ends and leaves none of
# its programs running: the client, the updater and the stand-in.
set -euo pipefail
root=$1 build=$2
programs=("$build/demo/desk/fendrel" "$build/demo/desk/Dorvel" "$(realpath "$build/bin/fendrel-standin")")

running() { # PROGRAM: the processes that run the program file
    local proc
    for proc in /proc/[0-9]*; do
        [[ $(readlink "$proc/exe" 2>/dev/null) != "$1" ]] || echo "${proc#/proc/}"
    done
}

log=$(mktemp)
FENDREL_DEMO_BUILD=$build QT_QPA_PLATFORM=offscreen "$root/dev" demo >"$log" 2>&1 &
demo=$!
trap 'kill "$demo" 2>/dev/null || true; rm -f "$log"' EXIT

client=
for ((tenths = 0; tenths < 1200; ++tenths)); do
    kill -0 "$demo" 2>/dev/null || break
    client=$(running "${programs[0]}")
    [[ -z $client ]] || break
    sleep 0.1
done
if [[ -z $client ]]; then
    cat "$log"
    echo "FAIL: the demo started no client"
    exit 1
fi
[[ -n $(running "${programs[2]}") ]] || { cat "$log"; echo "FAIL: the demo's stand-in is not running"; exit 1; }

sleep 1 # The login dialog is up by then.
kill $client
for ((tenths = 0; tenths < 300; ++tenths)); do
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$demo" 2>/dev/null; then
    cat "$log"
    echo "FAIL: the demo went on after its client was closed"
    exit 1
fi
status=0
wait "$demo" || status=$?
sleep 0.5 # What the demo stopped on its way out has had its signal.

left=0
for program in "${programs[@]}"; do
    for pid in $(running "$program"); do
        echo "FAIL: $program is left running (process $pid)"
        kill "$pid" 2>/dev/null || true
        left=1
    done
done
if ((status != 0)) || grep -q 'unbound variable' "$log"; then
    cat "$log"
    echo "FAIL: the demo's script failed on its way out (status $status)"
    left=1
fi
((left == 0)) || exit 1
echo "The demo ended when its client was closed, and left nothing running."
