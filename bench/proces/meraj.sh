#!/usr/bin/env bash
# Whole processes side by side under Xvfb, against a local orbeta-lab on 127.0.0.1:8080 (the
# program's built-in address): a bare Qt main window of the program's size with a menu bar,
# orbeta without the W4 module (as a build without Qt WebEngine: the program is the same, the
# module is not beside it), the same in English (--jazyk en, its translation beside it) and
# orbeta with the module beside it (the run command's build).
# Start-up: from the process start until its main window is mapped; memory: resident set 2 s
# later. The programs alternate; medians of N rounds. A last row starts orbeta while the
# laboratory is stopped (SIGSTOP: it takes connections and never answers). Then the W4 tab's
# first show in a fresh process (module and engine loaded, page loaded), median of N.
#   bench/proces/meraj.sh [N]      (N = 5; builds what it needs into build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
n=${1:-5}
koren=$PWD
export CCACHE_BASEDIR="$koren"
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target orbeta orbeta_lrelease orbeta-lab orb_meraj_start orb_okno_holy orb_run_folder orb_lab_data >/dev/null
modul=no
if [[ -f build/orbeta-w4.so ]] || grep -q "orbeta-w4.so" build/build.ninja; then
  cmake --build build --target orb_w4_prvy >/dev/null
  modul=yes
fi
b=$koren/build

tmp=$(mktemp -d)
xvfb_pid="" lab_pid=""
upratanie() {
  [[ -n "$lab_pid" ]] && kill "$lab_pid" 2>/dev/null && wait "$lab_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap upratanie EXIT

# A display of its own, without a window manager: the program's window is the first one mapped.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3> "$tmp/display" 2> "$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$tmp/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The measurement notebook of these runs, not the user's.
export XDG_DATA_HOME="$tmp/data"
# As root the browser engine runs only without its sandbox, a choice made here as in run.sh.
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1

# The program's working folder and the laboratory's data, copied so the runs change nothing.
cp -r "$b/run" "$tmp/run"
rm -rf "$tmp/run/orbeta.ini" "$tmp/run/lab.log" "$tmp/run/lab.out"
mkdir "$tmp/bez"
cp "$b/orbeta" "$tmp/bez/orbeta"
cp -r "$b/translations" "$tmp/bez/translations"
"$b/orbeta-lab" --data "$tmp/run/lab" --port 8080 > "$tmp/lab.out" 2> "$tmp/lab.log" &
lab_pid=$!
for _ in $(seq 100); do grep -q "listening on" "$tmp/lab.out" && break; sleep 0.1; done
if ! grep -q "listening on" "$tmp/lab.out"; then
  echo "orbeta-lab does not listen on 127.0.0.1:8080 (is the port taken?):" >&2
  cat "$tmp/lab.log" >&2
  exit 1
fi


meraj() {  # name program...: one start, appended to $tmp/v-<name>
  local meno=$1
  shift
  # The meter ends each program with SIGTERM, which leaves the notebook's lock behind as a crash
  # would; every start is measured as after a clean exit.
  rm -f "$XDG_DATA_HOME/orbeta/zapisnik.sqlite.lock"
  (cd "$tmp/run" && "$b/bench/orb_meraj_start" 2000 "$@") >> "$tmp/v-$meno" 2>> "$tmp/chyby.log"
}
spusti() {  # name: one start of that program
  case $1 in
    holy) meraj holy "$b/bench/orb_okno_holy" ;;
    zaseknuty) meraj zaseknuty "$b/orbeta" ;;
    bez) meraj bez "$tmp/bez/orbeta" ;;
    en) meraj en "$tmp/bez/orbeta" --jazyk en ;;
    s) meraj s "$b/orbeta" ;;
  esac
}
programy=(holy)
programy+=(bez en)
[[ $modul == yes ]] && programy+=(s)
for ((i = 0; i < n; i++)); do
  for p in "${programy[@]}"; do spusti "$p"; done
done
# The laboratory hangs: the window must not wait for it.
kill -STOP "$lab_pid"
for ((i = 0; i < n; i++)); do spusti zaseknuty; done
kill -CONT "$lab_pid"
programy+=(zaseknuty)

median() {  # column of file
  awk -v k="$2" '{print $k}' "$1" | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'
}
t0=$(median "$tmp/v-holy" 1); m0=$(median "$tmp/v-holy" 2)
declare -A nazov=(
  [holy]="a bare Qt 6 main window of the same size with a menu bar"
  [zaseknuty]="\`orbeta\` while the laboratory hangs (stopped: it never answers)"
  [bez]="\`orbeta\` without the W4 module (a build without Qt WebEngine)"
  [en]="the same in English (\`--jazyk en\`)"
  [s]="\`orbeta\` with the W4 module beside it, not yet used (the run command's build)")
echo "Median of $n, whole processes under Xvfb, against orbeta-lab on 127.0.0.1 ($(nproc) cores):"
echo
echo "| program | start | memory |"
echo "|---|---|---|"
for p in "${programy[@]}"; do
  t=$(median "$tmp/v-$p" 1); m=$(median "$tmp/v-$p" 2)
  if [[ $p == holy ]]; then
    awk -v t="$t" -v m="$m" -v n="${nazov[$p]}" 'BEGIN {printf "| %s | %.0f ms | %.0f MB |\n", n, t, m / 1024}'
  else
    awk -v t="$t" -v m="$m" -v t0="$t0" -v m0="$m0" -v n="${nazov[$p]}" \
      'BEGIN {printf "| %s | %.0f ms (%.2f×) | %.0f MB (%.2f×) |\n", n, t, t / t0, m / 1024, m / m0}'
  fi
done

if [[ $modul == yes ]]; then
  for ((i = 0; i < n; i++)); do
    (cd "$tmp/run" && "$b/bench/orb_w4_prvy" "http://127.0.0.1:8080/orb/soft/watta/uploaded/") >> "$tmp/w4" \
      2>> "$tmp/chyby.log"
  done
  echo
  awk -v v="$(median "$tmp/w4" 1)" -v s="$(median "$tmp/w4" 2)" -v n="$n" \
    'BEGIN {printf "W4 tab, first show (median of %d): the view stands in the tab after %.0f ms, the page has loaded after %.0f ms.\n", n, v, s}'
fi
