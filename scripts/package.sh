#!/usr/bin/env bash
# Builds the two Debian packages into build/packages/: orbeta (the client) and orbeta-lab (the
# laboratory), then checks them (tests/packaging/test_packages.sh).
#   scripts/package.sh            packages of a RelWithDebInfo build, stripped
#   scripts/package.sh ARGS...    ARGS go to scripts/build.sh (e.g. -DORB_ADRESA_SERVERA=https://lab:8443)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh "$@"
rm -rf build/packages
(cd build && cpack -G DEB -B packages >/dev/null)
rm -rf build/packages/_CPack_Packages
tests/packaging/test_packages.sh build/packages
ls -l build/packages/*.deb
