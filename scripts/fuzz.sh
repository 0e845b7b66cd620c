#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang, into build-fuzz/) and runs each of them for
# a set time, starting from its seed corpus in fuzz/corpus/<name>/.
#   scripts/fuzz.sh              every target, 60 s each
#   scripts/fuzz.sh 600          every target, 600 s each
#   scripts/fuzz.sh 60 ini odpoved   only these targets
# Fails when a target crashes, leaks, hangs, breaks one of its invariants or a sanitizer reports;
# the input that did it is kept in build-fuzz/artifacts/<name>/. What a run learns is kept in
# build-fuzz/corpus/<name>/ (not in the repository's seeds) and reused by the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
sekundy="${1:-60}"
shift || true
scripts/setup-deps.sh --fuzz
export CCACHE_BASEDIR="$PWD"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

if (($# > 0)); then
  ciele=("$@")
else
  ciele=()
  for f in fuzz/fuzz_*.cpp; do n=$(basename "$f" .cpp); ciele+=("${n#fuzz_}"); done
fi

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

zlyhalo=()
suhrn=()
for c in "${ciele[@]}"; do
  korpus="build-fuzz/corpus/$c"
  artefakty="build-fuzz/artifacts/$c/"
  log="build-fuzz/fuzz-$c.log"
  mkdir -p "$korpus" "$artefakty"
  echo "== fuzz_$c for $sekundy s"
  seeds=()
  [[ -d "fuzz/corpus/$c" ]] && seeds+=("fuzz/corpus/$c")
  if build-fuzz/fuzz/"fuzz_$c" -max_total_time="$sekundy" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$artefakty" "$korpus" "${seeds[@]}" >"$log" 2>&1; then
    vysledok=ok
  else
    vysledok=FAILED
    zlyhalo+=("$c")
    grep -E "ERROR|invariant broken|SUMMARY|Test unit written" "$log" | head -20 || true
  fi
  behy=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  suhrn+=("$(printf '%-14s %-7s %12s executions' "$c" "$vysledok" "${behy:-?}")")
done

echo
printf '%s\n' "${suhrn[@]}"
if ((${#zlyhalo[@]} > 0)); then
  echo "Failed: ${zlyhalo[*]} (logs in build-fuzz/fuzz-<name>.log)" >&2
  exit 1
fi
