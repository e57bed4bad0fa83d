#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Safe to run again: it does nothing when everything is already installed.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  libsqlite3-dev nettle-dev
  postgresql libpq-dev
  libcairo2-dev fonts-liberation
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  poppler-utils
  qt6-base-dev libgl-dev
  xvfb xauth x11-utils xdotool
  libgrpc++-dev protobuf-compiler-grpc protobuf-compiler libprotobuf-dev openssl
  cups cups-client cups-daemon cups-filters libcups2-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
