#!/usr/bin/env bash
# Replays each fuzz target's kept corpus, then fuzzes it for a bounded time.
# New inputs go to a scratch folder, never into the kept corpus.
set -uo pipefail
build=$1
corpus=$2
seconds=${FUZZ_SECONDS:-20}
status=0
for bin in "$build"/fuzz_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  name=${name#fuzz_}
  scratch=$(mktemp -d)
  mkdir -p "$corpus/$name"
  echo "fuzz: $name (${seconds}s)"
  if ! "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 \
      -artifact_prefix="$scratch/" "$scratch" "$corpus/$name" >"$scratch/log" 2>&1; then
    echo "fuzz: $name FAILED"; tail -n 40 "$scratch/log"; status=1
  fi
  rm -rf "$scratch"
done
exit $status
