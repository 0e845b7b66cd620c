#!/usr/bin/env bash
# Installs what is missing, builds, and starts the client in its run folder (build/run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --run
scripts/build.sh
cd build/run
# Qt WebEngine (the W4 page) refuses to start as root with its sandbox on; only then is it off.
if [[ $(id -u) -eq 0 ]]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
echo "No laboratory answers on 127.0.0.1:8080 yet: the client starts alone."
exec ../orbeta
