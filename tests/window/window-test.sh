#!/usr/bin/env bash
# Plays the game window as a user would, on the test title scene.
#   window-test.sh nodisplay|screenshot|window|game PROGRAM ASSET_DIR
set -u
mode=$1
veru=$2
assets=$3
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The leak checker's tracer can crash while it stops the GL driver's worker threads at exit,
# which fails a run that leaked nothing. These runs test the window; the same game code runs
# leak-checked in every headless scenario, soak and explorer test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() {
    echo "FAIL ($mode): $*"
    exit 1
}

case $mode in
nodisplay)
    # No display at all: a clear message that points to what works without one, and status 1.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$veru" --data "$data" --assets "$assets" 2>&1)
    rc=$?
    [ "$rc" -eq 1 ] || fail "exit status $rc, expected 1; output: $out"
    grep -q "veru-play" <<<"$out" || fail "the message does not mention veru-play: $out"
    grep -q -- "--screenshot" <<<"$out" || fail "the message does not mention --screenshot: $out"
    # A wrong command line or a missing asset folder: status 2 and what was wrong.
    out=$("$veru" --after soon 2>&1)
    [ $? -eq 2 ] && grep -q "needs a number of seconds" <<<"$out" || fail "a bad --after gave: $out"
    out=$("$veru" --assets "$data/none" 2>&1)
    [ $? -eq 2 ] && grep -q "$data/none does not exist" <<<"$out" || fail "a missing asset folder gave: $out"
    ;;
screenshot)
    # Offscreen: no display needed, a 720 x 1280 PNG written.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        "$veru" --data "$data" --assets "$assets" --screenshot "$data/shot.png" --after 0.5 ||
        fail "exit status $?"
    size=$(od -An -tx1 -j16 -N8 "$data/shot.png" | tr -d ' \n')
    [ "$size" = "000002d000000500" ] || fail "expected a 720 x 1280 PNG, header says $size"
    ;;
window)
    # A real window under a virtual display, 405 x 720 pixels at first: the button (320 x 120 at
    # 0, -200 in the 720 x 1280 design) spans pixels 112-292 x 439-506. A click beside it, one on
    # it; then the window is made 900 wide, which adds bars of 247.5 pixels on both sides: a click
    # where the button was is in the bar, two 247 pixels further right are on it. The window loses
    # and regains focus, takes the back key; then the close box.
    cat >"$data/input.txt" <<'SCRIPT'
0.3 click 60 470
0.5 click 200 470
0.7 size 900 720
1.0 click 200 470
1.3 click 447 470
1.5 click 447 470
1.7 blur
1.8 blur
1.9 focus
2.0 back
2.2 close
SCRIPT
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
        "$veru" --data "$data" --assets "$assets" --script "$data/input.txt" || fail "exit status $?"
    [ -f "$data/clicked.txt" ] || fail "the click on the button did not reach it"
    [ "$(cat "$data/clicked.txt")" = "$(printf 'StartButton\nStartButton\nStartButton')" ] ||
        fail "expected three clicks on the button, it saw: $(cat "$data/clicked.txt")"
    [ "$(cat "$data/pause.txt" 2>/dev/null)" = "$(printf 'pause\nresume')" ] ||
        fail "focus changes gave: $(cat "$data/pause.txt" 2>/dev/null)"
    [ "$(cat "$data/back.txt" 2>/dev/null)" = "back" ] || fail "the back key did not arrive once"
    [ "$(cat "$data/quit-hook.txt" 2>/dev/null)" = "quit" ] || fail "closing the window did not reach the quit hook once"
    grep -q '"WindowProbeQuit":1' "$data/prefs.json" 2>/dev/null || fail "the preferences were not flushed on quit"
    ;;
game)
    # The game itself: the title in a 405 x 720 window, a click on its start button (at 0, -300 in
    # the design: pixels 202, 529), the close box; the progress the title wrote must be on disk.
    cat >"$data/input.txt" <<'SCRIPT'
1.0 click 202 529
2.5 close
SCRIPT
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
        "$veru" --data "$data" --assets "$assets" --script "$data/input.txt" --trace "$data/trace.txt" ||
        fail "exit status $?"
    grep -q "scene load Title single" "$data/trace.txt" || fail "the title did not load"
    grep -q "scene load Start single" "$data/trace.txt" || fail "the start button did not lead to the opening"
    grep -q '"LastLogin"' "$data/prefs.json" 2>/dev/null || fail "the preferences were not flushed on quit"
    ;;
