#!/usr/bin/env bash
# Installs the Debian 12 packages Brushwell needs to build and test.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends $(cat tools/debian-packages.txt)
