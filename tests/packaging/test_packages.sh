#!/usr/bin/env bash
# Checks the Debian packages: names, dependencies and files; the launcher's first and second
# start in a temporary home; the desktop entry; the systemd unit; the laboratory started from
# the unpacked files; the seeding of a service's data folder.
#   tests/packaging/test_packages.sh DIR           the packages in DIR (build/packages)
#   tests/packaging/test_packages.sh --build DIR   makes them first with cpack in the build folder DIR
set -uo pipefail

if [[ ${1:-} == --build ]]; then
  build=$(cd "$2" && pwd)
  balik=$(mktemp -d)
  trap 'rm -rf "$balik"' EXIT
  (cd "$build" && cpack -G DEB -B "$balik" >/dev/null) || { echo "FAIL: cpack" >&2; exit 1; }
  set -- "$balik"
fi
packages=$(cd "${1:?usage: test_packages.sh DIR}" && pwd)
tmp=$(mktemp -d)
lab_pid=
koniec() {
  [[ -n $lab_pid ]] && kill "$lab_pid" 2>/dev/null
  rm -rf "$tmp"
  [[ -n ${balik:-} ]] && rm -rf "$balik"
}
trap koniec EXIT

chyby=0
chyba() { echo "FAIL: $*" >&2; chyby=$((chyby + 1)); }
ok() { echo "ok: $*"; }
# over DESCRIPTION COMMAND...: the command must succeed.
over() { local popis=$1; shift; if "$@"; then ok "$popis"; else chyba "$popis"; fi; }

shopt -s nullglob
klient=("$packages"/orbeta_*.deb)
lab=("$packages"/orbeta-lab_*.deb)
if (( ${#klient[@]} != 1 || ${#lab[@]} != 1 )); then
  echo "FAIL: expected one orbeta_*.deb and one orbeta-lab_*.deb in $packages" >&2
  ls -l "$packages" >&2
  exit 1
fi

# --- control fields: dependencies derived from the linked libraries -------------------------
zavisi() { # PACKAGE-FILE NAME...: each NAME is among the package's dependencies
  local deps; deps=$(dpkg-deb -f "$1" Depends)
  shift
  for d in "$@"; do
    grep -qE "(^|, )$d( |,|$)" <<<"$deps" || { echo "  missing dependency $d in: $deps" >&2; return 1; }
  done
}
over "orbeta depends on Qt (its network module too), libjpeg, its plugins and a font" \
  zavisi "${klient[0]}" libqt6widgets6 libqt6gui6 libqt6network6 libqt6sql6 libqt6sql6-sqlite libjpeg62-turbo libc6 qt6-qpa-plugins fonts-dejavu-core
over "orbeta does not depend on libcurl" bash -c '! dpkg-deb -f "$0" Depends | grep -q "libcurl"' "${klient[0]}"
over "orbeta-lab depends on libsodium, OpenSSL, libmicrohttpd, GnuTLS and ngspice" \
  zavisi "${lab[0]}" libsodium23 libssl3 libmicrohttpd12 libgnutls30 libngspice0 libc6
over "orbeta-lab no longer needs cpp-httplib" \
  bash -c '! dpkg-deb -f "$0" Depends | grep -q "libcpp-httplib"' "${lab[0]}"
over "package names" test "$(dpkg-deb -f "${klient[0]}" Package) $(dpkg-deb -f "${lab[0]}" Package)" = "orbeta orbeta-lab"
over "the laboratory's package has no client dependency" \
  bash -c '! dpkg-deb -f "$0" Depends | grep -q "libqt6"' "${lab[0]}"

# --- contents --------------------------------------------------------------------------------
obsah() { dpkg-deb -c "$1" | awk '{ print $6 }' | sed 's#^\./#/#; s#/$##'; }
subory() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }' | sed 's#^\./#/#' | sort; }
obsah "${klient[0]}" >"$tmp/klient.txt"
obsah "${lab[0]}" >"$tmp/lab.txt"
ma() { # LIST PATH...: every path is in the list
  local z=$1; shift
  for p in "$@"; do grep -qxF "$p" "$z" || { echo "  $p is missing" >&2; return 1; }; done
}
over "orbeta's files" ma "$tmp/klient.txt" \
  /usr/bin/orbeta /usr/lib/orbeta/orbeta /usr/share/orbeta/template.html /usr/share/orbeta/template_en.html \
  /usr/share/orbeta/schemy/delic.orb \
  /usr/share/orbeta/schemy/hviezda.orb /usr/share/orbeta/schemy/delic.orbu \
  /usr/share/orbeta/suciastky/R-1.bmp /usr/share/orbeta/suciastky/spojo-1.bmp \
  /usr/share/applications/orbeta.desktop /usr/share/icons/hicolor/scalable/apps/orbeta.svg \
  /usr/share/man/man1/orbeta.1.gz
over "orbeta's prediction: its worker beside the program, the models it simulates with" ma "$tmp/klient.txt" \
  /usr/lib/orbeta/orbeta-labsim /usr/share/orbeta/simulacia/modely.lib /usr/share/orbeta/simulacia/simulacia.ini \
  /usr/share/orbeta/simulacia/katalog.txt
over "orbeta's English translation, where the installed program looks for it" ma "$tmp/klient.txt" \
  /usr/share/orbeta/translations/orbeta_en.qm
over "orbeta depends on Qt's translations for Qt's own dialogs" \
  bash -c 'dpkg-deb -f "$0" Depends | grep -q "qt6-translations-l10n"' "${klient[0]}"
over "orbeta depends on ngspice for its prediction" bash -c 'dpkg-deb -f "$0" Depends | grep -q "libngspice"' "${klient[0]}"
over "orbeta-lab's files" ma "$tmp/lab.txt" \
  /usr/bin/orbeta-lab /usr/lib/orbeta-lab/orbeta-lab /usr/lib/orbeta-lab/orbeta-labsim \
  /usr/lib/orbeta-lab/orbeta-lab-seed /usr/lib/systemd/system/orbeta-lab@.service \
  /usr/share/orbeta-lab/data/katalog.txt /usr/share/orbeta-lab/data/nastavenia.ini \
  /usr/share/orbeta-lab/data/pouzivatelia.txt /usr/share/orbeta-lab/data/w4.html \
  /usr/share/orbeta-lab/data/modely.lib /usr/share/orbeta-lab/data/simulacia.ini \
  /usr/share/man/man1/orbeta-lab.1.gz
# The W4 page's module, where the build made one: the program looks for it beside itself.
if [[ -n ${build:-} && -f $build/orbeta-w4.so ]]; then
  over "the W4 page's module beside the program" ma "$tmp/klient.txt" /usr/lib/orbeta/orbeta-w4.so
fi
over "no file in both packages" test -z "$(comm -12 <(subory "${klient[0]}") <(subory "${lab[0]}"))"
over "nothing outside /usr" bash -c '! grep -vE "^/?(\.|usr(/.*)?)?$" "$0" "$1"' "$tmp/klient.txt" "$tmp/lab.txt"
over "the element pictures (at least 80)" test "$(grep -c "^/usr/share/orbeta/suciastky/.*\.bmp$" "$tmp/klient.txt")" -ge 80

koren=$tmp/koren
mkdir -p "$koren"
dpkg-deb -x "${klient[0]}" "$koren"
dpkg-deb -x "${lab[0]}" "$koren"
over "/usr/bin/orbeta-lab is a link to the program beside its worker" \
  test "$(readlink "$koren/usr/bin/orbeta-lab")" = ../lib/orbeta-lab/orbeta-lab
over "programs are stripped" bash -c '! file "$0" "$1" | grep -q "not stripped"' \
  "$koren/usr/lib/orbeta/orbeta" "$koren/usr/lib/orbeta-lab/orbeta-lab"

# --- desktop entry and unit --------------------------------------------------------------------
if command -v desktop-file-validate >/dev/null; then
  over "the desktop entry validates" bash -c 'v=$(desktop-file-validate "$0" 2>&1) && [[ -z $v ]] || { echo "$v" >&2; false; }' \
    "$koren/usr/share/applications/orbeta.desktop"
  over "the desktop entry starts the command orbeta with the icon orbeta" \
    bash -c 'grep -qx "Exec=orbeta" "$0" && grep -qx "Icon=orbeta" "$0"' "$koren/usr/share/applications/orbeta.desktop"
else
  echo "skipped: desktop-file-validate is missing (package desktop-file-utils)"
fi
if command -v systemd-analyze >/dev/null; then
  # An instance of the template, pointing at the unpacked files instead of /usr.
  mkdir -p "$tmp/unit"
  sed "s#/usr/#$koren/usr/#g" "$koren/usr/lib/systemd/system/orbeta-lab@.service" >"$tmp/unit/orbeta-lab@8081.service"
  over "systemd-analyze verify finds nothing to say about the unit" \
    bash -c 'v=$(systemd-analyze verify --man=no "$0" 2>&1) && [[ -z $v ]] || { echo "$v" >&2; false; }' \
    "$tmp/unit/orbeta-lab@8081.service"
  for k in DynamicUser=yes ProtectSystem=strict NoNewPrivileges=yes PrivateTmp=yes StateDirectory=orbeta-lab/%i; do
    over "the unit has $k" grep -qx "$k" "$tmp/unit/orbeta-lab@8081.service"
  done
else
  echo "skipped: systemd-analyze is missing"
fi

# --- the launcher in a temporary home -----------------------------------------------------------
# The program itself is replaced by a stand-in that notes where and with what it was started.
mv "$koren/usr/lib/orbeta/orbeta" "$koren/usr/lib/orbeta/orbeta.real"
cat >"$koren/usr/lib/orbeta/orbeta" <<'STUB'
#!/bin/sh
pwd -P >"$HOME/started-in"
printf '%s\n' "$@" >"$HOME/started-with"
STUB
chmod +x "$koren/usr/lib/orbeta/orbeta"
domov=$tmp/domov
mkdir -p "$domov"
spusti() { env -i HOME="$domov" PATH=/usr/bin:/bin "$@" "$koren/usr/bin/orbeta" --x; }
over "first start succeeds" spusti
w=$domov/.local/share/orbeta
over "the program ran in the working folder" test "$(cat "$domov/started-in")" = "$(cd "$w" && pwd -P)"
over "its arguments passed through" test "$(cat "$domov/started-with")" = --x
over "the pictures are a link to the installed ones" test "$(readlink "$w/suciastky")" = "$koren/usr/share/orbeta/suciastky"
over "the template is a copy the user may edit" bash -c '[[ -f $0 && ! -L $0 && -w $0 ]] && cmp -s "$0" "$1"' \
  "$w/template.html" "$koren/usr/share/orbeta/template.html"
over "the English template is a copy too" cmp -s "$w/template_en.html" "$koren/usr/share/orbeta/template_en.html"
over "the sample schema is in schemy" cmp -s "$w/schemy/delic.orb" "$koren/usr/share/orbeta/schemy/delic.orb"
over "the sample task is in schemy, beside its schema" cmp -s "$w/schemy/delic.orbu" "$koren/usr/share/orbeta/schemy/delic.orbu"
over "nothing else in the home" test "$(cd "$domov" && find . -mindepth 1 \( -type f -o -type l \) | grep -v '^./started-' | sort | tr '\n' ' ')" \
  = "./.local/share/orbeta/schemy/README.txt ./.local/share/orbeta/schemy/delic.orb ./.local/share/orbeta/schemy/delic.orbu ./.local/share/orbeta/schemy/hviezda.orb ./.local/share/orbeta/suciastky ./.local/share/orbeta/template.html ./.local/share/orbeta/template_en.html "

echo "<p>moja</p>" >"$w/template.html"
rm "$w/schemy/delic.orb"
echo x >"$w/schemy/moja.orb"
rm "$w/suciastky"
over "second start succeeds" spusti
over "second start keeps the edited template" test "$(cat "$w/template.html")" = "<p>moja</p>"
over "second start does not bring the deleted sample back" test ! -e "$w/schemy/delic.orb"
over "second start keeps the user's schema" test -f "$w/schemy/moja.orb"
over "second start restores a missing link" test -L "$w/suciastky"

rm -rf "$domov"/.local "$domov"/started-*
over "XDG_DATA_HOME chooses the working folder" spusti XDG_DATA_HOME="$domov/data"
over "the program ran in \$XDG_DATA_HOME/orbeta" test "$(cat "$domov/started-in")" = "$(cd "$domov/data/orbeta" && pwd -P)"
over "a relative XDG_DATA_HOME is ignored" bash -c 'rm -rf "$1/data"; env -i HOME="$1" XDG_DATA_HOME=rel PATH=/usr/bin:/bin "$0/usr/bin/orbeta" && test -d "$1/.local/share/orbeta"' \
  "$koren" "$domov"
mv "$koren/usr/lib/orbeta/orbeta.real" "$koren/usr/lib/orbeta/orbeta"

# --- the service's data folder ---------------------------------------------------------------------
seed=$tmp/var/8081
over "seeding fills a new data folder" "$koren/usr/lib/orbeta-lab/orbeta-lab-seed" "$seed"
over "with every default but the demo account" bash -c 'for f in "$0"/usr/share/orbeta-lab/data/*; do
    n=${f##*/}; [[ $n == pouzivatelia.txt ]] && continue; cmp -s "$f" "$1/$n" || exit 1; done
    [[ -f $1/pouzivatelia.txt ]] && ! grep -q "^[^#]" "$1/pouzivatelia.txt"' "$koren" "$seed"
echo "offline = 1" >"$seed/nastavenia.ini"
rm "$seed/w4.html"
over "seeding again keeps changes and adds what is missing" \
  bash -c '"$0" "$1" && grep -qx "offline = 1" "$1/nastavenia.ini" && test -f "$1/w4.html"' \
  "$koren/usr/lib/orbeta-lab/orbeta-lab-seed" "$seed"

# --- the laboratory from the unpacked files ---------------------------------------------------------
"$koren/usr/bin/orbeta-lab" --data "$koren/usr/share/orbeta-lab/data" --port 0 >"$tmp/lab.out" 2>"$tmp/lab.err" &
lab_pid=$!
for _ in $(seq 200); do
  grep -q "listening on" "$tmp/lab.out" && break
  kill -0 "$lab_pid" 2>/dev/null || break
  sleep 0.05
done
port=$(sed -n 's/.*listening on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$tmp/lab.out")
if [[ -n $port ]]; then
  odpoved=$(curl -s --max-time 10 -d "CMD=$(printf ServerStatus | base64)" "http://127.0.0.1:$port/orb/app/delphi.php")
  over "the installed laboratory answers with its defaults" test "$(base64 -d <<<"$odpoved")" = 1
  over "it finds its simulator worker" bash -c '! grep -q "orbeta-labsim" "$0"' "$tmp/lab.err"
else
  chyba "the installed laboratory did not start: $(cat "$tmp/lab.err")"
fi

if (( chyby )); then
  echo "$chyby check(s) failed" >&2
  exit 1
fi
echo "all package checks passed"
