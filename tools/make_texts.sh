#!/usr/bin/env bash
# Rebuilds the texts Zelvor ships beside the Spanish corpus, with zelvor-texto, from their sources:
#
#   resources/texts/Tora-WLC.ztx  the Hebrew Torah of the Westminster Leningrad Codex (written forms), from the OSIS
#                                 files of the Open Scriptures Hebrew Bible in ../shared/corpora/wlc (or $ZELVOR_WLC)
#   resources/texts/Tora-KJV.ztx  the King James Torah, from the SWORD module engKJV2006eb (Debian packages diatheke
#                                 and sword-text-kjv)
#
# Usage: bash tools/make_texts.sh           rewrite the two files
#        bash tools/make_texts.sh --check   rebuild them into a temporary folder and compare byte for byte with the
#                                           committed ones; exit status 1 if either differs
#
# zelvor-texto is $ZELVOR_TEXTO if set, or else built in build/texts (without the windows and the tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wlc=${ZELVOR_WLC:-$root/../shared/corpora/wlc}
check=false
case "${1:-}" in
    --check) check=true ;;
    "") ;;
    *) echo "uso: $0 [--check]" >&2; exit 2 ;;
esac

tool=${ZELVOR_TEXTO:-}
if [ -z "$tool" ]; then
    cmake -S "$root" -B "$root/build/texts" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVOR_BUILD_TESTS=OFF \
        -DZELVOR_BUILD_GUI=OFF >/dev/null
    cmake --build "$root/build/texts" --target zelvor-texto >/dev/null
    tool=$root/build/texts/src/texttool/zelvor-texto
fi

out=$root/resources/texts
if $check; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi

"$tool" importar --formato osis --nombre "Torá hebrea (WLC)" \
    --fuente "Westminster Leningrad Codex 4.20 en el OSIS de la Open Scriptures Hebrew Bible (edición del 14 de diciembre de 2018); formas escritas (ketiv)" \
    --licencia "El texto del WLC es de dominio público; el marcado de la OSHB (lemas, morfología) es CC BY 4.0." \
    --atribucion "Original work of the Open Scriptures Hebrew Bible available at https://github.com/openscriptures/morphhb" \
    --salida "$out/Tora-WLC.ztx" "$wlc/Gen.xml" "$wlc/Exod.xml" "$wlc/Lev.xml" "$wlc/Num.xml" "$wlc/Deut.xml"

"$tool" importar --formato sword --nombre "Torá King James (KJV)" --libros Gen,Exod,Lev,Num,Deut \
    --fuente "King James Version (texto normalizado de 1769), módulo SWORD engKJV2006eb (paquete de Debian sword-text-kjv)" \
    --licencia "Dominio público." \
    --salida "$out/Tora-KJV.ztx" engKJV2006eb

if $check; then
    status=0
    for file in Tora-WLC.ztx Tora-KJV.ztx; do
        if ! cmp -s "$out/$file" "$root/resources/texts/$file"; then
            echo "differs from the rebuilt version: resources/texts/$file" >&2
            status=1
        fi
    done
    [ $status -eq 0 ] && echo "both texts are up to date"
    exit $status
fi
