#!/usr/bin/env bash
# Sets Brushwell up on a fresh Debian 12 machine: installs the packages it
# needs, builds it into ./build, then builds its character data into
# ./build/share/Brushwell.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
# The user's program keeps line tables, for backtraces that name files and
# lines; the tests and benchmarks never carry debug information.
./tools/build.sh -DBW_DEBUG_INFO=ON
./tools/make-data.sh
./tools/make-bench-corpus.sh
