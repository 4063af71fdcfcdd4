#!/bin/sh
# The window's frame times of the release build at 1920x1080 on one renderer: a new game past its
# tutorial is made with the debug build (as for the memory tour), then the release build plays
# frames.input with --dev-frame-times. Needs an X display (DISPLAY, e.g. an Xvfb at 1920x1080).
#   SDL_RENDER_DRIVER=software|opengl tools/memory/frames.sh [build/debug] [build/release]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
debug=${1:-build/debug}
release=${2:-build/release}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=/dev/null XDG_DATA_HOME="$data"
ASAN_OPTIONS=detect_leaks=0 "$debug/vize" --input "$here/new_game.input" --frames 900 > "$data/new_game.log" 2>&1
"$release/vize" --window 1920x1080 --dev-frame-times --input "$here/frames.input" > "$data/frames.log" 2>&1 &
game=$!
# The script ends in the town; the game is closed a little after, and logs its frame times.
while kill -0 "$game" 2>/dev/null && ! grep -q "Input script: done" "$data/frames.log"; do sleep 2; done
kill -TERM "$game" 2>/dev/null || true
wait "$game" || true
grep -E "Input script: frame|Frame times|^\[info\]   visit" "$data/frames.log"
