#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds Zelvor in Release and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVOR_BUILD_TESTS=OFF
cmake --build build/release

# An example search: MOISES up to distance 1000, both directions; the search summary and the first hits.
./build/release/src/cli/zelvor-cli MOISES --distancia 1000 --mostrar resumen --mostrar lista | head -n 20
