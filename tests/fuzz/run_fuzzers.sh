#!/usr/bin/env bash
# Replays each fuzz target's kept corpus, then fuzzes it for a bounded time; the targets run side by
# side. New inputs go to a scratch folder, never into the kept corpus. A run fails on a crash, a leak,
# a timeout or any sanitizer report in its log, also one that let the run go on; the input that failed
# and the log stay in <build>/fuzz-failures/<target>/ for a person to replay.
set -uo pipefail
build=$(cd "$1" 2>/dev/null && pwd) || { echo "fuzz: no build folder $1"; exit 2; }
corpus=$(mkdir -p "$2" && cd "$2" && pwd)
seconds=${FUZZ_SECONDS:-20}
failures="$build/fuzz-failures"
rm -rf "$failures"  # what an earlier run kept belongs to that run's code
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fuzz_one NAME BINARY: one target's run; its verdict goes to $work/NAME.verdict, its report to
# $work/NAME.report.
fuzz_one() {
  local name=$1 bin=$2 scratch="$work/$1" kept="$failures/$1" code
  mkdir -p "$scratch" "$corpus/$name" "$kept"
  "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$kept/" "$scratch" "$corpus/$name" >"$work/$name.log" 2>&1
  code=$?
  if [ "$code" -ne 0 ] || grep -qE 'runtime error:|ERROR: [A-Za-z]*Sanitizer' "$work/$name.log"; then
    cp "$work/$name.log" "$kept/log"
    {
      echo "fuzz: $name FAILED (exit $code); input and log kept in $kept"
      grep -m 5 -E 'runtime error:|SUMMARY:' "$work/$name.log"
      tail -n 40 "$work/$name.log"
    } >"$work/$name.report"
    echo failed >"$work/$name.verdict"
  else
    rm -rf "$kept"
    echo "fuzz: $name passed" >"$work/$name.report"
    echo passed >"$work/$name.verdict"
  fi
}

names=()
for bin in "$build"/fuzz_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  name=${name#fuzz_}
  names+=("$name")
  fuzz_one "$name" "$bin" &
done
echo "fuzz: ${names[*]} side by side (${seconds}s each)"
wait

status=0
for name in "${names[@]}"; do
  cat "$work/$name.report"
  [ "$(cat "$work/$name.verdict" 2>/dev/null)" = passed ] || status=1
done
rmdir "$failures" 2>/dev/null
exit $status
