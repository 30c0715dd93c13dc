#!/usr/bin/env bash
# Replays each fuzz target's kept corpus, then fuzzes it for a bounded time.
# New inputs go to a scratch folder, never into the kept corpus. A run fails on a crash, a leak, a
# timeout or any sanitizer report in its log, also one that let the run go on; the input that failed
# and the log stay in <build>/fuzz-failures/<target>/ for a person to replay.
set -uo pipefail
build=$1
corpus=$2
seconds=${FUZZ_SECONDS:-20}
[ -d "$build" ] || { echo "fuzz: no build folder $build"; exit 2; }
failures="$build/fuzz-failures"
rm -rf "$failures"  # what an earlier run kept belongs to that run's code
status=0
for bin in "$build"/fuzz_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  name=${name#fuzz_}
  scratch=$(mktemp -d)
  kept="$failures/$name"
  mkdir -p "$corpus/$name" "$kept"
  echo "fuzz: $name (${seconds}s)"
  "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$kept/" "$scratch" "$corpus/$name" >"$scratch/log" 2>&1
  code=$?
  if [ "$code" -ne 0 ] || grep -qE 'runtime error:|ERROR: [A-Za-z]*Sanitizer' "$scratch/log"; then
    cp "$scratch/log" "$kept/log"
    echo "fuzz: $name FAILED (exit $code); input and log kept in $kept"
    grep -m 5 -E 'runtime error:|SUMMARY:' "$scratch/log"
    tail -n 40 "$scratch/log"
    status=1
  else
    rm -rf "$kept"
  fi
  rm -rf "$scratch"
done
rmdir "$failures" 2>/dev/null
exit $status
