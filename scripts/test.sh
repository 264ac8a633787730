#!/usr/bin/env bash
# Sets the machine up, builds the debug build with sanitizers and runs every test: a short run of
# each fuzz target over the file parsers and the scene loader, then the unit tests and the scenario
# files through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
FUZZ_SECONDS="${FUZZ_SECONDS:-10}" scripts/fuzz.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev
