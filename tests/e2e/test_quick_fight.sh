#!/usr/bin/env bash
# Quick fight from the main menu into a game with the head-up display; W walks the player on (the view changes); left clicks fire
# (the shots are heard). Music is off, so the game is silent until the shots.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 0 0
capture_audio "$E2E_TMP/out.wav"
start_game_to_menu

menu_click 400 280  # "Quick fight"
expect_game_screen game
expect_hud game
quiet_from=$(mark)
sleep 1.5
shots_from=$(mark)
for _ in 1 2 3 4; do
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
  sleep 0.25
done
shots_to=$(mark)

sleep 1
screenshot before_walk
xdotool keydown w
sleep 1.5
xdotool keyup w
screenshot after_walk
is_game_screen after_walk || fail "the walk left the game screen"
change=$(compare -metric RMSE "$E2E_TMP/before_walk.png" "$E2E_TMP/after_walk.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
[ "$(echo "$change > 0.02" | bc -l)" = 1 ] || fail "walking did not change the view ($change)"

stop_game
quiet=$(rms "$E2E_TMP/out.wav" "$quiet_from" 1)
shots=$(rms "$E2E_TMP/out.wav" "$shots_from" "$(echo "$shots_to - $shots_from" | bc)")
echo "RMS in game before the shots: $quiet, while shooting: $shots; view change on walking: $change"
[ "$(echo "$shots > 0.02" | bc -l)" = 1 ] || fail "no shots heard ($shots)"
[ "$(echo "$shots > 4 * $quiet" | bc -l)" = 1 ] || fail "the shots are no louder than the game before them"
echo "ok"
