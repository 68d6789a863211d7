#!/usr/bin/env bash
# Usage: package_lock.sh SOURCE_DIR. Runs `./dev release` with every listed package missing, a package manager
# that refuses for a lock another run holds as often as a case says, and a build that does nothing: ./dev
# waits for the lock, a bounded while, and fails at once on any other refusal.
set -euo pipefail
root=$1
source "$(dirname "$0")/stand_ins.sh"

stand_in dpkg-query 'exit 1'
stand_in sudo 'exec "$@"'
stand_in sleep 'echo "sleep $*" >>"$FAKE_LOG"'
stand_in cmake 'echo "cmake $*" >>"$FAKE_LOG"'
# Each call takes the first of the refusals left, if any.
stand_in apt-get '
echo "apt-get $*" >>"$FAKE_LOG"
if [[ -s $FAKE_REFUSALS ]]; then
    head -1 "$FAKE_REFUSALS" >&2
    sed -i 1d "$FAKE_REFUSALS"
    exit 100
fi
echo "Reading package lists... Done"'

lock='E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)'
export FAKE_REFUSALS=$work/refusals

release() { # REFUSALS...: runs ./dev release; sets status
    printf '%s\n' "$@" >"$FAKE_REFUSALS"
    [[ $# -gt 0 ]] || : >"$FAKE_REFUSALS"
    : >"$FAKE_LOG"
    status=0
    "$root/dev" release >"$work/out" 2>&1 || status=$?
}
calls() { grep -c "^$1" "$FAKE_LOG" || true; }

# The lock is let go after two refusals: the lists are read, the packages installed, and the build runs.
release "$lock" "$lock"
((status == 0)) || fail "./dev failed (status $status) on a lock that was let go" "$work/out"
(($(calls 'apt-get .* update') == 3 && $(calls 'apt-get .* install -y --no-install-recommends ') == 1)) ||
    fail "./dev did not read the lists again until they were free, then install" "$work/out"
(($(calls 'sleep 5') == 2 && $(calls 'cmake --build') == 1)) || fail "./dev did not wait, then build" "$work/out"
(($(grep -c 'Waiting for another package manager run to end' "$work/out") == 1)) ||
    fail "./dev did not say once that it waits" "$work/out"
grep -q 'apt-get .*DPkg::Lock::Timeout=600 .*install' "$FAKE_LOG" ||
    fail "./dev did not ask apt-get to wait for the lock of dpkg" "$work/out"

# Another refusal fails at once, saying why, and nothing is built.
release 'E: Unable to locate package nothere'
((status != 0)) || fail "./dev went on after the package manager refused" "$work/out"
grep -q 'E: Unable to locate package nothere' "$work/out" || fail "./dev did not show the refusal" "$work/out"
(($(calls apt-get) == 1 && $(calls sleep) == 0 && $(calls cmake) == 0)) ||
    fail "./dev tried again, waited or built after a refusal that no wait mends" "$work/out"

# A lock that is never let go: ./dev gives up after ten minutes of waits, saying why.
mapfile -t forever < <(yes "$lock" | head -200)
release "${forever[@]}"
((status != 0)) || fail "./dev went on without the lock" "$work/out"
(($(calls 'sleep 5') == 120 && $(calls cmake) == 0)) || fail "./dev did not give up after 600 s of waits" "$work/out"
grep -q 'Could not get lock' "$work/out" || fail "./dev did not say why it gave up" "$work/out"
echo "./dev waited for the package manager's lock, and gave up on it or on another refusal."
