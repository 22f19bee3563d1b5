#!/usr/bin/env bash
# Runs, under Wine, the test suites of the Qt-free programs built for Windows by project.sh (engine, statistics,
# control texts, files, texts, CLI: every CTest case of build/windows/cli), then runs a table of zelvor-cli cases
# through the Windows and the Linux programs and compares what they print and write (tests/windows/compare_cli.py).
# Usage: test-cli.sh LINUX-BUILD (a build folder of the Linux programs, e.g. build/test).
set -euo pipefail
. "$(dirname "$0")/common.sh"

linux_build=${1:?usage: test-cli.sh LINUX-BUILD}
build="$ZELVOR_ROOT/build/windows/cli"
[ -x "$build/src/cli/zelvor-cli.exe" ] || die "no Windows build in $build (run project.sh)"
bash "$ZELVOR_WINDOWS_SCRIPTS/wine.sh" --start
trap 'bash "$ZELVOR_WINDOWS_SCRIPTS/wine.sh" --stop' EXIT

# Now and then Wine fails to start a program when several start at once: it ends at once, having run nothing and
# printed nothing. A case that fails is run again, up to three times in all; a real fault fails every time (and
# every case runs natively on Linux too, once).
log "The Windows test suites under Wine"
timed "ctest under Wine" ctest --test-dir "$build" --output-on-failure --timeout 300 --repeat until-pass:3 \
    -j "$ZELVOR_JOBS"

log "zelvor-cli on Windows against zelvor-cli on Linux"
python3 "$ZELVOR_ROOT/tests/windows/compare_cli.py" --linux "$linux_build/src/cli/zelvor-cli" \
    --windows "$build/src/cli/zelvor-cli.exe" --wine "$ZELVOR_WINDOWS_SCRIPTS/wine.sh"
