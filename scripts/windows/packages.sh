#!/usr/bin/env bash
# Installs with apt-get what the Windows build and its tests need, and makes Debian's sources reachable: when no
# deb-src entry exists for the suite this machine uses, one is added in its own file
# (/etc/apt/sources.list.d/zelvor-deb-src.sources), pointing at the same Debian mirror as the binary entries.
# Run as root. Usage: packages.sh [--cli] (--cli: only what the Qt-free programs and their tests need).
set -euo pipefail
. "$(dirname "$0")/common.sh"

packages=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev xz-utils googletest nlohmann-json3-dev
          libboost-math-dev wine64)
if [ "${1:-}" != --cli ]; then
    # Qt for Windows is built with the host tools of Debian's own Qt 6.4; the Spanish catalogues are Debian's
    # (.qm files are the same on every system). Xvfb, xwd and ImageMagick show and photograph windows under Wine;
    # fonts-wine has Wine's Tahoma and MS Sans Serif, the fonts Windows programs ask for first; DejaVu has the
    # Hebrew letters; NSIS builds the installer; xdotool works the installed program's windows in test-gui.sh.
    packages+=(perl qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev qt6-translations-l10n xvfb xauth
               x11-apps imagemagick fonts-wine fonts-dejavu-core nsis xdotool)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
export DEBIAN_FRONTEND=noninteractive
# Other developers' apt-get may hold dpkg's lock for a while: wait for it instead of failing.
apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@"; }
if [ ${#missing[@]} -gt 0 ]; then
    log "Installing: ${missing[*]}"
    apt_get update -q
    apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

# Sources: a deb-src entry for this machine's suite, unless one exists already.
has_deb_src() {
    grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_deb_src; then
    . /etc/os-release
    suite=${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}
    # The mirror of the binary entries of that suite, else Debian's own.
    mirror=$(grep -rhsE '^[[:space:]]*URIs:[[:space:]]*\S+/debian/?$' /etc/apt/sources.list.d/*.sources | head -n1 |
             awk '{print $2}')
    [ -n "$mirror" ] || mirror=$(grep -hsE "^[[:space:]]*deb[[:space:]]+\S+/debian/?[[:space:]]+$suite[[:space:]]" \
                                 /etc/apt/sources.list /etc/apt/sources.list.d/*.list | head -n1 | awk '{print $2}')
    [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
    log "Adding deb-src $mirror $suite"
    cat >/etc/apt/sources.list.d/zelvor-deb-src.sources <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt_get update -q
fi
