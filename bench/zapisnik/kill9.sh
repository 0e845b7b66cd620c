#!/usr/bin/env bash
# kill -9 at random moments of a scripted session (orb_zapisnik_sonda), RUNS times (50 by
# default), all into one notebook: after each kill `PRAGMA integrity_check` must say "ok", and
# every reading that had been on the screen for 1 s must be in the notebook.
#   bench/zapisnik/kill9.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-50}
cmake --build build --target orb_zapisnik_sonda >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
db="$tmp/zapisnik.sqlite"
zle=0
for i in $(seq "$runs"); do
  build/bench/orb_zapisnik_sonda "$db" > "$tmp/out" 2>"$tmp/err" &
  pid=$!
  # 0.3 to 3 s into the session
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.3 + (r % 2700) / 1000 }')"
  kill -9 "$pid"
  koniec=$(date +%s%3N)
  wait "$pid" 2>/dev/null || true
  kontrola=$(sqlite3 "$db" "PRAGMA integrity_check")
  # The readings on the screen for 1 s before the kill, and those in the notebook's last session.
  videne=$(awk -v k="$koniec" '$2 <= k - 1000 { n = $1 } END { print n + 0 }' "$tmp/out")
  ukazane=$(tail -n 1 "$tmp/out" | cut -d' ' -f1)
  zapisane=$(sqlite3 "$db" "SELECT COUNT(*) FROM citania WHERE relacia = (SELECT MAX(id) FROM relacie)")
  stav=ok
  if [[ "$kontrola" != ok || "${zapisane:-0}" -lt "$videne" ]]; then stav=CHYBA; zle=$((zle + 1)); fi
  printf '%2d  integrity_check=%s  shown=%s  shown>=1s=%s  in notebook=%s  %s\n' \
    "$i" "$kontrola" "${ukazane:-0}" "$videne" "$zapisane" "$stav"
done
echo "runs: $runs, failed: $zle; notebook $(du -h "$db" | cut -f1)"
[[ $zle -eq 0 ]]
