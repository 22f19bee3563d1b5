#!/usr/bin/env bash
# Builds the third-party libraries the Qt-free programs and their tests need for Windows into the cache folder
# ($ZELVOR_WINDOWS_CACHE/deps), as static libraries from Debian's sources: GoogleTest (with GoogleMock, from the
# googletest package's /usr/src/googletest), Google Benchmark and pugixml (apt-get source, the versions Debian
# ships). The header-only Boost (Math and what it includes) and nlohmann-json are Debian's headers made visible
# to the cross compiler through links in deps/include, so that /usr/include itself is never on its path.
# SHA-256 uses the system's BCrypt API on Windows: nothing to build for it. Needs packages.sh first.
set -euo pipefail
. "$(dirname "$0")/common.sh"

# build_library NAME SOURCE KEY CMAKE-OPTIONS...: configures, builds and installs one library into deps, unless
# it was built already with the same KEY.
build_library() {
    local name=$1 source=$2 key=$3
    shift 3
    key="$key $*"
    if stamp_done "deps-$name" "$key"; then
        log "$name for Windows: in the cache"
        return
    fi
    local build="$ZELVOR_WINDOWS_BUILDS/$name"
    log "Building $name for Windows"
    rm -rf "$build"
    mkdir -p "$ZELVOR_WINDOWS_BUILDS"
    cmake_windows "$source" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ZELVOR_WINDOWS_DEPS" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 &&
        timed "$name" "${ZELVOR_NICE[@]}" cmake --build "$build" --parallel "$ZELVOR_JOBS" >>"$build.log" 2>&1 &&
        cmake --install "$build" >>"$build.log" 2>&1 ||
        { tail -n 40 "$build.log" >&2; die "building $name failed (see $build.log)"; }
    stamp_write "deps-$name" "$key"
}

build_library googletest /usr/src/googletest "$(dpkg-query -W -f='${Version}' googletest)" -DBUILD_GMOCK=ON \
    -DINSTALL_GTEST=ON

# Debian's source reads its version from GIT_VERSION (its rules pass the upstream version), not from git.
benchmark_source=$(fetch_source benchmark)
benchmark_version=${benchmark_source##*/benchmark-}
build_library benchmark "$benchmark_source" "$benchmark_source" -DGIT_VERSION="$benchmark_version" \
    -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON

pugixml_source=$(fetch_source pugixml)
build_library pugixml "$pugixml_source" "$pugixml_source" -DPUGIXML_BUILD_TESTS=OFF

# The ledger's reader parses its lines with simdjson; the static library picks its kernel (AVX2, SSE4.2, ...) at run
# time as on Linux.
simdjson_source=$(fetch_source simdjson)
build_library simdjson "$simdjson_source" "$simdjson_source" -DSIMDJSON_DEVELOPER_MODE=OFF

# Header-only libraries: links to Debian's headers, and nlohmann-json's CMake package beside them (its files find
# the headers relative to where they lie). Boost is found by CMake's FindBoost in deps/include.
log "Linking the header-only libraries"
mkdir -p "$ZELVOR_WINDOWS_DEPS/include" "$ZELVOR_WINDOWS_DEPS/share/cmake"
ln -sfn /usr/include/boost "$ZELVOR_WINDOWS_DEPS/include/boost"
ln -sfn /usr/include/nlohmann "$ZELVOR_WINDOWS_DEPS/include/nlohmann"
rm -rf "$ZELVOR_WINDOWS_DEPS/share/cmake/nlohmann_json"
cp -r /usr/share/cmake/nlohmann_json "$ZELVOR_WINDOWS_DEPS/share/cmake/"
