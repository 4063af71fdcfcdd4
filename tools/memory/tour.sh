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
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=/dev/null XDG_DATA_HOME="$data"
ASAN_OPTIONS=detect_leaks=0 "$debug/vize" --input "$here/new_game.input" --frames 900 > "$data/new_game.log" 2>&1
"$release/vize" --window 1920x1080 --dev-memory --input "$here/tour.input" > "$data/tour.log" 2>&1 &
game=$!
# The script ends in the town; the game is closed a little after.
while kill -0 "$game" 2>/dev/null && ! grep -q "Input script: done" "$data/tour.log"; do sleep 2; done
sleep 3
kill -TERM "$game" 2>/dev/null || true
wait "$game" || true
grep -E "Input script|Visit of|^\[info\] In |pictures on the device|mixer:|skeleton data" "$data/tour.log"
"$release/bench/memory/bench_window_probe" --window 1920x1080 2>/dev/null | grep BM_
