#!/usr/bin/env bash
# Includes point down. Nothing in schema/, web/, config/, shared/ or siete/ includes ovladace/,
# editor/, session/, measuring/ or app/; nothing in ovladace/ (the controls the windows share)
# includes editor/, session/, measuring/ or app/; nothing in session/, editor/ or measuring/
# includes app/.
#   tests/vrstvy/kontrola_includov.sh SRC [EXCEPTIONS]
# EXCEPTIONS (default: vynimky.txt beside this script) lists the upward includes still to be
# removed, one "file -> header" a line, paths below SRC. The list may only shrink: the check
# fails on an upward include not in it, on a line whose include is gone, and on any line for
# schema/, web/, config/, shared/ or siete/, which have none.
set -uo pipefail

src=${1:?usage: kontrola_includov.sh SRC [EXCEPTIONS]}
vynimky=${2:-$(dirname "$0")/vynimky.txt}
[[ -r $vynimky ]] || { echo "FAIL: no exceptions file $vynimky" >&2; exit 2; }
vynimky=$(realpath "$vynimky")
cd "$src" || exit 2

spodne='schema|web|config|shared|siete'
vrchne='editor|session|measuring|app'

# Every upward include as "file -> header".
najdene() {
  local subor ciel priecinok horny
  while IFS= read -r -d '' subor; do
    subor=${subor#./}
    priecinok=${subor%%/*}
    while IFS= read -r ciel; do
      ciel=${ciel#*[\"<]}
      ciel=${ciel%%[\">]*}
      while [[ $ciel == ../* ]]; do ciel=${ciel#../}; done
      horny=${ciel%%/*}
      if [[ $priecinok =~ ^($spodne)$ && $horny =~ ^($vrchne|ovladace)$ ]] ||
         [[ $priecinok == ovladace && $horny =~ ^($vrchne)$ ]] ||
         [[ $priecinok =~ ^(session|editor|measuring)$ && $horny == app ]]; then
        echo "$subor -> $ciel"
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+/[^">]+[">]' "$subor")
  done < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0)
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
najdene | sort -u > "$tmp/najdene"
grep -vE '^[[:space:]]*(#|$)' "$vynimky" | sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//' | sort -u > "$tmp/zoznam"

chyby=0
while IFS= read -r r; do
  echo "FAIL: upward include: $r" >&2
  chyby=$((chyby + 1))
done < <(comm -23 "$tmp/najdene" "$tmp/zoznam")
while IFS= read -r r; do
  echo "FAIL: listed exception no longer exists, remove it from the list: $r" >&2
  chyby=$((chyby + 1))
done < <(comm -13 "$tmp/najdene" "$tmp/zoznam")
while IFS= read -r r; do
  echo "FAIL: no exception is allowed for $r" >&2
  chyby=$((chyby + 1))
done < <(grep -E "^($spodne|ovladace)/" "$tmp/zoznam")

if ((chyby > 0)); then
  echo "$chyby problem(s); upward includes still listed: $(wc -l < "$tmp/zoznam")" >&2
  exit 1
fi
echo "ok: every include points down ($(wc -l < "$tmp/zoznam") listed exceptions left)"
