#!/usr/bin/env bash
# Sets the machine up, builds the debug build with sanitizers and runs every test,
# the scenario files included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev
# A short run of each fuzz target over the file parsers and the scene loader.
FUZZ_SECONDS="${FUZZ_SECONDS:-10}" scripts/fuzz.sh
