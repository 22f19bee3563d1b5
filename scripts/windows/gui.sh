#!/usr/bin/env bash
# Builds the whole of Zelvor for Windows (zelvor.exe, zelvor-cli.exe, zelvor-texto.exe and every test suite, the
# windows' included) against the Qt for Windows of the cache folder, in build/windows/gui. Its programs load the
# DLLs of that Qt and of MinGW's runtime from where they lie (wine.sh --build-dlls); package.sh gathers copies. SVG pictures and the Qt Charts histograms are built where that Qt has the modules (qt.sh svg charts);
# without them the build says so and goes on without those two features. Needs qt.sh and thirdparty.sh first.
# Usage: gui.sh [CMAKE-OPTIONS...]
set -euo pipefail
. "$(dirname "$0")/common.sh"

build="$ZELVOR_ROOT/build/windows/gui"
features=()
for module in Svg Charts; do
    option=ZELVOR_WITH_${module^^}
    if [ -d "$ZELVOR_WINDOWS_QT/lib/cmake/Qt6$module" ]; then
        features+=("-D$option=ON")
    else
        log "WARNING: Qt for Windows has no Qt $module module: building with $option=OFF"
        features+=("-D$option=OFF")
    fi
done

# Qt looks for its Spanish catalogues in its own translations folder (the test programs of the build do): Debian's
# are the same files on every system.
mkdir -p "$ZELVOR_WINDOWS_QT/translations"
cp -u /usr/share/qt6/translations/qtbase_es.qm /usr/share/qt6/translations/qt_es.qm "$ZELVOR_WINDOWS_QT/translations/"

log "Building Zelvor for Windows (${features[*]})"
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake_windows "$ZELVOR_ROOT" "$build" -DCMAKE_BUILD_TYPE=Release -DZELVOR_BUILD_GUI=ON -DZELVOR_BUILD_TESTS=ON \
    -DZELVOR_WERROR=ON "${features[@]}" "${launcher[@]}" "$@" >"$build.configure.log" 2>&1 ||
    { tail -n 40 "$build.configure.log" >&2; die "configuring failed (see $build.configure.log)"; }
# The test programs list their cases under Wine as they are built (see project.sh).
bash "$ZELVOR_WINDOWS_SCRIPTS/wine.sh" --start
timed "Zelvor for Windows" "${ZELVOR_NICE[@]}" cmake --build "$build" --parallel "$ZELVOR_JOBS"

log "Built: $(cd "$build" && ls zelvor*.exe | tr '\n' ' ')"
