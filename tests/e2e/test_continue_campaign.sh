#!/usr/bin/env bash
# Continue of a saved campaign (Nightmare, mission 3): the intro shows with the mission's monologue, and
# five seconds later mission 3 is played; the campaign file is written again with the same values.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 0 0
write_career 7 3 5
capture_audio "$E2E_TMP/out.wav"
start_game_to_menu

menu_click 400 225  # " Dreadfall"
expect_screen story 012
menu_click 400 280  # " Continue"
intro_from=$(mark)
expect_screen intro ""
[ "$(face intro 610 554)" = plain ] || fail "no Next fight button on the intro"
is_game_screen intro && fail "the intro shows the game"
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on the intro"
screenshot intro_later
[ "$(face intro_later 610 554)" = plain ] || fail "the intro did not wait five seconds"
sleep 3
expect_game_screen mission3
[ "$(career_hex)" = "07 00 00 00 03 00 00 00 05 00 00 00" ] || fail "career.inf $(career_hex)"
stop_game

monologue=$(rms "$E2E_TMP/out.wav" "$(echo "$intro_from + 0.5" | bc)" 2)
echo "RMS on the intro: $monologue"
[ "$(echo "$monologue > 0.01" | bc -l)" = 1 ] || fail "no monologue on the intro ($monologue)"
echo "ok"
