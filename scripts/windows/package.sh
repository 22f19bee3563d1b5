#!/usr/bin/env bash
# Makes the Windows release from the build of gui.sh: the folder and zip build/windows/zelvor-<version>-win64(.zip)
# (zelvor.exe, zelvor-cli.exe, zelvor-texto.exe, Datos/, ApliGraf/, the DLLs, Qt plugins and Spanish catalogues
# they load, the licences) and the installer build/windows/zelvor-<version>-setup.exe (NSIS, zelvor.nsi).
# Needs gui.sh first. Usage: package.sh
set -euo pipefail
. "$(dirname "$0")/common.sh"

build="$ZELVOR_ROOT/build/windows/gui"
[ -f "$build/zelvor.exe" ] || die "no Windows build in $build (run gui.sh)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="zelvor-$version-win64"
package="$ZELVOR_ROOT/build/windows/$name"
setup="$ZELVOR_ROOT/build/windows/zelvor-$version-setup.exe"

log "Gathering $name"
rm -rf "$package" "$package.zip" "$setup"
mkdir -p "$package"
# Qt puts every program of a Windows build in the build's root folder, beside Datos/ and ApliGraf/.
cp "$build/zelvor.exe" "$build/zelvor-cli.exe" "$build/zelvor-texto.exe" "$package/"
cp -r "$build/Datos" "$build/ApliGraf" "$package/"
"$ZELVOR_MINGW_TRIPLE-strip" "$package"/*.exe
bash "$ZELVOR_WINDOWS_SCRIPTS/deploy.sh" --qt "$package"
# The licences, as Windows text files: Zelvor's (GPL 3) and those of the texts it ships, with their attributions.
sed 's/$/\r/' "$ZELVOR_ROOT/COPYING" >"$package/COPYING.txt"
sed 's/$/\r/' "$ZELVOR_ROOT/resources/debian/copyright" >"$package/LICENCIAS.txt"
(cd "$(dirname "$package")" && cmake -E tar cf "$package.zip" --format=zip "$name")
log "Wrote $package.zip ($(du -m "$package.zip" | cut -f1) MB)"

# The uninstaller's list: every installed file, then every folder deepest first (removed only when empty).
list="$ZELVOR_ROOT/build/windows/uninstall-list.nsh"
{
    (cd "$package" && find . -type f | sed 's|^\./||' | sort) | while IFS= read -r file; do
        printf 'Delete "$INSTDIR\\%s"\n' "${file//\//\\}"
    done
    (cd "$package" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while IFS= read -r folder; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${folder//\//\\}"
    done
} >"$list"

log "Building the installer"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$package" -DOUTFILE="$setup" \
    -DICON="$ZELVOR_ROOT/resources/icons/zelvor.ico" -DUNINSTALL_LIST="$list" \
    "$ZELVOR_WINDOWS_SCRIPTS/zelvor.nsi" || die "makensis failed"
log "Wrote $setup ($(du -m "$setup" | cut -f1) MB)"
