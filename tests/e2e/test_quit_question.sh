#!/usr/bin/env bash
# The quit question: No goes back to the main menu, Yes ends the game with status 0 and the settings
# written.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 0 0
start_game_to_menu

menu_click 400 385  # "    Quit"
expect_screen question 34
menu_click 400 385  # "     No"
expect_screen menu 0123
kill -0 "$GAME_PID" 2>/dev/null || fail "No ended the game"

quit_by_menu
[ "$(settings_hex)" = "00 00 00 00 20 00 00 00 18 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00" ] \
  || fail "settings written: $(settings_hex)"
echo "ok"
