#!/usr/bin/env bash
# Builds Qt 6 for Windows into the cache folder ($ZELVOR_WINDOWS_CACHE/qt6) from Debian's sources of the same
# version as the installed host Qt (qt6-base, qt6-svg, qt6-charts), with the host tools (moc, rcc, uic, ...) of
# Debian's own Qt. Only the modules Zelvor uses are built: Core, Gui, Widgets, PrintSupport, Concurrent, Test
# (from qtbase, with OpenGL, which the Windows platform plugin needs), Svg and Charts; third-party libraries are
# Qt's bundled copies. A module already built from the same version with the same options is left as it is.
# Needs packages.sh first. Usage: qt.sh [MODULE...] (base, svg, charts; all three when none is named, in that
# order: svg and charts need base).
set -euo pipefail
. "$(dirname "$0")/common.sh"

# apply_patches PACKAGE FOLDER: applies scripts/windows/patches/PACKAGE/*.patch to the unpacked source, each once
# (a patch already in place is recognised and left), so that only the files they touch change and get rebuilt.
# Prints a checksum of the patches, which goes into the module's build key.
apply_patches() {
    local package=$1 folder=$2 patch
    for patch in "$ZELVOR_WINDOWS_SCRIPTS/patches/$package"/*.patch; do
        [ -f "$patch" ] || continue
        if ! patch -d "$folder" -p1 -R -f -s --dry-run <"$patch" >/dev/null 2>&1; then
            log "Patching $package: $(basename "$patch")" >&2
            patch -d "$folder" -p1 -N -s <"$patch" >&2 || die "$(basename "$patch") does not apply to $folder"
        fi
    done
    cat "$ZELVOR_WINDOWS_SCRIPTS/patches/$package"/*.patch 2>/dev/null | sha256sum | cut -c1-16
}

# build_module NAME SOURCE VERSION CMAKE-OPTIONS...: configures, builds and installs one Qt module into the
# Windows Qt prefix.
build_module() {
    local name=$1 source=$2 version=$3
    shift 3
    local key="$version $*"
    if stamp_done "qt-$name" "$key"; then
        log "Qt $name $version for Windows: in the cache"
        return
    fi
    local build="$ZELVOR_WINDOWS_BUILDS/qt-$name"
    # A changed version or option reconfigures the same build folder: ninja then rebuilds only what changed.
    log "Configuring Qt $name $version for Windows"
    mkdir -p "$ZELVOR_WINDOWS_BUILDS"
    local started=$SECONDS
    cmake_windows "$source" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ZELVOR_WINDOWS_QT" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF "$@" >"$build.configure.log" 2>&1 ||
        { tail -n 40 "$build.configure.log" >&2; die "configuring Qt $name failed (see $build.configure.log)"; }
    log "Building Qt $name for Windows (configured in $((SECONDS - started)) s)"
    started=$SECONDS
    timed "Qt $name" "${ZELVOR_NICE[@]}" cmake --build "$build" --parallel "$ZELVOR_JOBS" >"$build.build.log" 2>&1 ||
        { tail -n 40 "$build.build.log" >&2; die "building Qt $name failed (see $build.build.log)"; }
    cmake --install "$build" >"$build.install.log" 2>&1 ||
        { tail -n 20 "$build.install.log" >&2; die "installing Qt $name failed"; }
    log "Qt $name built and installed in $((SECONDS - started)) s"
    stamp_write "qt-$name" "$key"
}

base_version=$(source_version qt6-base-dev)
svg_version=$(source_version qt6-svg-dev)
charts_version=$(source_version qt6-charts-dev)
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
[ "$host_version" = "$base_version" ] || die "host tools $host_version differ from qt6-base $base_version"

# Host tools from Debian's Qt; Qt's bundled libraries (Windows has none of its own); what Zelvor does not use
# off, to save build time: network, SQL, D-Bus, XML, Vulkan, JPEG, the FreeType font engine (Windows draws text
# with GDI/DirectWrite; without FreeType there is no offscreen platform, and tests run on the minimal one, which
# uses the system's fonts) and the second, Direct2D platform plugin. Debian's sources leave out src/3rdparty/wintab,
# so tablet events go; OpenGL stays on, since the Windows platform plugin of 6.4 does not build without it. Without
# Direct2D, that plugin and PrintSupport need a patch each to link (patches/qt6-base).
build_base() {
    local base_source patches
    base_source=$(fetch_source qt6-base "$base_version")
    patches=$(apply_patches qt6-base "$base_source")
    build_module base "$base_source" "$base_version patches:$patches" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_system_textmarkdownreader=OFF -DFEATURE_system_libb2=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON -DFEATURE_vulkan=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_jpeg=OFF -DFEATURE_freetype=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_concurrent=ON -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
}

# build_optional NAME PACKAGE VERSION: Svg and Charts carry one feature each (SVG pictures, the Qt Charts
# histograms). When Debian's mirror does not serve their source, the build goes on without the module, says so,
# and gui.sh builds Zelvor without that feature; a later run that can fetch the source builds the module then.
build_optional() {
    local name=$1 package=$2 version=$3 source
    if ! source=$(fetch_source "$package" "$version"); then
        log "WARNING: no source of $package $version: Qt for Windows is built without Qt $name"
        return 0
    fi
    build_module "$name" "$source" "$version" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

build_svg() { build_optional svg qt6-svg "$svg_version"; }
build_charts() { build_optional charts qt6-charts "$charts_version"; }

modules=("$@")
[ ${#modules[@]} -gt 0 ] || modules=(base svg charts)
for module in "${modules[@]}"; do
    case $module in
    base | svg | charts) "build_$module" ;;
    *) die "unknown Qt module $module (base, svg, charts)" ;;
    esac
done
