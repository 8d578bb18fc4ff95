#!/usr/bin/env bash
# Installs the Debian packages that building and testing Orvessa needs, and any named as arguments
# (only those with --only first); does nothing when all of them are present.
set -euo pipefail

packages=(
  build-essential cmake
  libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev libgmp-dev pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-wqy-microhei file
  texlive-xetex texlive-lang-cjk texlive-lang-chinese poppler-utils
  python3-scipy python3-networkx glpk-utils
)
# More packages may be named on the command line (scripts/install-web-deps.sh does); with --only
# first, just those.
if [ "${1:-}" = --only ]; then
  shift
  packages=()
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
