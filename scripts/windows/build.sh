#!/usr/bin/env bash
# The Windows build, from a fresh Debian 12 machine (as root): bash scripts/windows/build.sh [--cli] [--no-smoke]
#
#   (no option)  installs what is missing (packages.sh), builds the third-party libraries (thirdparty.sh) and
#                Qt for Windows (qt.sh) into the cache folder, runs the smoke test of that Qt under Wine (smoke.sh),
#                builds all of Zelvor for Windows with its tests (gui.sh) and makes the release: the zip and the
#                installer in build/windows (package.sh). test-gui.sh then runs the tests and the installed program
#                under Wine.
#   --cli        only the Qt-free programs (zelvor-cli.exe, zelvor-texto.exe) and their test suites, in
#                build/windows/cli (project.sh): no Qt, no smoke test. test-cli.sh then runs the suites under Wine.
#   --no-smoke   everything but the smoke test.
#
# The cache folder is /var/cache/zelvor-windows (ZELVOR_WINDOWS_CACHE overrides it). Whatever is in it already
# and was built from the same versions with the same options is kept, so a second run takes a few minutes.
# Long builds run under nice -n 19; ZELVOR_JOBS sets their parallel jobs (default: the number of cores).
set -euo pipefail
. "$(dirname "$0")/common.sh"

cli_only=false
smoke=true
for argument in "$@"; do
    case $argument in
    --cli) cli_only=true ;;
    --no-smoke) smoke=false ;;
    *) die "unknown option $argument (--cli, --no-smoke)" ;;
    esac
done

started=$SECONDS
if $cli_only; then
    bash "$ZELVOR_WINDOWS_SCRIPTS/packages.sh" --cli
    bash "$ZELVOR_WINDOWS_SCRIPTS/thirdparty.sh"
    bash "$ZELVOR_WINDOWS_SCRIPTS/project.sh"
else
    bash "$ZELVOR_WINDOWS_SCRIPTS/packages.sh"
    bash "$ZELVOR_WINDOWS_SCRIPTS/thirdparty.sh"
    # Qt's base modules first: the smoke test needs only them.
    bash "$ZELVOR_WINDOWS_SCRIPTS/qt.sh" base
    if $smoke; then
        bash "$ZELVOR_WINDOWS_SCRIPTS/smoke.sh"
    fi
    bash "$ZELVOR_WINDOWS_SCRIPTS/qt.sh" svg charts
    bash "$ZELVOR_WINDOWS_SCRIPTS/gui.sh"
    bash "$ZELVOR_WINDOWS_SCRIPTS/package.sh"
fi
log "Windows build done in $((SECONDS - started)) s (cache: $ZELVOR_WINDOWS_CACHE)"
