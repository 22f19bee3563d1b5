# A program's usage text and its manual page come from one source, <program>.usage in the program's folder (its
# form is described in tools/make_usage.py): adding an option means editing that file only. The build makes from
# it a header with the text the program prints and, where there are manual pages, man/<program>.1 with its gzip
# (gzip -9n, as Debian ships them) in the build folder; ZelvorInstall.cmake installs the gzip.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZELVOR_MAKE_USAGE "${PROJECT_SOURCE_DIR}/tools/make_usage.py")
if(UNIX)
    find_program(ZELVOR_GZIP gzip REQUIRED)
endif()

# The usage of the executable `program`, from ${CMAKE_CURRENT_SOURCE_DIR}/<program>.usage: `target` (the program
# or a library of it) gets the header "<folder>/Usage.h" (folder relative to src/) defining `constant`; on UNIX,
# making the program makes its manual page.
function(zelvor_usage program target constant)
    set(source "${CMAKE_CURRENT_SOURCE_DIR}/${program}.usage")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(generated "${PROJECT_BINARY_DIR}/generated")
    set(header "${generated}/${folder}/Usage.h")
    add_custom_command(OUTPUT "${header}"
        COMMAND Python3::Interpreter "${ZELVOR_MAKE_USAGE}" "${source}" --header "${header}" --constant ${constant}
        DEPENDS "${source}" "${ZELVOR_MAKE_USAGE}"
        COMMENT "Usage text of ${program}"
        VERBATIM)
    target_sources(${target} PRIVATE "${header}")
    target_include_directories(${target} PRIVATE "${generated}")

    if(UNIX)
        set(page "${PROJECT_BINARY_DIR}/man/${program}.1")
        add_custom_command(OUTPUT "${page}" "${page}.gz"
            COMMAND Python3::Interpreter "${ZELVOR_MAKE_USAGE}" "${source}" --man "${page}"
                    --version ${PROJECT_VERSION} --date ${ZELVOR_RELEASE_DATE}
            COMMAND "${ZELVOR_GZIP}" -9nkf "${page}"
            DEPENDS "${source}" "${ZELVOR_MAKE_USAGE}" "${ZELVOR_CHANGELOG}"
            COMMENT "Manual page of ${program}"
            VERBATIM)
        add_custom_target(${program}-man DEPENDS "${page}.gz")
        add_dependencies(${program} ${program}-man)
    endif()
endfunction()
