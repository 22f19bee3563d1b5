#!/usr/bin/env bash
# Puts beside Windows programs every DLL they need that Windows does not have: deploy.sh [--qt] FOLDER
#
# Reads the imports of every .exe and .dll in FOLDER (objdump) and copies each named DLL found in the Windows Qt,
# the third-party libraries of the cache or MinGW's runtime (libstdc++-6, libgcc_s_seh-1, libwinpthread-1) into
# FOLDER, then does the same for the copies, until nothing is missing. DLLs of Windows itself are not found and so
# not copied. With --qt it first adds the Qt plugins a Widgets program loads at run time (the Windows platform, the
# minimal platform that tests run on, the native style, the image formats and the SVG icon engine where they were
# built), Qt's Spanish catalogue and a qt.conf that points Qt at them.
set -euo pipefail
. "$(dirname "$0")/common.sh"

with_qt=false
if [ "${1:-}" = --qt ]; then
    with_qt=true
    shift
fi
folder=${1:?usage: deploy.sh [--qt] FOLDER}
[ -d "$folder" ] || die "no folder $folder"

search=("${ZELVOR_WINDOWS_DLL_FOLDERS[@]}")

if $with_qt; then
    for plugin in platforms/qwindows platforms/qminimal styles/qwindowsvistastyle imageformats/qsvg \
                  imageformats/qgif imageformats/qico iconengines/qsvgicon; do
        if [ -f "$ZELVOR_WINDOWS_QT/plugins/$plugin.dll" ]; then
            mkdir -p "$folder/$(dirname "$plugin")"
            cp -u "$ZELVOR_WINDOWS_QT/plugins/$plugin.dll" "$folder/$plugin.dll"
        fi
    done
    [ -f "$folder/platforms/qwindows.dll" ] || die "Qt for Windows has no platforms/qwindows.dll"
    mkdir -p "$folder/translations"
    cp -u /usr/share/qt6/translations/qtbase_es.qm /usr/share/qt6/translations/qt_es.qm "$folder/translations/"
    # Without qt.conf, Qt looks for its catalogues in the folder it was built for (the cache's, on this machine);
    # with it, beside the program wherever it is installed.
    printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$folder/qt.conf"
fi

# The DLLs FILE imports, one name a line.
imports() { "$ZELVOR_MINGW_TRIPLE-objdump" -p "$1" | awk '/DLL Name:/ {print $3}'; }

declare -A seen=()
pending=()
while IFS= read -r -d '' file; do pending+=("$file"); done < <(find "$folder" -type f -iname '*.exe' -print0 -o \
                                                               -type f -iname '*.dll' -print0)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[-1]}
    unset 'pending[-1]'
    while IFS= read -r dll; do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for dir in "${search[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp -u "$dir/$dll" "$folder/$dll"
                pending+=("$folder/$dll")
                break
            fi
        done
    done < <(imports "$file")
done
