#!/usr/bin/env bash
# The window's cost on a still screen and its worst hitch in a scene switch, under a virtual display.
#   bench/window-idle.sh PROGRAM ASSET_DIR [SECONDS [STAGE]]
# Plays the title, opens the book (the opening marked as seen, the sign-in dialog closed), then
# leaves the book still for SECONDS (default 10) and quits; with a STAGE id, goes from the title
# straight to that stage instead and leaves it still. Prints the program's --stats line: the CPU
# share of a core over the whole run and the worst frame of a scene switch. Run it several times
# on a quiet machine; other builds running at once inflate both.
set -eu
veru=$1
assets=$2
still=${3:-10}
stage=${4:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"version": 1, "values": {"CheckOpening": true}}' >"$data/save.json"
# Title start (pixels 202, 529 of the 405 x 720 window), then the sign-in dialog's close button.
if [ -n "$stage" ]; then
    printf '%s close\n' "$((2 + still))" >"$data/input.txt"
    set -- --stage "$stage"
else
    printf '1.0 click 202 529\n4.0 click 365 129\n%s close\n' "$((5 + still))" >"$data/input.txt"
    set --
fi
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
    "$veru" --data "$data" --assets "$assets" --script "$data/input.txt" --stats "$@" 2>/dev/null | grep "^veru:"
