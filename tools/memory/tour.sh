#!/bin/sh
# The memory tour of the release build at 1920x1080: a new game past its tutorial is made with the
# debug build (its developer keys skip the tutorial and open the town), then the release build
# tours the scenes twice with --dev-memory, and the bare window probe is measured on the same
# display. Needs an X display (DISPLAY, e.g. an Xvfb at 1920x1080) and both builds.
#   tools/memory/tour.sh [build/debug] [build/release]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
debug=${1:-build/debug}
release=${2:-build/release}
"$here/play.sh" "$debug" "$release" "$here/tour.input" \
    "Input script|Visit of|^\[info\] In |pictures on the device|mixer:|skeleton data" --dev-memory
"$release/bench/memory/bench_window_probe" --window 1920x1080 2>/dev/null | grep BM_
