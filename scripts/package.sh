#!/usr/bin/env bash
# Builds the Debian package zelvor_<version>_<architecture>.deb (Release, programs only) and checks it with
# lintian, failing on an error. Install it with: apt install ./build/package/zelvor_*.deb
#
#   package.sh                configures build/package (prefix /usr) and packages it
#   package.sh BUILD_FOLDER   packages a Release build folder configured already (the test command passes its own)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
build=${1:-build/package}
if [ $# -eq 0 ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
          -DZELVOR_BUILD_TESTS=OFF -DZELVOR_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" --target zelvor zelvor-cli zelvor-texto
rm -f "$build"/zelvor_*.deb
(cd "$build" && cpack -G DEB)
package=$(echo "$build"/zelvor_*.deb)
lintian --fail-on error "$package"
ls -l "$package"
