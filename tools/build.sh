#!/usr/bin/env bash
# Configures and builds Brushwell into ./build, optimised; arguments go to
# the configure (-DBW_DEBUG_INFO=ON adds line tables to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
# The Writer target's UNO layer is always built here, so CI tests it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_LIBREOFFICE=ON "$@"
cmake --build build
