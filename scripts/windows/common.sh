# Shared by the Windows build scripts (sourced, not run): where things go and small helpers.
#
# The cache folder holds everything built for Windows that does not belong to the repository: Debian's sources,
# Qt for Windows, the third-party libraries and the Wine prefix. Set ZELVOR_WINDOWS_CACHE to put it elsewhere.

ZELVOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ZELVOR_WINDOWS_SCRIPTS="$ZELVOR_ROOT/scripts/windows"
export ZELVOR_WINDOWS_CACHE=${ZELVOR_WINDOWS_CACHE:-/var/cache/zelvor-windows}
ZELVOR_TOOLCHAIN="$ZELVOR_WINDOWS_SCRIPTS/mingw-w64-x86_64.cmake"
ZELVOR_MINGW_TRIPLE=x86_64-w64-mingw32

# The Qt for Windows and the third-party libraries, each under its own prefix of the cache.
ZELVOR_WINDOWS_SOURCES="$ZELVOR_WINDOWS_CACHE/sources"
ZELVOR_WINDOWS_BUILDS="$ZELVOR_WINDOWS_CACHE/builds"
ZELVOR_WINDOWS_QT="$ZELVOR_WINDOWS_CACHE/qt6"
ZELVOR_WINDOWS_DEPS="$ZELVOR_WINDOWS_CACHE/deps"
ZELVOR_WINDOWS_STAMPS="$ZELVOR_WINDOWS_CACHE/stamps"
# Where the DLLs that Windows lacks come from: the Windows Qt, the third-party libraries and MinGW's runtime
# (libstdc++-6, libgcc_s_seh-1, libwinpthread-1). deploy.sh copies them beside a package's programs; the build's
# own programs load them from here (wine.sh --build-dlls).
ZELVOR_WINDOWS_DLL_FOLDERS=("$ZELVOR_WINDOWS_QT/bin" "$ZELVOR_WINDOWS_DEPS/bin"
                            "/usr/lib/gcc/$ZELVOR_MINGW_TRIPLE/12-posix" "/usr/$ZELVOR_MINGW_TRIPLE/lib")

# Long builds give way to the other developers on the shared cores.
ZELVOR_NICE=(nice -n 19)
ZELVOR_JOBS=${ZELVOR_JOBS:-$(nproc)}

log() { printf '\n== %s [%s]\n' "$*" "$(date +%H:%M:%S)"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# stamp_done NAME KEY: true when step NAME already finished with the same KEY (versions and options); a changed
# KEY makes the step run again.
stamp_done() { [ -f "$ZELVOR_WINDOWS_STAMPS/$1" ] && [ "$(cat "$ZELVOR_WINDOWS_STAMPS/$1")" = "$2" ]; }
stamp_write() { mkdir -p "$ZELVOR_WINDOWS_STAMPS" && printf '%s' "$2" >"$ZELVOR_WINDOWS_STAMPS/$1"; }

# The version of the installed Debian package PACKAGE's source (e.g. 6.4.2+dfsg-10), so that the sources built
# for Windows are those of the host tools.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# fetch_source PACKAGE [VERSION]: Debian's source of PACKAGE=VERSION (by default the newest apt knows of)
# unpacked, with Debian's patches, under the cache, unless it is there already; prints its folder.
fetch_source() {
    local package=$1 version=${2:-}
    [ -n "$version" ] || version=$(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1)
    [ -n "$version" ] || die "no source of $package known to apt (is there a deb-src entry?)"
    local upstream=${version%-*}
    local folder="$ZELVOR_WINDOWS_SOURCES/$package-${upstream#*:}"
    if ! stamp_done "source-$package" "$version" || [ ! -d "$folder" ]; then
        log "Fetching the source of $package $version" >&2
        mkdir -p "$ZELVOR_WINDOWS_SOURCES"
        rm -rf "$folder"
        (cd "$ZELVOR_WINDOWS_SOURCES" && apt-get source -q --only-source "$package=$version" >&2) ||
            die "apt-get source $package=$version failed (apt-get's messages above say why: a 404 means the mirror" \
                "does not serve that source)"
        [ -d "$folder" ] || die "apt-get source $package=$version did not make $folder"
        stamp_write "source-$package" "$version"
    fi
    printf '%s\n' "$folder"
}

# cmake_windows SOURCE BUILD ARGS...: configures SOURCE for Windows in BUILD with the toolchain and the cache's
# prefixes.
cmake_windows() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ZELVOR_TOOLCHAIN" \
        -DCMAKE_PREFIX_PATH="$ZELVOR_WINDOWS_QT;$ZELVOR_WINDOWS_DEPS" "$@"
}

# timed LABEL COMMAND...: runs COMMAND and logs its wall-clock time and the processor time of it and its
# children (user + system), which does not depend on what else the machine is doing: on an idle machine of N
# cores a build of P processor seconds takes about P/N seconds. The line goes to the script's own standard output
# (descriptor 3), even when COMMAND's output is sent to a file.
exec 3>&1
timed() {
    local label=$1 before after status=0
    shift
    before=$(awk '{print $16 + $17}' /proc/$$/stat)
    local started=$SECONDS
    "$@" || status=$?
    after=$(awk '{print $16 + $17}' /proc/$$/stat)
    log "$label: $((SECONDS - started)) s wall, $(((after - before) / $(getconf CLK_TCK))) s of processor time" >&3
    return $status
}
