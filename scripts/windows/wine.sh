#!/usr/bin/env bash
# Runs a Windows program under Wine with the project's prefix: wine.sh PROGRAM.exe [ARGUMENTS...]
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

if command -v wine >/dev/null; then
    wine=wine
elif [ -x /usr/lib/wine/wine64 ]; then
    wine=/usr/lib/wine/wine64
else
    echo "wine.sh: Wine is not installed (apt-get install wine64)" >&2
    exit 127
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    wineserver=/usr/lib/wine/wineserver64
    command -v wineserver >/dev/null && wineserver=wineserver
    "$wineserver" -w || true
fi

exec "$wine" "$@"
