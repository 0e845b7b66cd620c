#!/usr/bin/env bash
# The literal check itself, on a file of its own: translated, commented and allowed Slovak texts
# pass; one outside the translation system, one beside a translated one and an allowed line whose
# literal is gone fail.
set -uo pipefail
kontrola=$(realpath "$(dirname "$0")/kontrola_literalov.pl")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chyby=0
# over NAME EXPECTED-STATUS TEXT-IN-OUTPUT: the check on $tmp/src with $tmp/povolene.txt.
over() {
  local vystup status
  vystup=$(perl "$kontrola" "$tmp/src" "$tmp/povolene.txt" 2>&1)
  status=$?
  if [[ $status -ne $2 || $vystup != *"$3"* ]]; then
    echo "FAIL: $1 (status $status): $vystup" >&2
    chyby=$((chyby + 1))
  else
    echo "ok: $1"
  fi
}

mkdir -p "$tmp/src/app"
cat > "$tmp/src/app/a.cpp" <<'CPP'
// "Komentár s diakritikou" is no text of the program.
/* ani "tento" "č" */
const char* const kTypy[] = {QT_TRANSLATE_NOOP("Texty", "Cievka"), QT_TRANSLATE_NOOP("Texty", "Dióda")};
void f() {
  char c = '"';
  setText(tr("Pridať %1").arg(QStringLiteral("x")));
  zobraz(QCoreApplication::translate("Modul", "Prvá časť, "
                                     "druhá časť"));
  QString jazyk = QStringLiteral("slovenčina");
}
CPP
printf '# data\napp/a.cpp\tslovenčina\n' > "$tmp/povolene.txt"
over "translated, commented and allowed texts" 0 ""

echo 'void g() { l->setText(QStringLiteral("Uložiť")); }' >> "$tmp/src/app/a.cpp"
over "a Slovak literal outside tr()" 1 'app/a.cpp:11: "Uložiť"'

sed -i '$d' "$tmp/src/app/a.cpp"
echo 'void h() { l->setText(tr("%1 z %2").arg(QStringLiteral("všetkých"))); }' >> "$tmp/src/app/a.cpp"
over "a literal beside a translated one" 1 '"všetkých"'

sed -i '$d' "$tmp/src/app/a.cpp"
sed -i 's/QStringLiteral("slovenčina")/QStringLiteral("sk")/' "$tmp/src/app/a.cpp"
over "an allowed literal that is gone" 1 "no longer in the sources"

exit $((chyby > 0))
