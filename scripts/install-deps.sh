#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the window need.
# Safe to run again: it asks apt only for what is missing.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev librecast-dev libglm-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libstb-dev fonts-dejavu-core libspdlog-dev libcli11-dev
  # Promotional videos: Ogg Theora, decoded (and encoded by the tests) with BSD-licensed libraries.
  libtheora-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl1 libegl-mesa0 libgl1
  xvfb xauth
  # The CI checks: format, clang-tidy (version 14, as their output differs between versions),
  # the ThreadSanitizer runtime of g++, and the scripts' tools.
  clang-format-14 clang-tidy-14 libtsan2 python3 git
  # The fuzz targets: clang 14 and its libFuzzer and sanitizer runtimes.
  clang-14 libclang-rt-14-dev
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
