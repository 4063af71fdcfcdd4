#!/bin/sh
# Plays an input script in the release build's window at 1920x1080 on a new game past its tutorial
# (made first with the debug build, whose developer keys skip the tutorial and open the town: see
# new_game.input), in a data folder of its own, and prints the lines of its log that match a
# pattern. Needs an X display (DISPLAY, e.g. an Xvfb at 1920x1080) and both builds.
#   tools/memory/play.sh <debug> <release> <input> <pattern> [flags for the game...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
debug=$1 release=$2 input=$3 pattern=$4
shift 4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=/dev/null XDG_DATA_HOME="$data"
ASAN_OPTIONS=detect_leaks=0 "$debug/vize" --input "$here/new_game.input" --frames 900 > "$data/new_game.log" 2>&1
"$release/vize" --window 1920x1080 "$@" --input "$input" > "$data/play.log" 2>&1 &
game=$!
# The scripts end in the town; the game is closed a little after.
while kill -0 "$game" 2>/dev/null && ! grep -q "Input script: done" "$data/play.log"; do sleep 2; done
sleep 3
kill -TERM "$game" 2>/dev/null || true
wait "$game" || true
grep -E "$pattern" "$data/play.log"
