# Sourced by the scripts' tests: a temporary folder $work, removed at the end, with $work/bin for stand-ins
# that go first on PATH, and `fail`, which shows what the script said.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
export FAKE_LOG=$work/calls PATH=$work/bin:$PATH
: >"$FAKE_LOG"

stand_in() { # NAME BODY: a program of that name on PATH, which runs BODY in bash
    printf '#!/usr/bin/env bash\nset -euo pipefail\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}

fail() { # MESSAGE [OUTPUT]
    echo "FAIL: $1"
    [[ -z ${2:-} || ! -f $2 ]] || { echo "--- what the script said:"; cat -v "$2"; }
    echo "--- the stand-ins' calls:"
    cat "$FAKE_LOG"
    exit 1
}
