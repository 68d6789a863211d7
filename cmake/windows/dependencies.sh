#!/usr/bin/env bash
# Cross-builds, for 64-bit Windows, the libraries the client needs and Debian has no MinGW build of, from
# Debian's own sources, into a prefix of the cache keyed by their versions. A second run finds them built.
# Usage: dependencies.sh CACHE; prints the prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
jobs=${DEPENDENCY_JOBS:-8}
target=x86_64-w64-mingw32
export CC=$target-gcc-posix CXX=$target-g++-posix

# Runs in several work trees share the cache: one builds at a time, and the next finds what it built.
mkdir -p "$cache"
exec {lock}>"$cache/build.lock"
if ! flock -n "$lock"; then
    echo "Waiting for another build of the Windows libraries to end..." >&2
    flock "$lock"
fi

# The sources come from the system's own Debian archive, through a private apt configuration that leaves
# the system's untouched.
apt_dir=$cache/apt
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.d"
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root)
if [[ ! -d $apt_dir/lists/partial ]] || [[ -n $(find "$apt_dir/lists" -maxdepth 0 -mmin +1440) ]]; then
    mkdir -p "$apt_dir/sources.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ ! -f $list ]] || sed -n 's/^deb /deb-src /p' "$list"
    done >"$apt_dir/sources.d/system.list"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ ! -f $list ]] || sed 's/^Types: deb$/Types: deb-src/' "$list" >"$apt_dir/sources.d/${list##*/}"
    done
    apt-get "${apt_options[@]}" update >&2
    touch "$apt_dir/lists"
fi

# The newest version of each source that the archive serves whole; a security update whose files have gone
# falls back to the release's own.
sources=(icu qt6-base expat curl libzip libxlsxwriter googletest sqlite3 cpp-httplib)
# Libraries that nothing else here is built against: a new version is built again into the same prefix.
leaves=(zint libjpeg-turbo)
mkdir -p "$cache/sources"
declare -A version
for source in "${sources[@]}" "${leaves[@]}"; do
    for wanted in "$source" "$source/bookworm"; do
        if (cd "$cache/sources" && apt-get "${apt_options[@]}" source --download-only "$wanted" >/dev/null 2>&1); then
            version[$source]=$(cd "$apt_dir" && apt-get "${apt_options[@]}" source --print-uris "$wanted" 2>/dev/null |
                sed -nE "s/.* ${source}_(.*)\.dsc .*/\1/p")
            break
        fi
    done
    [[ -n ${version[$source]:-} ]] || { echo "The source of $source is not to be had." >&2; exit 1; }
done

# Raise the recipe when a build's options change.
recipe=2
key=$({
    echo "recipe $recipe"
    for source in "${sources[@]}"; do echo "$source ${version[$source]}"; done
    $CXX --version | head -1
    dpkg-query -W -f '${Version}\n' qt6-base-dev
} | sha256sum | cut -c1-12)
prefix=$cache/win64-$key
work=$cache/work-$key
mkdir -p "$prefix" "$work"
echo "$prefix"
# The builds' output goes to a log; the steps and their times to the terminal too.
exec 3>&2 1>>"$work/log" 2>&1

step() { # TEXT
    local line
    line="$(date +%T) $1"
    echo "$line"
    # Written on the descriptor itself: a program that opened /dev/fd/3 anew would empty a file behind it.
    echo "$line" >&3
}

unpack() { # SOURCE: the patched source tree, made once
    local tree=$work/$1-src
    if [[ ! -f $tree/.unpacked ]]; then
        rm -rf "$tree"
        dpkg-source --no-check -x "$cache/sources/${1}_${version[$1]}.dsc" "$tree" >/dev/null
        touch "$tree/.unpacked"
    fi
    echo "$tree"
}

cross_cmake() { # SOURCE_DIR BUILD_DIR ARGS...
    # Qt refuses a build directory whose path goes through a symbolic link, as a cache in a linked home would.
    mkdir -p "$2"
    set -- "$(realpath "$1")" "$(realpath "$2")" "${@:3}"
    cmake -G Ninja -S "$1" -B "$2" -DCMAKE_TOOLCHAIN_FILE="$here/mingw.cmake" -DFENDREL_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "${@:3}"
    cmake --build "$2" -j "$jobs"
    cmake --install "$2"
}

build_icu() {
    local tree
    tree=$(unpack icu)
    mkdir -p "$work/icu-host" "$work/icu-cross"
    (cd "$work/icu-host" && CC=gcc CXX=g++ "$tree/source/runConfigureICU" Linux --disable-tests \
        --disable-samples && make -j "$jobs")
    (cd "$work/icu-cross" && "$tree/source/configure" --host=$target --with-cross-build="$work/icu-host" \
        --prefix="$prefix" --disable-tests --disable-samples --disable-extras --disable-static &&
        make -j "$jobs" && make install)
}

