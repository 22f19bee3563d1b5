#!/usr/bin/env bash
# Tests the Windows release under Wine: test-gui.sh LINUX-BUILD [--no-suites]
#
#  1. every CTest case of the build of gui.sh (the windows' suites on Windows' own Qt platform, on an Xvfb display;
#     the Qt-free ones too);
#  2. the installer of package.sh, run silently in the Wine prefix: the files, the Start-menu folder, the .amtz file
#     type and the uninstall entry must be there;
#  3. the installed zelvor.exe on an Xvfb display, started the way Windows starts it for a matrices file (the file
#     type's open command, through `start`): the file, saved by LINUX-BUILD's zelvor-cli, replays its searches; then
#     a matrix window is opened from the list of matrices. Screenshots in build/windows/run: main.png, matrix.png;
#  4. the uninstaller, run silently: nothing it installed may stay.
# --no-suites skips step 1.
set -euo pipefail
. "$(dirname "$0")/common.sh"

linux_build=${1:?usage: test-gui.sh LINUX-BUILD [--no-suites]}
suites=true
[ "${2:-}" = --no-suites ] && suites=false
build="$ZELVOR_ROOT/build/windows/gui"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup="$ZELVOR_ROOT/build/windows/zelvor-$version-setup.exe"
[ -f "$setup" ] || die "no installer $setup (run package.sh)"
out="$ZELVOR_ROOT/build/windows/run"
wine="$ZELVOR_WINDOWS_SCRIPTS/wine.sh"
export WINEPREFIX="$ZELVOR_WINDOWS_CACHE/wine"
installed="$WINEPREFIX/drive_c/Program Files/Zelvor"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zelvor"

display=:${ZELVOR_TEST_DISPLAY:-92}
xvfb=
finish() {
    bash "$wine" --stop
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap finish EXIT

# The window tests, like the program, show their windows on this display.
rm -rf "$out"
mkdir -p "$out"
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 2
# Wine's server and services start afresh on this display.
bash "$wine" --stop
bash "$wine" --start

if $suites; then
    # A case that fails is run again, up to three times in all (see test-cli.sh).
    log "The Windows test suites under Wine"
    timed "ctest under Wine" ctest --test-dir "$build" --output-on-failure --timeout 300 --repeat until-pass:3 \
        -j "$ZELVOR_JOBS"
fi


log "Installing $(basename "$setup") under Wine"
rm -rf "$installed"
bash "$wine" "$setup" /S
for file in zelvor.exe zelvor-cli.exe zelvor-texto.exe Desinstalar.exe Datos/Biblia.Toh Datos/Textos/Tora-WLC.ztx \
            ApliGraf/Logo.gif Qt6Widgets.dll platforms/qwindows.dll translations/qtbase_es.qm qt.conf; do
    [ -f "$installed/$file" ] || die "the installer did not install $file"
done
[ -f "$menu/Zelvor.lnk" ] || die "no Start-menu entry"
bash "$wine" reg query 'HKLM\Software\Classes\Zelvor.Matrices\shell\open\command' | grep -q 'zelvor.exe' ||
    die "the .amtz file type does not open Zelvor"
bash "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvor' /v DisplayVersion |
    grep -q "$version" || die "no uninstall entry"
log "Installed, with its menu entry, file type and uninstall entry"

# The installed command-line program runs too.
bash "$wine" "$installed/zelvor-cli.exe" --version | tr -d '\r' | grep -qx "zelvor-cli (Zelvor) [0-9.]*" ||
    die "the installed zelvor-cli.exe does not run"

log "The installed zelvor.exe on $display, opening a matrices file"
matrices="$out/busqueda.amtz"
"$linux_build/src/cli/zelvor-cli" --secundaria DIOS --guardar "$matrices" MOISES >/dev/null
# window TEXT: the first window whose title holds TEXT, waited for up to a minute and a half.
window() {
    local id
    for _ in $(seq 90); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -n1)
        [ -n "$id" ] && { printf '%s\n' "$id"; return 0; }
        sleep 1
    done
    return 1
}
# click ID X Y [COUNT]: clicks (COUNT times) at X, Y of window ID.
click() { xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 100 1; }
screenshot() { xwd -root -silent | convert xwd:- "$out/$1"; }

# As Explorer opens a file: through its type's open command.
bash "$wine" start /unix "$matrices"
start=$(window Zelvor) || die "zelvor.exe showed no window within 90 s"
sleep 2
xdotool windowactivate --sync "$start" >/dev/null 2>&1 || true
xdotool key Return # "Aceptar" of the start dialog
# The caption names the file once its searches are replayed.
main=$(window Fichero) || die "the matrices file was not replayed"
sleep 2
screenshot main.png
# A double click selects the first matrix of the list, "Matriz" shows it.
click "$main" 64 104 2
sleep 1
click "$main" 417 326
window "Matriz de Coincidencias" >/dev/null || die "no matrix window"
sleep 2
screenshot matrix.png
log "Screenshots: $out/main.png $out/matrix.png"
# The program ends with Wine's server; the uninstaller then starts a server of its own, which ends with its last
# process.
bash "$wine" --stop

log "Uninstalling"
bash "$wine" "$installed/Desinstalar.exe" /S
# The uninstaller runs from a copy of itself, which it starts and leaves: wait for Wine's processes to end.
wineserver=/usr/lib/wine/wineserver64
command -v wineserver >/dev/null && wineserver=wineserver
timeout 120 "$wineserver" -w || true
[ ! -e "$installed" ] || die "left behind: $(cd "$installed" && find . | head -n 20 | tr '\n' ' ')"
[ ! -e "$menu" ] || die "the Start-menu folder stays"
! bash "$wine" reg query 'HKLM\Software\Classes\Zelvor.Matrices' >/dev/null 2>&1 || die "the file type stays"
! bash "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvor' >/dev/null 2>&1 ||
    die "the uninstall entry stays"
log "Uninstalled: nothing of it stays"
