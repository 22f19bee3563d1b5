# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix).
#
# The posix thread model is chosen on purpose: its libstdc++ has std::thread, std::mutex and
# std::condition_variable (through libwinpthread), which the engine's parallel search needs; the win32 model's
# GCC 12 has none of them.
#
# Libraries built for Windows (Qt, GoogleTest, ...) are found through CMAKE_PREFIX_PATH, which the caller sets
# to the cache folder's prefixes; programs (moc, rcc, ...) are always the build machine's.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZELVOR_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZELVOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELVOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELVOR_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${ZELVOR_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZELVOR_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Only the MinGW sysroot (Windows headers and import libraries) and the cache folder of libraries built for
# Windows are searched, never the build machine's /usr: a Linux header or library found by mistake would compile
# and then fail at link or run time. Prefixes under the cache folder (CMAKE_PREFIX_PATH) are taken as they are.
if(DEFINED ENV{ZELVOR_WINDOWS_CACHE})
    set(ZELVOR_WINDOWS_CACHE "$ENV{ZELVOR_WINDOWS_CACHE}")
else()
    set(ZELVOR_WINDOWS_CACHE /var/cache/zelvor-windows)
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${ZELVOR_MINGW_TRIPLE} "${ZELVOR_WINDOWS_CACHE}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and tools built for Windows run under Wine (see scripts/windows/wine.sh), loading the DLLs of the Windows
# Qt and of MinGW's runtime from where they lie; a package carries copies of them (scripts/windows/deploy.sh).
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine.sh;--build-dlls")
