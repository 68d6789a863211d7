#!/usr/bin/env bash
# Runs a Windows program under Wine, in a prefix of its own that has Chinese and Windows' usual fonts, with
# the Chinese locale. Without a display it starts Xvfb for the run; a display that does not answer fails it.
# Usage: wine.sh CACHE PROGRAM [ARGUMENTS...]
set -euo pipefail
# FENDREL_WINE_LOCALE=C.UTF-8 gives the tests the locale they have on Linux.
locale=${FENDREL_WINE_LOCALE:-zh_CN.UTF-8}
export WINEPREFIX=$1/wine WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=" \
    LC_ALL=$locale LANG=$locale
shift

locale -a | grep -qx zh_CN.utf8 || localedef -i zh_CN -f UTF-8 zh_CN.UTF-8

if [[ -z ${DISPLAY:-} ]]; then
    number=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x900x24 -nolisten tcp >"$number" 2>/dev/null &
    xvfb=$!
    trap 'wineserver -k 2>/dev/null; kill $xvfb 2>/dev/null; rm -f "$number"' EXIT
    until [[ -s $number ]]; do sleep 0.1; done
    export DISPLAY=:$(<"$number")
elif ! xdpyinfo >/dev/null 2>&1; then
    # Wine would make no window there, and a program that waits for one of its windows would wait for ever.
    echo "wine.sh: there is no display at DISPLAY=$DISPLAY" >&2
    exit 1
fi

if [[ ! -f $WINEPREFIX/.set-up ]]; then
    wineboot --init >/dev/null 2>&1
    # The names that Windows programs ask for, of the fonts below.
    replacements=$(mktemp --suffix=.reg)
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        for name in SimSun NSimSun 宋体 新宋体 "Microsoft YaHei" 微软雅黑 SimHei 黑体 "MS Shell Dlg" "MS Shell Dlg 2"; do
            printf '"%s"="WenQuanYi Micro Hei"\r\n' "$name"
        done
        for name in Arial "Segoe UI" Tahoma Verdana; do printf '"%s"="Liberation Sans"\r\n' "$name"; done
        printf '"Times New Roman"="Liberation Serif"\r\n"Courier New"="Liberation Mono"\r\n'
        # Temporary files where the Linux tools that some tests call can read them.
        printf '\r\n[HKEY_CURRENT_USER\\Environment]\r\n"TEMP"="Z:\\\\tmp"\r\n"TMP"="Z:\\\\tmp"\r\n'
        # A crash prints its backtrace instead of waiting in a dialog.
        printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
    } | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$replacements"
    wine regedit "$replacements" >/dev/null 2>&1
    rm -f "$replacements"
    wineserver -w
    touch "$WINEPREFIX/.set-up"
fi

# Debian's Wine does not load the system's fonts, nor its own: the prefix gets copies, Marlett among them,
# which draws the buttons of the title bars.
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
cp -u /usr/share/fonts/truetype/wqy/wqy-microhei.ttc /usr/share/fonts/truetype/liberation/*.ttf \
    /usr/share/wine/fonts/marlett.ttf "$fonts"

wine "$@"
