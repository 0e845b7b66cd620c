#!/usr/bin/env bash
# The include check itself, on a small tree of its own: it passes a clean tree and fails on a new
# upward include, on a listed exception that is gone and on an exception for a lower folder.
set -uo pipefail
kontrola=$(realpath "$(dirname "$0")/kontrola_includov.sh")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chyby=0
# over NAME EXPECTED-STATUS TEXT-IN-OUTPUT: runs the check on $tmp/src with $tmp/vynimky.txt.
over() {
  local vystup status
  vystup=$("$kontrola" "$tmp/src" "$tmp/vynimky.txt" 2>&1)
  status=$?
  if [[ $status -ne $2 || $vystup != *"$3"* ]]; then
    echo "FAIL: $1 (status $status): $vystup" >&2
    chyby=$((chyby + 1))
  else
    echo "ok: $1"
  fi
}

mkdir -p "$tmp/src"/{app,editor,session,measuring,ovladace,schema,web,config,shared,siete}
echo '#include "schema/schema.h"' > "$tmp/src/editor/a.cpp"
echo '#include "app/orbeta.h"' > "$tmp/src/editor/b.cpp"
echo '#include "siete/sloty.h"' > "$tmp/src/schema/c.cpp"
echo '#include "measuring/uloha.h"' > "$tmp/src/measuring/d.cpp"
printf '# known\neditor/b.cpp -> app/orbeta.h\n' > "$tmp/vynimky.txt"
over "a clean tree with its one exception" 0 "1 listed exceptions left"

echo '#include "../measuring/uloha.h"' >> "$tmp/src/schema/c.cpp"
over "schema/ including measuring/" 1 "upward include: schema/c.cpp -> measuring/uloha.h"
echo '#include "siete/sloty.h"' > "$tmp/src/schema/c.cpp"

echo '  #  include <app/okna.h>' > "$tmp/src/session/e.h"
over "session/ including app/" 1 "upward include: session/e.h -> app/okna.h"
rm "$tmp/src/session/e.h"

echo '#include "session/relaciamodel.h"' > "$tmp/src/shared/f.h"
printf 'editor/b.cpp -> app/orbeta.h\nshared/f.h -> session/relaciamodel.h\n' > "$tmp/vynimky.txt"
over "an exception for shared/" 1 "no exception is allowed for shared/f.h -> session/relaciamodel.h"
rm "$tmp/src/shared/f.h"

# The shared controls lie between: the windows' folders include them, they include none of
# those, and nothing below includes them.
printf 'editor/b.cpp -> app/orbeta.h\n' > "$tmp/vynimky.txt"
echo '#include "ovladace/ovladace.h"' > "$tmp/src/session/g.cpp"
echo '#include "shared/cvars.h"' > "$tmp/src/ovladace/h.cpp"
over "session/ including ovladace/, ovladace/ including shared/" 0 "1 listed exceptions left"
echo '#include "editor/plocha.h"' >> "$tmp/src/ovladace/h.cpp"
over "ovladace/ including editor/" 1 "upward include: ovladace/h.cpp -> editor/plocha.h"
echo '#include "shared/cvars.h"' > "$tmp/src/ovladace/h.cpp"
echo '#include "ovladace/bezpecne.h"' > "$tmp/src/web/i.cpp"
over "web/ including ovladace/" 1 "upward include: web/i.cpp -> ovladace/bezpecne.h"
rm "$tmp/src/web/i.cpp"

echo '#include "schema/schema.h"' > "$tmp/src/editor/b.cpp"
printf 'editor/b.cpp -> app/orbeta.h\n' > "$tmp/vynimky.txt"
over "an exception whose include is gone" 1 "listed exception no longer exists, remove it from the list: editor/b.cpp -> app/orbeta.h"

exit $((chyby > 0))
