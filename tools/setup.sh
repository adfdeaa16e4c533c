#!/usr/bin/env bash
# Sets Brushwell up on a fresh Debian 12 machine: installs the packages it
# needs, then builds it into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/build.sh
