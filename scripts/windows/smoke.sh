#!/usr/bin/env bash
# Smoke test of Qt for Windows under Wine: builds scripts/windows/smoke against the Qt in the cache folder, puts
# the DLLs beside it (deploy.sh) in build/windows/smoke/bin, runs the Qt Test program on Qt's minimal platform and
# shows the window on an Xvfb display. Leaves two pictures in build/windows/smoke: window-grab.png (Qt's own grab of the
# window) and screen.png (the X screen with Wine's window on it, as a user would see it). Needs qt.sh first.
set -euo pipefail
. "$(dirname "$0")/common.sh"

out="$ZELVOR_ROOT/build/windows/smoke"
bin="$out/bin"
log "Building the smoke test for Windows"
mkdir -p "$out"
cmake_windows "$ZELVOR_WINDOWS_SCRIPTS/smoke" "$out/build" -DCMAKE_BUILD_TYPE=Release >"$out/configure.log" 2>&1 ||
    { tail -n 30 "$out/configure.log" >&2; die "configuring the smoke test failed"; }
cmake --build "$out/build" >"$out/build.log" 2>&1 || { tail -n 30 "$out/build.log" >&2; die "building it failed"; }
rm -rf "$bin"
mkdir -p "$bin"
cp "$out/build/smoke-window.exe" "$out/build/smoke-test.exe" "$bin/"
bash "$ZELVOR_WINDOWS_SCRIPTS/deploy.sh" --qt "$bin"
log "Beside the programs: $(cd "$bin" && find . -name '*.dll' | sort | tr '\n' ' ')"

# Qt 6.4 builds its offscreen platform for Windows only with the FreeType font engine, and then it looks for fonts
# only in Qt's own lib/fonts (or QT_QPA_FONTDIR); the minimal platform uses the system's fonts and needs no
# display, so tests run on it.
log "Qt Test under Wine (minimal platform)"
QT_QPA_PLATFORM=minimal "$ZELVOR_WINDOWS_SCRIPTS/wine.sh" "$bin/smoke-test.exe"

log "The window under Wine on Xvfb"
display=:${ZELVOR_SMOKE_DISPLAY:-91}
Xvfb "$display" -screen 0 1024x600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 2
rm -f "$out/window-grab.png" "$out/screen.png"
DISPLAY=$display "$ZELVOR_WINDOWS_SCRIPTS/wine.sh" "$bin/smoke-window.exe" --grab "$out/window-grab.png" \
    --quit-after 15000 &
window=$!
for _ in $(seq 60); do
    [ -s "$out/window-grab.png" ] && break
    sleep 1
done
[ -s "$out/window-grab.png" ] || die "the window did not appear within a minute"
sleep 1
DISPLAY=$display xwd -root -silent | convert xwd:- "$out/screen.png"
wait "$window" || die "smoke-window.exe ended with an error"
# Wine's own processes (the desktop window) end a moment after the program; the display stays until they have.
wineserver=/usr/lib/wine/wineserver64
command -v wineserver >/dev/null && wineserver=wineserver
WINEPREFIX="$ZELVOR_WINDOWS_CACHE/wine" timeout 30 "$wineserver" -w || true
log "Pictures: $out/window-grab.png $out/screen.png"
