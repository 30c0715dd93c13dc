#!/usr/bin/env bash
# Escape in game pauses; Continue goes back to the game; Escape again and Exit go back to the main menu.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
start_game_to_menu

menu_click 400 280  # "Quick fight"
expect_game_screen game
press_key Escape
expect_screen pause 34
menu_click 400 385  # "  Continue"
expect_game_screen resumed
press_key Escape
expect_screen pause_again 34
menu_click 400 438  # "    Exit"
expect_screen menu 0123
stop_game
echo "ok"
