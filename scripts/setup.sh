#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with. Safe to run again:
# it only calls apt-get when a package is missing, and never upgrades packages already installed.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-cjk python3 python3-fonttools libunibreak-dev
    clang xvfb xauth
    openjdk-17-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# CI goes through the install itself every time, so a package name that no longer resolves shows
# there and not first on a new machine.
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
    missing=("${packages[@]}")
fi

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-upgrade ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-upgrade "${missing[@]}"
