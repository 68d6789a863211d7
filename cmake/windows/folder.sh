#!/usr/bin/env bash
# Lays out the Windows program folder from a cross build, strips it, checks that every program and library
# finds each library it imports there or in Windows itself, and packs it.
# Usage: folder.sh BUILD_DIR PREFIX FOLDER ZIP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 prefix=$2 folder=$3 zip=$4
target=x86_64-w64-mingw32
mingw=(/usr/lib/gcc/$target/*-posix /usr/$target/lib)

# What the folder holds beside the build's own programs, libraries and packages: the one list of it.
qt_libraries=(Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Network)
qt_plugins=(platforms/qwindows styles/qwindowsvistastyle imageformats/qgif imageformats/qico imageformats/qjpeg
    tls/qschannelbackend)
libraries=(icuuc72 icuin72 icudt72 libexpat-1 libcurl libzip libxlsxwriter libzint)
runtime=(libstdc++-6 libgcc_s_seh-1 libwinpthread-1 zlib1)
translations=(qtbase_zh_CN)
# Windows' own libraries, which every installation has.
windows_own=(advapi32 bcrypt comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32 kernel32 msvcrt
    mpr netapi32 ntdll odbc32 ole32 oleaut32 setupapi shell32 shlwapi user32 userenv uxtheme version winmm
    winspool.drv ws2_32 wtsapi32 iphlpapi secur32 normaliz wldap32 dnsapi authz ncrypt winhttp shcore)

find_one() { # NAME DIR...: the first DIR/NAME
    local dir
    for dir in "${@:2}"; do
        [[ ! -f $dir/$1 ]] || { echo "$dir/$1"; return; }
    done
    echo "$1 is not in ${*:2}" >&2
    exit 1
}

rm -rf "$folder"
mkdir -p "$folder/translations"
# The build's own, less the stand-in server and the packages that only the tests load.
cp "$build/bin/fendrel.exe" "$build/bin/Dorvel.exe" "$build/bin/"*.dll "$folder"
for package in "$build/bin/"*.bpl; do
    name=$(basename "$package" .bpl)
    grep -rqs "fendrel_package($name\b" "$here/../../tests" || cp "$package" "$folder"
done
for name in "${qt_libraries[@]}" "${libraries[@]}"; do cp "$(find_one "$name.dll" "$prefix/bin" "$prefix/lib")" "$folder"; done
for name in "${qt_plugins[@]}"; do
    mkdir -p "$folder/${name%/*}"
    cp "$(find_one "$name.dll" "$prefix/plugins")" "$folder/${name%/*}"
done
for name in "${runtime[@]}"; do cp "$(find_one "$name.dll" "${mingw[@]}")" "$folder"; done
for name in "${translations[@]}"; do cp "$(find_one "$name.qm" "$prefix/translations")" "$folder/translations"; done
# Qt finds its plug-ins and translations in the folder, and not where it was built.
printf '[Paths]\r\nPrefix=.\r\nPlugins=.\r\nTranslations=translations\r\n' >"$folder/qt.conf"
sed 's/$/\r/' "$here/Fendrel.ini" >"$folder/Fendrel.ini"
# What the settings and Dorvel.cfg mean, from the README, which the folder does not hold.
python3 "$here/settings_text.py" "$here/../../README.md" "$folder/settings.txt"

mapfile -t binaries < <(find "$folder" \( -name '*.exe' -o -name '*.dll' -o -name '*.bpl' \) | sort)
$target-strip --strip-unneeded "${binaries[@]}"

declare -A present
for name in "${windows_own[@]}"; do present[${name%.dll}.dll]=1 present[$name]=1; done
for file in "$folder"/*.dll; do present[$(basename "${file,,}")]=1; done
missing=0
for file in "${binaries[@]}"; do
    while read -r name; do
        lower=${name,,}
        [[ -n ${present[$lower]:-} || $lower == api-ms-win-* ]] && continue
        echo "${file#"$folder"/} imports $name, which the folder lacks" >&2
        missing=1
    done < <($target-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
((!missing)) || exit 1
echo "${#binaries[@]} programs and libraries, each finding what it imports" >&2

rm -f "$zip"
(cd "$(dirname "$folder")" && zip -qr9 "$zip" "$(basename "$folder")")
echo "$zip: $(du -h "$zip" | cut -f1)" >&2
