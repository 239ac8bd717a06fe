#!/usr/bin/env bash
# Installs what the game needs, builds it with its data, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
cd build
exec ./vorn "$@"
