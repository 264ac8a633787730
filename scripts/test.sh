#!/usr/bin/env bash
# Sets the machine up, builds the debug build with sanitizers and runs every test,
# the scenario files included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev
