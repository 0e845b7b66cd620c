#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulated laboratory in the background on
# 127.0.0.1:8080 with the run folder's data (build/run/lab), waits until it answers, then starts
# the client in its run folder (build/run). The laboratory stops when the client exits.
# The laboratory's log goes to build/run/lab.log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --run
scripts/build.sh
cd build/run

: > lab.out
../orbeta-lab --data lab --port 8080 > lab.out 2> lab.log &
lab_pid=$!
zastav_lab() {
  kill "$lab_pid" 2>/dev/null || true
  wait "$lab_pid" 2>/dev/null || true
}
trap zastav_lab EXIT

# The laboratory prints its address once it listens; give it ten seconds.
for _ in $(seq 100); do
  grep -q "listening on" lab.out && break
  if ! kill -0 "$lab_pid" 2>/dev/null; then
    echo "The laboratory did not start:" >&2
    cat lab.log >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q "listening on" lab.out; then
  echo "The laboratory does not answer on 127.0.0.1:8080; see build/run/lab.log" >&2
  exit 1
fi
echo "Laboratory: $(cat lab.out) (log: build/run/lab.log); demo login: student / orbeta"

klient=(../orbeta)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  # A machine without a screen: the window opens on a virtual one (stop it with Ctrl+C).
  echo "No display: the client runs on a virtual X server (xvfb-run)."
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  klient=(xvfb-run -a -s "-screen 0 1400x900x24" ../orbeta)
fi
# The web view's sandbox cannot run as root; only the client is told so.
if [[ $(id -u) -eq 0 ]]; then
  QTWEBENGINE_DISABLE_SANDBOX=1 "${klient[@]}"
else
  "${klient[@]}"
fi
