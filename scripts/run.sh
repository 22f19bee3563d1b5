#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine (as root), builds Zelvor in Release and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVOR_BUILD_TESTS=OFF
cmake --build build/release

# The windowed program, beside its corpus in build/release/src/app/Datos.
./build/release/src/app/zelvor
