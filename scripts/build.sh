#!/usr/bin/env bash
# Configures and builds everything into build/ (the client, the laboratory, tests, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build -G Ninja "$@" >/dev/null
cmake --build build
