#!/usr/bin/env bash
# A mode the display refuses brings up the question. Yes gives a window of the chosen client size at (0, 0),
# which Alt+F4 closes; the settings keep their values. No ends the program without writing the settings.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 1024x768
make_game_copy

# Yes: windowed 640x480; the spare value and the switched-off music survive; sound 5 is written as 1.
write_settings 0 16 16 5 0 77
start_game_windowed
sleep 1
xdotool key --window "$GAME_WINDOW" alt+F4 2>/dev/null  # the window is gone before the keys are released
wait_game_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit code $GAME_STATUS after Alt+F4"
[ "$(settings_hex)" = "00 00 00 00 10 00 00 00 10 00 00 00 01 00 00 00 00 00 00 00 4d 00 00 00" ] \
  || fail "settings written: $(settings_hex)"

# No: the program says it will close and ends with 0, leaving the settings file as it was.
write_settings 1 32 24 1 1 5
before=$(settings_hex)
start_game
box=$(window_id "Ostra GL" 20) || fail "no full-screen question"
xdotool key --window "$box" Escape
box=$(window_id "ERROR" 20) || fail "no closing message"
grep -q "Program Will Now Close." "$E2E_TMP/stderr" || fail "closing message text"
xdotool key --window "$box" Return
wait_game_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit code $GAME_STATUS after No"
[ "$(settings_hex)" = "$before" ] || fail "settings changed after No"
[ "$(window_count Morvalen)" = 0 ] || fail "a game window was left"
echo "ok"
