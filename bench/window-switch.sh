#!/usr/bin/env bash
# The worst frame of a switch from the stage-select book into a stage, clicked in the running
# window under a virtual display.
#   bench/window-switch.sh PROGRAM ASSET_DIR [RUNS [STAGE...]]
# For each stage (default 1 12 31 66: two room stages, two scene stages) and each of RUNS runs
# (default 3): the stage is the last one unlocked, so the book opens at its page; the title's start
# button opens the book, the sign-in dialog is closed, the stage's cell is clicked and its first two
# seconds are played. Prints the worst frame of the switch into the stage (from the program's
# --stats line) per run and the worst of the runs, with the load average before and after. Other
# builds running at once inflate the figures.
# The save file is the one a player has when the stage is the next: the opening seen and, past
# stage 1, the language the room stages save at their start, as the game writes it. Stage 1 is
# then a first room stage ever, whose start writes the save file to disk (durably) in the switch.
set -eu
veru=$1
assets=$2
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(1 12 31 66)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The cell's centre in the 405 x 720 window: six cells a page at (+-150, 290 | 0 | -290) in the
# book, which sits 40 units above the centre of the 720 x 1280 design.
cell_pixel() {
    local place=$((($1 - 1) % 6))
    local x=$((place % 2 ? 150 : -150)) y=$((290 - 290 * (place / 2) + 40))
    awk -v x="$x" -v y="$y" 'BEGIN { printf "%.0f %.0f", 202.5 + x * 0.5625, 360 - y * 0.5625 }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for stage in "${stages[@]}"; do
    worst=0
    figures=()
    for _ in $(seq 1 "$runs"); do
        rm -rf "${data:?}"/*
        if [ "$stage" -gt 1 ]; then
            echo '{"version":1,"values":{"CheckOpening":true,"Localize":"Chinese"}}' >"$data/save.json"
        else
            echo '{"version":1,"values":{"CheckOpening":true}}' >"$data/save.json"
        fi
        echo "{\"version\": 1, \"values\": {\"UnlockStage\": $stage}}" >"$data/prefs.json"
        # Title start (pixels 202, 529), the sign-in dialog's close button, the stage's cell.
        printf '1.0 click 202 529\n4.0 click 365 129\n6.0 click %s\n8.0 close\n' "$(cell_pixel "$stage")" \
            >"$data/input.txt"
        line=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
            "$veru" --data "$data" --assets "$assets" --script "$data/input.txt" --stats 2>/dev/null |
            grep "^veru:.*worst frame of a scene switch")
        # The switches in order, "(Title 12.3, StageSelect 25.0, StageRy 45.6)": the stage's is the last.
        figure=$(sed -E 's/.*worst frame of a scene switch [0-9.]+ ms \(([^)]*)\).*/\1/' <<<"$line" |
            awk -F', ' '{ n = split($NF, w, " "); print w[1] " " w[n] " " NF }')
        read -r scene ms count <<<"$figure"
        [ "$count" -ge 3 ] || {
            echo "stage $stage: the click did not switch into it: $line" >&2
            exit 1
        }
        figures+=("$ms")
        worst=$(awk -v a="$worst" -v b="$ms" 'BEGIN { print (b > a ? b : a) }')
    done
    echo "stage $stage ($scene): worst switch frame ${figures[*]} ms; worst $worst ms"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
