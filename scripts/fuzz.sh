#!/usr/bin/env bash
# Runs every fuzz program of the `fuzz` preset for a while (seconds each, 600 by default) from the
# seed corpora in fuzz/corpus. New inputs and the programs' data folders live in one temporary
# folder that goes when the script ends, however it ends; a crashing input is copied to
# fuzz-crashes/<target>/ in the current folder first (see README: "Fuzzing").
set -euo pipefail
seconds="${1:-600}"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/vize-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
status=0
for t in slot record preferences scene; do
  mkdir -p "$work/$t/corpus" "$work/$t/tmp"
  echo "fuzz_$t: ${seconds} s"
  if ! (cd "$work/$t" && TMPDIR="$work/$t/tmp" "$root/build/fuzz/fuzz/fuzz_$t" corpus "$root/fuzz/corpus/$t" \
          -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=0 >"$work/$t/log" 2>&1); then
    status=1
    tail -n 40 "$work/$t/log"
    mkdir -p "fuzz-crashes/$t"
    cp "$work/$t"/crash-* "$work/$t"/timeout-* "$work/$t"/oom-* "fuzz-crashes/$t/" 2>/dev/null || true
  fi
done
exit $status
