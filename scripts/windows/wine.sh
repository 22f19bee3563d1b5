#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's prefix: wine.sh [--build-dlls] PROGRAM.exe [ARGUMENTS...]
#   wine.sh --start   starts the prefix's Wine server and services, kept running until --stop
#   wine.sh --stop    ends them
#
# Wine starts its services (services.exe, winedevice.exe, ...) with the first program of a server, and they keep
# that program's standard output and error open: under CTest, whose tests write to pipes, the first test would never
# seem to end. --start starts them with none of the caller's descriptors, and the server stays until --stop.
#
# The prefix lives in the cache folder and is made on first use, without the Mono and Gecko installers (nothing
# here needs .NET or a browser engine). Wine's own messages are silenced unless WINEDEBUG is set. The program's
# exit code is passed on. Without DISPLAY, programs that open windows need QT_QPA_PLATFORM=minimal (tests) or an
# Xvfb (see smoke.sh).
set -euo pipefail
export ZELVOR_WINDOWS_CACHE=${ZELVOR_WINDOWS_CACHE:-/var/cache/zelvor-windows}
export WINEPREFIX=${WINEPREFIX:-$ZELVOR_WINDOWS_CACHE/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64

# Qt on Windows sends its messages (and Qt Test its results) to the debugger unless the program has a console
# window, which it has not under Wine: they go to stderr instead.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
# Wine keeps the caller's QT_* variables from Windows programs (they are meant for the build machine's Qt) unless
# they come as WINEQT_*: those given to this script are passed on that way, so that QT_QPA_PLATFORM=minimal (or a
# CTest ENVIRONMENT) reaches the program.
for name in $(compgen -e); do
    case $name in
    QT_*) export "WINE$name=${!name}" ;;
    esac
done

if command -v wine >/dev/null; then
    wine=wine
elif [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64
else
    echo "wine.sh: Wine is not installed (apt-get install wine64)" >&2
    exit 127
fi

wineserver=/usr/lib/wine/wineserver64
command -v wineserver >/dev/null && wineserver=wineserver

# The prefix is made once, even when tests start several programs at the same time.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        "$wine" wineboot --init </dev/null >/dev/null 2>&1 || true
        "$wineserver" -w || true
    fi
    exec 9>&-
fi

case ${1:-} in
--build-dlls)
    # Programs of a build tree load the DLLs of the Windows Qt and of MinGW's runtime from where they are, instead of
    # copies beside them (the build's test emulator, see gui.sh); a packaged program gets none of this.
    shift
    . "$(dirname "$0")/common.sh"
    for folder in "${ZELVOR_WINDOWS_DLL_FOLDERS[@]}"; do
        WINEPATH="${WINEPATH:+$WINEPATH;}Z:${folder//\//\\}"
    done
    export WINEPATH
    ;;
esac

case ${1:-} in
--start)
    setsid "$wineserver" -p </dev/null >/dev/null 2>&1 || true
    setsid "$wine" wineboot </dev/null >/dev/null 2>&1 || true
    exit 0
    ;;
--stop)
    "$wineserver" -k >/dev/null 2>&1 || true
    exit 0
    ;;
esac

exec "$wine" "$@"
