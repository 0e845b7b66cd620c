#!/usr/bin/env bash
# Installs every Debian package that building, testing and running need.
# Does nothing when all of them are there already.
#   scripts/setup-deps.sh          packages for building and testing
#   scripts/setup-deps.sh --run    also the web view of the instruments window (Qt WebEngine)
#   scripts/setup-deps.sh --fuzz   also clang with libFuzzer and the sanitizers (fuzz/)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  libjpeg-dev libssl-dev
  libcpp-httplib-dev libmicrohttpd-dev libsodium-dev libngspice0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core libxcb1-dev
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  dpkg-dev file curl desktop-file-utils
)
for arg in "$@"; do
  case "$arg" in
    --run) packages+=(qt6-webengine-dev) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this script as root (or install them with apt-get)." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
