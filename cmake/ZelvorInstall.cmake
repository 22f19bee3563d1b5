# Installing Zelvor as a desktop program. The programs look for Datos/ and ApliGraf/ in their own folder (the
# folder of the running executable, symbolic links resolved), so they are installed together in one private
# folder, <prefix>/lib/zelvor, with links to them in <prefix>/bin. The desktop entry, the icons and the file type
# of matrices files go to <prefix>/share where the desktop looks for them; so do, on systems with manual pages,
# the pages (made by ZelvorUsage.cmake), the licences of the program and of the texts it ships (copyright) and
# the changelog.

include(GNUInstallDirs)

set(ZELVOR_INSTALL_DIR "lib/zelvor" CACHE STRING "Folder of the programs and their data, relative to the prefix")

install(TARGETS zelvor-cli zelvor-texto RUNTIME DESTINATION ${ZELVOR_INSTALL_DIR})
# The corpus, and the corpus cut into words that the word control needs; the other shipped texts beside them.
install(FILES "${ZELVOR_CORPUS}" "${ZELVOR_WORD_FILE}" DESTINATION ${ZELVOR_INSTALL_DIR}/Datos)
install(FILES ${ZELVOR_TEXT_FILES} DESTINATION ${ZELVOR_INSTALL_DIR}/Datos/Textos)

# A link in bin to a program in the private folder, relative so that it holds under any prefix and DESTDIR.
function(zelvor_install_link program)
    file(RELATIVE_PATH target "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ZELVOR_INSTALL_DIR}/${program}")
    install(CODE "
        set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(MAKE_DIRECTORY \"\${bin}\")
        message(STATUS \"Installing: \${bin}/${program} -> ${target}\")
        file(CREATE_LINK \"${target}\" \"\${bin}/${program}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    ")
endfunction()

zelvor_install_link(zelvor-cli)
zelvor_install_link(zelvor-texto)

if(ZELVOR_BUILD_GUI)
    set(desktop "${CMAKE_SOURCE_DIR}/resources/desktop")
    set(icons "${CMAKE_SOURCE_DIR}/resources/icons")
    install(TARGETS zelvor RUNTIME DESTINATION ${ZELVOR_INSTALL_DIR})
    install(FILES "${CMAKE_SOURCE_DIR}/resources/ApliGraf/Logo.gif" "${CMAKE_SOURCE_DIR}/resources/ApliGraf/Logo.png"
            DESTINATION ${ZELVOR_INSTALL_DIR}/ApliGraf)
    zelvor_install_link(zelvor)

    install(FILES "${desktop}/zelvor.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${desktop}/zelvor-matrices.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME zelvor.xml)
    install(FILES "${icons}/zelvor.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES "${icons}/zelvor-${size}.png" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME zelvor.png)
    endforeach()
endif()

if(UNIX)
    install(FILES "${PROJECT_BINARY_DIR}/man/zelvor-cli.1.gz" "${PROJECT_BINARY_DIR}/man/zelvor-texto.1.gz"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    if(ZELVOR_BUILD_GUI)
        install(FILES "${PROJECT_BINARY_DIR}/man/zelvor.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()

    # The changelog, compressed as Debian ships it; making zelvor-cli makes it, so that any install finds it.
    set(changelog "${PROJECT_BINARY_DIR}/doc/changelog")
    add_custom_command(OUTPUT "${changelog}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${ZELVOR_CHANGELOG}" "${changelog}"
        COMMAND "${ZELVOR_GZIP}" -9nf "${changelog}"
        DEPENDS "${ZELVOR_CHANGELOG}"
        COMMENT "Changelog"
        VERBATIM)
    add_custom_target(zelvor-changelog DEPENDS "${changelog}.gz")
    add_dependencies(zelvor-cli zelvor-changelog)
    set(doc "${CMAKE_INSTALL_DATADIR}/doc/zelvor")
    install(FILES "${changelog}.gz" "${PROJECT_SOURCE_DIR}/resources/debian/copyright" DESTINATION ${doc})
endif()
