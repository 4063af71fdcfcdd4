#!/bin/sh
# The window's frame times of the release build at 1920x1080 on one renderer: a new game past its
# tutorial is made with the debug build (as for the memory tour), then the release build plays
# frames.input with --dev-frame-times. Needs an X display (DISPLAY, e.g. an Xvfb at 1920x1080).
#   SDL_RENDER_DRIVER=software|opengl tools/memory/frames.sh [build/debug] [build/release]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
debug=${1:-build/debug}
release=${2:-build/release}
"$here/play.sh" "$debug" "$release" "$here/frames.input" "Input script: frame|Frame times|^\[info\]   visit" \
    --dev-frame-times
