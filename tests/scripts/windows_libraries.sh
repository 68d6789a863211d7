#!/usr/bin/env bash
# Usage: windows_libraries.sh SOURCE_DIR. Runs cmake/windows/dependencies.sh on a new cache whose build lock
# another run holds, with stand-ins for apt-get, the compiler and the unpacking of sources, which ends the
# script at its first library. It must wait for that lock, hold it itself while it works, and leave a log
# of what it said that is whole when its standard error is a file.
set -euo pipefail
root=$1
source "$(dirname "$0")/stand_ins.sh"
cache=$work/cache
export FAKE_LOCK=$cache/build.lock

# Every source is to be had at version 1.0-1. Each call notes whether the build lock was free then.
stand_in apt-get '
state=held
flock -n "$FAKE_LOCK" true 2>/dev/null && state=free
echo "apt-get ($state) $*" >>"$FAKE_LOG"
case " $* " in
*" update "*) echo "Hit:1 the stand-in archive" ;;
*" --print-uris "*) name=${!#} && echo "'"'"'http://archive.invalid/${name%/*}_1.0-1.dsc'"'"' ${name%/*}_1.0-1.dsc 100 SHA256:00" ;;
esac'
stand_in x86_64-w64-mingw32-g++-posix 'echo "x86_64-w64-mingw32-g++-posix (GCC) 12-posix"'
stand_in dpkg-query 'echo 6.4.2'
stand_in dpkg-source 'echo "dpkg-source $*" >>"$FAKE_LOG"; echo "the stand-in unpacks nothing" >&2; exit 3'

mkdir -p "$cache"
exec {held}>"$FAKE_LOCK"
flock "$held"
"$root/cmake/windows/dependencies.sh" "$cache" >"$work/prefix" 2>"$work/said" {held}>&- &
script=$!
for ((tenths = 0; tenths < 100; ++tenths)); do
    ! grep -q 'Waiting for another build of the Windows libraries to end' "$work/said" || break
    sleep 0.1
done
sleep 0.5 # A script that went on would have called apt-get by now.
[[ ! -s $FAKE_LOG ]] || fail "the script went on while another run held the lock" "$work/said"
grep -q 'Waiting for another build' "$work/said" || fail "the script did not say that it waits" "$work/said"
flock -u "$held"
exec {held}>&-
status=0
wait "$script" || status=$?

grep -q '^dpkg-source ' "$FAKE_LOG" || fail "the script did not go on to its first library once the lock was free" "$work/said"
! grep -q '^apt-get (free)' "$FAKE_LOG" || fail "the script worked in the cache without holding its lock" "$work/said"
((status != 0)) || fail "the script ended well though a library could not be unpacked" "$work/said"
[[ $(<"$work/prefix") == "$cache"/win64-* ]] || fail "the script printed no prefix of the cache" "$work/said"

# What it said before and after its first step, whole: no NUL bytes where the step's line was written.
[[ $(tr -d '\0' <"$work/said" | wc -c) == $(wc -c <"$work/said") ]] || fail "the log holds NUL bytes" "$work/said"
for line in 'Waiting for another build' 'Hit:1 the stand-in archive' 'building icu 1.0-1'; do
    grep -q "$line" "$work/said" || fail "the log lacks “$line”" "$work/said"
done
grep -q 'building icu 1.0-1' "$(dirname "$(<"$work/prefix")")"/work-*/log || fail "the build's log lacks its step"
echo "The Windows libraries' build waited for the lock, held it, and its log to a file was whole."
