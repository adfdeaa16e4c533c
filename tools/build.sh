#!/usr/bin/env bash
# Configures and builds Brushwell into ./build (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
# The Writer target's UNO layer is always built here, so CI tests it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_LIBREOFFICE=ON "$@"
cmake --build build