build_qt6-base() {
    local tree
    tree=$(unpack qt6-base)
    # MinGW destroys a thread_local object after its thread's storage is gone, and a thread that had used a
    # regular expression crashed at its end. The expressions' JIT stack becomes a plain pointer, kept.
    sed -i -e 's/static thread_local std::unique_ptr<pcre2_jit_stack_16, PcreJitStackFree> jitStacks;/static thread_local pcre2_jit_stack_16 *jitStacks = nullptr;/' \
        -e 's/return jitStacks.get();/return jitStacks;/' \
        -e 's/jitStacks.reset(\(pcre2_jit_stack_create_16([^;]*)\));/jitStacks = \1;/' \
        "$tree/src/corelib/text/qregularexpression.cpp"
    # Debian's tarball lacks the tablet and SQLite sources; TLS is Windows' own.
    cross_cmake "$tree" "$work/qt-build" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF \
        -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=ON \
        -DFEATURE_icu=ON -DICU_ROOT="$prefix" -DFEATURE_system_zlib=OFF -DFEATURE_sql=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF
}

build_expat() {
    local tree build=$work/expat-build
    tree=$(unpack expat)
    # Debian's patches test XML_DTD and XML_NS for 1, which CMake's generated configuration leaves empty.
    cmake -G Ninja -S "$tree/expat" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/mingw.cmake" \
        -DFENDREL_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
    sed -i -E 's/^#define (XML_DTD|XML_NS)$/#define \1 1/' "$build/expat_config.h"
    cmake --build "$build" -j "$jobs"
    cmake --install "$build"
}

build_curl() {
    local tree
    tree=$(unpack curl)
    cross_cmake "$tree" "$work/curl-build" -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DUSE_LIBIDN2=OFF \
        -DCURL_USE_LIBPSL=OFF -DCURL_USE_LIBSSH2=OFF -DCURL_DISABLE_LDAP=ON -DCURL_ZLIB=ON -DBUILD_CURL_EXE=OFF \
        -DBUILD_TESTING=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DENABLE_MANUAL=OFF
}

build_libzip() {
    local tree
    tree=$(unpack libzip)
    cross_cmake "$tree" "$work/libzip-build" -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_DOC=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
        -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=ON
}

build_libxlsxwriter() {
    local tree
    tree=$(unpack libxlsxwriter)
    cross_cmake "$tree" "$work/xlsxwriter-build" -DBUILD_SHARED_LIBS=ON -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
}

build_zint() {
    local tree
    tree=$(unpack zint)
    # The library alone, without PNG: the client draws the symbols itself.
    cross_cmake "$tree" "$work/zint-build" -DZINT_FRONTEND=OFF -DZINT_QT=OFF -DZINT_USE_PNG=OFF -DZINT_USE_QT=OFF \
        -DZINT_STATIC=OFF -DZINT_TEST=OFF
}

build_libjpeg-turbo() {
    local tree
    tree=$(unpack libjpeg-turbo)
    # The decoder alone, linked into the library that checks pictures: Qt keeps its own. Without the SIMD
    # code, which needs an assembler that the build does not have.
    cross_cmake "$tree" "$work/libjpeg-turbo-build" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
        -DWITH_SIMD=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON
}

# The tests' own: the stand-in server's and the test framework.
build_googletest() {
    local tree
    tree=$(unpack googletest)
    cross_cmake "$tree" "$work/googletest-build" -DBUILD_SHARED_LIBS=OFF -DINSTALL_GTEST=ON
}

build_sqlite3() {
    local tree
    tree=$(unpack sqlite3)
    # The amalgamation is made by host tools and is the same for every system; only it is cross-compiled.
    mkdir -p "$work/sqlite3-build"
    (cd "$work/sqlite3-build" && CC=gcc "$tree/configure" --disable-tcl --disable-readline && make -j "$jobs" sqlite3.c &&
        $CC -O2 -DSQLITE_THREADSAFE=1 -c sqlite3.c -o sqlite3.o && $target-ar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
        cp sqlite3.h "$prefix/include")
}

build_cpp-httplib() {
    local tree
    tree=$(unpack cpp-httplib)
    cp "$tree/httplib.h" "$prefix/include"
    printf '%s\n' "Name: cpp-httplib" "Description: HTTP server and client" "Version: ${version[cpp-httplib]}" \
        "Cflags: -I$prefix/include -DCPPHTTPLIB_ZLIB_SUPPORT" "Libs: -lws2_32 -lcrypt32" \
        >"$prefix/lib/pkgconfig/cpp-httplib.pc"
}

for source in icu qt6-base expat curl libzip libxlsxwriter googletest sqlite3 cpp-httplib; do
    if [[ ! -f $prefix/.built-$source ]]; then
        step "building $source ${version[$source]}"
        SECONDS=0
        "build_$source"
        touch "$prefix/.built-$source"
        step "built $source in ${SECONDS}s"
    fi
done
for source in "${leaves[@]}"; do
    if [[ $(cat "$prefix/.built-$source" 2>/dev/null) != "${version[$source]}" ]]; then
        step "building $source ${version[$source]}"
        SECONDS=0
        "build_$source"
        echo "${version[$source]}" >"$prefix/.built-$source"
        step "built $source in ${SECONDS}s"
    fi
done

# Qt's Chinese texts, which Debian ships built, go where the Windows Qt looks for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$prefix/translations"
