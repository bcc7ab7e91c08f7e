#!/usr/bin/env bash
# Builds the game in Release and makes the Debian package
# build/package/kuminarabe_<version>_amd64.deb.
# Install it with: sudo apt-get install ./build/package/kuminarabe_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps (dpkg-dev) and file let CPack read the library dependencies off the program.
scripts/install-deps.sh dpkg-dev file
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release
# The package holds the program and its Data folder; the tests and benchmarks are left unbuilt.
cmake --build build/package --parallel "$(nproc)" --target kuminarabe_installable
(cd build/package && cpack -G DEB)
