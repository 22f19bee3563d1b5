#!/usr/bin/env bash
# Builds Zelvor's Qt-free programs (zelvor-cli.exe, zelvor-texto.exe) and their test suites for Windows into
# build/windows/cli, linked statically (no MinGW runtime DLL to carry), with Datos/ beside every program as on Linux.
# Needs packages.sh --cli and thirdparty.sh first. Usage: project.sh [CMAKE-OPTIONS...]
set -euo pipefail
. "$(dirname "$0")/common.sh"

build="$ZELVOR_ROOT/build/windows/cli"
log "Building the Qt-free programs and their tests for Windows"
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
