# The Debian package, built by scripts/package.sh (cpack -G DEB). Its library dependencies (Qt 6, the C++
# runtime) are found by dpkg-shlibdeps from the installed programs; the others are named here. The desktop
# database, the icon cache and the file types are refreshed by the file triggers of desktop-file-utils,
# hicolor-icon-theme and shared-mime-info, so the package needs no scripts of its own.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvor)
set(CPACK_PACKAGE_VENDOR "Zelvor")
set(CPACK_PACKAGE_CONTACT "Zelvor <zelvor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "equidistant letter sequences in the Spanish text of the Torah")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zelvor searches the Spanish text of the five books of the Torah (Reina-Valera\n"
    "1909) for equidistant letter sequences, lists the hits by book, chapter and\n"
    "verse, shows them as coloured 25 x 56 letter matrices narrowed by up to nine\n"
    "further terms, and prints or exports them. The interface is in Spanish;\n"
    "zelvor-cli runs the same searches from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows fall back to Liberation Sans and Liberation Mono for the fonts they were designed with, and show Hebrew
# in DejaVu Sans and the culmus fonts; Qt's own dialogs (files, printing, message boxes) speak Spanish only with Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation | fonts-liberation2, fonts-dejavu-core, culmus, shared-mime-info, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, hicolor-icon-theme")
# zelvor-texto reads SWORD modules through diatheke.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "diatheke, sword-text-kjv")

include(CPack)
