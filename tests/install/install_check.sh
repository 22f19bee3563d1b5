#!/usr/bin/env bash
# Installs a build under the prefix /usr into a temporary DESTDIR and checks what a desktop needs of it: every
# file in its place, the programs' links, the desktop entry and the file type as their validators see them,
# zelvor-cli finding its corpus through its link, zelvor starting, and the manual pages, the copyright file and the
# changelog.
#
#   install_check.sh BUILD_FOLDER SOURCE_FOLDER gui|cli VERSION
set -euo pipefail
build=$1
source=$2
kind=$3
version=$4

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr > "$stage/install.log"
root=$stage/usr
home=$root/lib/zelvor

fail() {
    echo "FALLO: $*" >&2
    exit 1
}

# A link in bin must lead to the program in lib/zelvor, relatively, so that it holds inside DESTDIR too.
check_link() {
    local link=$root/bin/$1
    [ -L "$link" ] || fail "$link no es un enlace"
    [ "$(readlink -f "$link")" = "$(readlink -f "$home/$1")" ] || fail "$link lleva a $(readlink "$link")"
    [ -x "$home/$1" ] || fail "$home/$1 no es ejecutable"
}

# Width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}

check_link zelvor-cli
cmp -s "$home/Datos/Biblia.Toh" "$source/resources/corpus/Biblia.Toh" || fail "el corpus instalado difiere"
cmp -s "$home/Datos/Palabras.Toh" "$source/resources/corpus/Palabras.Toh" || fail "Datos/Palabras.Toh falta o difiere"

# zelvor-cli, started through its link, finds Datos/Biblia.Toh beside the real program.
summary=$("$root/bin/zelvor-cli" MOISES --distancia 1000 --mostrar resumen)
[[ $summary =~ ^MOISES\ \(c-nr\)$'\t'moises$'\t'([0-9]+)$ ]] || fail "zelvor-cli dice: $summary"
[ "${BASH_REMATCH[1]}" -gt 0 ] || fail "zelvor-cli no encuentra MOISES"
# ... and Datos/Palabras.Toh, which the word control needs.
control=$("$root/bin/zelvor-cli" MOISES --distancia 100 --control palabras --ejecuciones 1 --semilla 1)
[[ $control == '{"control":"palabras",'* ]] || fail "zelvor-cli --control palabras dice: $control"

# The licences, the changelog and the manual pages, gzipped as Debian ships them.
doc=$root/share/doc/zelvor
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "$doc/copyright no da la licencia del programa"
[[ $(zcat "$doc/changelog.gz") == "zelvor (${version}) "* ]] ||
    fail "$doc/changelog.gz no empieza por la versión $version"

# A page groff reads without a warning; each of ITEMS (options, apart by white space) must be in it in bold.
check_manual() {
    local page=$root/share/man/man1/$1.1.gz items=$2 warnings roff item bold
    gzip -t "$page" || fail "$page no es gzip"
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "groff avisa en $page: $warnings"
    roff=$(zcat "$page")
    for item in $items; do
        bold='\fB'${item//-/'\-'}'\fR'
        [[ $roff == *"$bold"* ]] || fail "$page no explica $item"
    done
}
check_manual zelvor-cli "$("$root/bin/zelvor-cli" --ayuda | grep -oE '^  --[a-z-]+' | tr -d ' ')"

# The shipped texts beside the corpus, and zelvor-texto reading one through its link.
check_link zelvor-texto
for text in Tora-WLC.ztx Tora-KJV.ztx; do
    cmp -s "$home/Datos/Textos/$text" "$source/resources/texts/$text" || fail "Datos/Textos/$text falta o difiere"
done
info=$("$root/bin/zelvor-texto" info "$home/Datos/Textos/Tora-WLC.ztx")
[[ $info == *'"letras":304850,'* ]] || fail "zelvor-texto info dice: $info"
check_manual zelvor-texto "$("$root/bin/zelvor-texto" --ayuda | grep -oE '^  --[a-z-]+' | tr -d ' ' | sort -u)"

if [ "$kind" = gui ]; then
    check_link zelvor
    check_manual zelvor ""
    for logo in Logo.gif Logo.png; do
        cmp -s "$home/ApliGraf/$logo" "$source/resources/ApliGraf/$logo" || fail "ApliGraf/$logo falta o difiere"
    done

    desktop=$root/share/applications/zelvor.desktop
    desktop-file-validate "$desktop" || fail "desktop-file-validate rechaza $desktop"
    grep -qx 'Exec=zelvor %f' "$desktop" || fail "la orden de $desktop no pasa el fichero"
    grep -qx 'Icon=zelvor' "$desktop" || fail "$desktop no nombra el icono"

    mime=$root/share/mime/packages/zelvor.xml
    xmllint --noout "$mime" || fail "$mime no es XML"
    type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime")
    grep -qx "MimeType=$type;" "$desktop" || fail "$desktop no abre $type"
    # The type as the desktop's database will hold it once shared-mime-info's trigger has run.
    XDG_DATA_DIRS="$root/share" update-mime-database "$root/share/mime" || fail "update-mime-database rechaza $mime"
    grep -qx "50:$type:\*.amtz" "$root/share/mime/globs2" || fail "*.amtz no es $type"
    grep -q '<comment xml:lang="es">' "$root/share/mime/$type.xml" || fail "$type no tiene comentario en castellano"

    icons=$root/share/icons/hicolor
    xmllint --noout "$icons/scalable/apps/zelvor.svg" || fail "el icono SVG no es XML"
    for size in 16 22 24 32 48 64 128 256; do
        icon=$icons/${size}x${size}/apps/zelvor.png
        [ -f "$icon" ] || fail "falta $icon"
        [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon mide $(png_size "$icon")"
    done

    # The program starts from its link and reads its command line: two files are one too many.
    set +e
    usage=$(QT_QPA_PLATFORM=offscreen "$root/bin/zelvor" uno.amtz dos.amtz 2>&1 >/dev/null)
    status=$?
    set -e
    [ $status -eq 2 ] || fail "zelvor con dos ficheros termina con $status: $usage"
    [[ $usage == *"Uso: zelvor [FICHERO.amtz]"* ]] || fail "zelvor dice: $usage"
fi
echo "Instalación comprobada: todos los ficheros en su sitio."
