# The release this tree builds, as its changelog records it (resources/debian/changelog, in Debian's format; the
# package ships it as /usr/share/doc/zelvor/changelog.gz). Its newest entry must be the project's version, so that
# no version is built without saying what it holds; that entry's date dates the manual pages (ZELVOR_RELEASE_DATE,
# YYYY-MM-DD).

set(ZELVOR_CHANGELOG "${PROJECT_SOURCE_DIR}/resources/debian/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZELVOR_CHANGELOG}")

file(STRINGS "${ZELVOR_CHANGELOG}" heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^zelvor \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${ZELVOR_CHANGELOG}: the newest entry is not version ${PROJECT_VERSION}: ${heading}")
endif()

file(STRINGS "${ZELVOR_CHANGELOG}" signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signature MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${ZELVOR_CHANGELOG}: no date in the newest entry's signature: ${signature}")
endif()
string(FIND "JanFebMarAprMayJunJulAugSepOctNovDec" "${CMAKE_MATCH_2}" month)
if(month LESS 0)
    message(FATAL_ERROR "${ZELVOR_CHANGELOG}: no month «${CMAKE_MATCH_2}» in the newest entry's signature")
endif()
math(EXPR month "${month} / 3 + 101")
math(EXPR day "${CMAKE_MATCH_1} + 100")
# The hundreds give the leading zeros.
string(SUBSTRING "${month}" 1 2 month)
string(SUBSTRING "${day}" 1 2 day)
set(ZELVOR_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")
