#!/usr/bin/env bash
# Installs, with apt-get, whatever the build and the tests need and this Debian 12 machine lacks.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev clang
          libclang-rt-14-dev clang-format qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
          qt6-translations-l10n fonts-liberation fonts-dejavu-core culmus poppler-utils libboost-math-dev libssl-dev nlohmann-json3-dev
          libsimdjson-dev libpugixml-dev diatheke sword-text-kjv desktop-file-utils libxml2-utils shared-mime-info
          python3 lintian man-db)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
