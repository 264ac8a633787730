#!/usr/bin/env bash
# Sets the machine up, builds the optimised build and starts the game window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target veru
exec build/release/app/veru "$@"
