#!/usr/bin/env bash
# Builds Zelvor's Qt-free programs (zelvor-cli.exe, zelvor-texto.exe) and their test suites for Windows into
# build/windows/cli, linked statically (no MinGW runtime DLL to carry), with Datos/ beside every program as on Linux.
# Needs packages.sh --cli and thirdparty.sh first. Usage: project.sh [CMAKE-OPTIONS...]
set -euo pipefail
. "$(dirname "$0")/common.sh"

build="$ZELVOR_ROOT/build/windows/cli"
log "Building the Qt-free programs and their tests for Windows"
mkdir -p "$build"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake_windows "$ZELVOR_ROOT" "$build" -DCMAKE_BUILD_TYPE=Release -DZELVOR_BUILD_GUI=OFF -DZELVOR_BUILD_TESTS=ON \
    -DZELVOR_BUILD_BENCHMARKS=ON -DZELVOR_WERROR=ON -DCMAKE_EXE_LINKER_FLAGS=-static "${launcher[@]}" "$@" \
    >"$build.configure.log" 2>&1 || { tail -n 40 "$build.configure.log" >&2; die "configuring failed"; }
# The test programs list their cases under Wine as they are built (gtest_discover_tests): the prefix's services
# are started first, away from the build's output pipes (see wine.sh --start).
bash "$ZELVOR_WINDOWS_SCRIPTS/wine.sh" --start
timed "Zelvor for Windows (Qt-free)" "${ZELVOR_NICE[@]}" cmake --build "$build" --parallel "$ZELVOR_JOBS"
log "Built: $(cd "$build" && ls src/cli/*.exe src/texttool/*.exe | tr '\n' ' ')"

# The command-line programs for users: both programs and their Datos/ in one folder, zipped.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package="$ZELVOR_ROOT/build/windows/zelvor-$version-cli-win64"
rm -rf "$package" "$package.zip"
mkdir -p "$package"
cp "$build/src/cli/zelvor-cli.exe" "$build/src/texttool/zelvor-texto.exe" "$package/"
cp -r "$build/src/cli/Datos" "$package/"
(cd "$(dirname "$package")" && cmake -E tar cf "$package.zip" --format=zip "$(basename "$package")")
log "Wrote $package.zip"