video)
    # Rewarded videos play out in the window. The opening has been seen, so the title's start button
    # (pixels 202, 529) opens the book, its interstitial panel for a second, then the sign-in dialog.
    # Its doubled claim (the design's 510, 850: pixels 287, 478) shows a video of two seconds: watched
    # to its end it pays twice the first day's two coins; closed at its close button (the design's
    # 285, 565: pixels 363, 42) it pays nothing and the day stays unclaimed.
    play_video() {
        rm -f "$data/prefs.json" "$data/trace.txt"
        echo '{"version": 1, "values": {"CheckOpening": true}}' >"$data/save.json"
        echo '{"videoDuration": 2}' >"$data/sdk-settings.json"
        SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
            "$veru" --data "$data" --assets "$assets" --script "$data/input.txt" --trace "$data/trace.txt" ||
            fail "exit status $?"
        grep -q "ad v show" "$data/trace.txt" || fail "the doubled claim showed no video"
    }
    printf '1.0 click 202 529\n3.5 click 287 478\n7.5 close\n' >"$data/input.txt"
    play_video
    grep -q "ad v reward" "$data/trace.txt" || fail "the watched video gave no reward"
    grep -q '"PlayerCoinValue":14' "$data/prefs.json" || fail "the watched video did not pay 4 coins: $(cat "$data/prefs.json")"
    grep -q '"IsSign":1' "$data/prefs.json" || fail "the watched video did not claim the day"
    printf '1.0 click 202 529\n3.5 click 287 478\n4.5 click 363 42\n7.5 close\n' >"$data/input.txt"
    play_video
    grep -q "ad v close" "$data/trace.txt" || fail "the close button did not close the video"
    ! grep -q "ad v reward" "$data/trace.txt" || fail "the closed video gave a reward"
    ! grep -q '"PlayerCoinValue"' "$data/prefs.json" || fail "the closed video paid: $(cat "$data/prefs.json")"
    ! grep -q '"IsSign":1' "$data/prefs.json" || fail "the closed video claimed the day"
    ;;
crash)
    # Killed right after a clear, the game keeps it. Stage 31 in a 405 x 720 window: the tutorial
    # bubble closes at a tap (pixels 202, 360), the right arrow (377, 360) scrolls, the second bubble
    # closes, the ball basket (112, 500) hides the player and the boss walks past: the clear. Once it
    # is traced the game is killed (-9: no pause, no quit); the clear, its coin and the next stage's
    # unlock must be on disk, and a restart keeps them.
    cat >"$data/input.txt" <<'SCRIPT'
1.0 click 202 360
1.5 click 377 360
2.2 click 202 360
2.8 click 112 500
30 close
SCRIPT
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x1024x24" \
        "$veru" --data "$data" --assets "$assets" --stage 31 --script "$data/input.txt" --trace "$data/trace.txt" &
    runner=$!
    # The clear is traced as its panel shows; the preferences are flushed in the same step, after
    # the coin. Kill once that flush is traced, not between the two lines.
    cleared_and_flushed() {
        awk '/clear 31/ { c = 1 } c && /pref flush/ { f = 1 } END { exit !f }' "$data/trace.txt" 2>/dev/null
    }
    for _ in $(seq 1 600); do
        cleared_and_flushed && break
        sleep 0.1
    done
    cleared_and_flushed || { pkill -9 -P "$runner"; fail "stage 31 was not cleared and saved: $(tail -5 "$data/trace.txt" 2>/dev/null)"; }
    game=$(pgrep -n -f -- "--data $data --assets")
    kill -9 "$game"
    wait "$runner" 2>/dev/null
    for want in '"StageClear_31":1' '"UnlockStage":32' '"PlayerCoinValue":11'; do
        grep -q "$want" "$data/prefs.json" 2>/dev/null || fail "after the kill $want is not on disk: $(cat "$data/prefs.json" 2>/dev/null)"
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        "$veru" --data "$data" --assets "$assets" --screenshot "$data/shot.png" --after 0.5 >/dev/null 2>&1 ||
        fail "the restart failed"
    for want in '"StageClear_31":1' '"UnlockStage":32' '"PlayerCoinValue":11'; do
        grep -q "$want" "$data/prefs.json" || fail "after the restart $want is gone: $(cat "$data/prefs.json")"
    done
    ;;
*)
    fail "unknown mode"
    ;;
esac
echo "PASS ($mode)"
