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
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  # A machine without a screen: the window opens on a virtual one (close it with Ctrl+C).
  echo "No display: the client runs on a virtual X server (xvfb-run)."
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  exec xvfb-run -a -s "-screen 0 1400x900x24" ../orbeta
fi
exec ../orbeta
