#!/usr/bin/env bash
# The translations are complete and current: lupdate run over the sources on a copy of each
# translations/*.ts finds no text to add and none that is gone, and leaves no entry unfinished,
# vanished or obsolete; lupdate itself warns of nothing (a tr() it cannot place, for one).
#   tests/preklady/kontrola_prekladov.sh SRC TRANSLATIONS LUPDATE
set -uo pipefail

src=${1:?usage: kontrola_prekladov.sh SRC TRANSLATIONS LUPDATE}
preklady=${2:?usage: kontrola_prekladov.sh SRC TRANSLATIONS LUPDATE}
lupdate=${3:-lupdate}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

zle=0
pocet=0
for ts in "$preklady"/*.ts; do
  [[ -e $ts ]] || continue
  pocet=$((pocet + 1))
  meno=$(basename "$ts")
  cp "$ts" "$tmp/$meno"
  # The options the build's update_translations target uses (src/CMakeLists.txt).
  if ! "$lupdate" -locations none -no-ui-lines -source-language sk_SK "$src" -ts "$tmp/$meno" >"$tmp/vystup" 2>"$tmp/chyby"; then
    echo "FAIL: $meno: lupdate failed" >&2
    cat "$tmp/chyby" >&2
    zle=1
    continue
  fi
  if [[ -s $tmp/chyby ]]; then
    echo "FAIL: $meno: lupdate warns:" >&2
    cat "$tmp/chyby" >&2
    zle=1
  fi
  nedokoncene=$(grep -c 'type="unfinished"' "$tmp/$meno")
  zastarane=$(grep -cE 'type="(vanished|obsolete)"' "$tmp/$meno")
  if ((nedokoncene > 0)); then
    echo "FAIL: $meno: $nedokoncene unfinished (translate them in Qt Linguist):" >&2
    grep -B1 'type="unfinished"' "$tmp/$meno" | grep '<source>' | head -20 >&2
    zle=1
  fi
  if ((zastarane > 0)); then
    echo "FAIL: $meno: $zastarane vanished or obsolete (their source texts are gone; drop them with lupdate -no-obsolete):" >&2
    grep -B1 -E 'type="(vanished|obsolete)"' "$tmp/$meno" | grep '<source>' | head -20 >&2
    zle=1
  fi
  if ! cmp -s "$ts" "$tmp/$meno"; then
    echo "FAIL: $meno is not up to date with the sources (cmake --build build --target update_translations):" >&2
    diff "$ts" "$tmp/$meno" | head -20 >&2
    zle=1
  fi
  echo "$meno: $(grep -c '<message' "$ts") texts, $nedokoncene unfinished, $zastarane obsolete"
done
if ((pocet == 0)); then
  echo "FAIL: no .ts file in $preklady" >&2
  exit 1
fi
exit $zle
