#!/usr/bin/env bash
# Builds the Debian package build/package/zelvor_<version>_<architecture>.deb (Release, programs only).
# Install it with: apt install ./build/package/zelvor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DZELVOR_BUILD_TESTS=OFF -DZELVOR_BUILD_BENCHMARKS=OFF
cmake --build build/package --target zelvor zelvor-cli
(cd build/package && cpack -G DEB)
ls -l build/package/zelvor_*.deb
