#!/usr/bin/env bash
# Runs one libFuzzer harness for FUZZ_SECONDS (30 by default):
#   run-fuzz.sh HARNESS CORPUS [-flag=...] SEED_DIR...
# New inputs go to CORPUS; the seed folders are only read. A crash, a leak,
# undefined behaviour, a hang of 10 s or more, or a failed property fails the
# run, and the input that did it is kept as CORPUS.crash-*, .leak-*, ...
set -euo pipefail
harness=$1
corpus=$2
shift 2
mkdir -p "$corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec "$harness" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$corpus." "$corpus" "$@"
