#!/usr/bin/env bash
# Installs the Debian packages Meandrix needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core locales
  desktop-file-utils dpkg-dev file fakeroot
)
if [[ "${MEANDRIX_WITH_FUZZ:-0}" == 1 ]]; then  # tools/fuzz.sh: clang and its libFuzzer
  packages+=(clang libclang-rt-14-dev)
fi
if [[ "${MEANDRIX_WITH_REFERENCE:-0}" == 1 ]]; then
  packages+=(python3 python3-numpy python3-matplotlib)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that numbers do not follow a comma-decimal locale; make one if none exists.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
