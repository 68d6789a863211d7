#!/usr/bin/env bash
# A clerk's journey through the Windows client under Wine, against the Linux stand-in on loopback. The desk
# starts with the program folder less the client, its libraries and its packages, which the stand-in offers;
# Dorvel.exe fetches them and starts fendrel.exe, into which Qt loads the scripted user (tests/journey). It
# logs in, lists a major's students, exports them to a workbook and prints a hand-over list to PDF, then
# leaves. Here the screen is pictured while the list shows (student-list.png), and the files are read back:
# the workbook with openpyxl, the PDF with pdftotext.
# Usage: journey.sh CACHE PREFIX FOLDER BUILD_DIR STANDIN WORK_DIR; fails on any error, and prints what it checked.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1 prefix=$2 folder=$3 build=$4 standin=$5
mkdir -p "$6"
work=$(realpath "$6")
desk=$work/desk published=$work/published out=$work/out

checked() { echo "journey: ok: $*"; }
fail() {
    echo "journey: FAILED: $*" >&2
    exit 1
}
windows_path() { local path=Z:${1//\//\\}; echo "$path"; }

rm -rf "$work"
mkdir -p "$desk/generic" "$published" "$out"
cp -r "$folder/." "$desk"
for file in "$desk"/fendrel.exe "$desk"/*.bpl "$desk"/*.dll; do
    name=${file##*/}
    [[ $name != *.dll || -f $build/bin/$name ]] || continue # Qt's and the others' stay.
    mv "$file" "$published"
done
# The scripted user, and the one library of Qt's that it needs beside the folder's.
cp "$build/journey/generic/journey.dll" "$desk/generic"
cp "$prefix/bin/Qt6Test.dll" "$desk"

if [[ -z ${DISPLAY:-} ]]; then
    Xvfb -displayfd 1 -screen 0 1280x900x24 -nolisten tcp >"$work/display" 2>/dev/null &
    xvfb=$!
    until [[ -s $work/display ]]; do sleep 0.1; done
    export DISPLAY=:$(<"$work/display")
fi
"$standin" --port 0 --updates "$published" >"$work/standin.log" 2>&1 &
server=$!
trap 'kill $server ${xvfb:-} 2>/dev/null || true' EXIT
root=
until [[ -n $root ]]; do
    kill -0 "$server" 2>/dev/null || fail "the stand-in did not start: $(cat "$work/standin.log")"
    sleep 0.1
    root=$(sed -n 's/^Listening on //p' "$work/standin.log")
done
printf 'url=%s/universityS/ 演示服务器（院校）\r\n' "$root" | iconv -f UTF-8 -t GBK >"$desk/Dorvel.cfg"
sed -i "s/^\[updater\]\r\$/&\ndownloadPort=${root##*:}\r/" "$desk/Fendrel.ini"
checked "the stand-in listens on $root and offers $(ls "$published" | wc -l) files"

# The screen once the client has listed the students, while it waits for the picture.
(
    until [[ -f $out/shown.tsv ]]; do sleep 0.2; done
    sleep 1
    import -window root "$out/picture.png" && mv "$out/picture.png" "$out/student-list.png"
) &
picture=$!
trap 'kill $server $picture ${xvfb:-} 2>/dev/null || true' EXIT

# The updater starts the client and ends; the client ends when the journey is over. They run in a Wine
# desktop of their own, which frames their windows with title bars as Windows does.
# Wine passes no QT_ variable on to Windows programs: the plug-in's is set there.
FENDREL_JOURNEY=$(windows_path "$out") timeout 120 "$here/wine.sh" "$cache" explorer /desktop=Fendrel,1280x900 \
    cmd /c "set QT_QPA_GENERIC_PLUGINS=journey&& $(windows_path "$desk/Dorvel.exe")" || fail "Dorvel.exe failed"
WINEPREFIX=$cache/wine timeout 300 wineserver -w || fail "the client did not end"

log=$out/journey.log
[[ -f $log ]] || fail "the client wrote no journey.log: the plug-in did not load"
sed 's/^/journey: client: /' "$log"
! grep -q '^FAILED' "$log" || fail "the client's journey went wrong"
grep -qx 'ok: the client ends' "$log" || fail "the client did not reach its end"

for file in "$published"/*; do
    cmp -s "$file" "$desk/${file##*/}" || fail "Dorvel.exe did not fetch ${file##*/}"
done
checked "Dorvel.exe fetched the $(ls "$published" | wc -l) files of the client from the stand-in"

# The workbook holds the rows that the list showed, the identity numbers as text of 18 characters.
/usr/bin/python3 - "$out/学生名单.xlsx" "$out/shown.tsv" <<'PYTHON' || fail "the workbook differs from the list"
import sys, openpyxl
rows = list(openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0].iter_rows(values_only=True))
shown = [line.split("\t") for line in open(sys.argv[2], encoding="utf-8").read().split("\n")]
name, number = rows[0].index("xm"), rows[0].index("sfz_h")
written = [[row[name], row[number]] for row in rows[1:]]
if written != shown:
    sys.exit(next(f"row {i + 1}: {w} where the list showed {s}" for i, (w, s) in
                  enumerate(zip(written + [None] * len(shown), shown + [None] * len(written))) if w != s))
if not all(isinstance(n, str) and len(n) == 18 for _, n in written):
    sys.exit("an identity number is not text of 18 characters")
print(f"journey: ok: the workbook holds the {len(written)} students that the list showed, names and"
      f" identity numbers alike (first: {written[0][0]} {written[0][1]})")
PYTHON

text=$(pdftotext -enc UTF-8 "$out/交寄单.pdf" -) || fail "pdftotext cannot read the hand-over list"
grep -q '机要文件交寄单' <<<"$text" || fail "the PDF has no title 机要文件交寄单"
while read -r name; do
    grep -qx "$name" <<<"$text" || fail "the PDF lacks $name"
done <"$out/printed.txt"
checked "the PDF is the hand-over list 机要文件交寄单 of $(tr '\n' ' ' <"$out/printed.txt")"
