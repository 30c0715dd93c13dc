#!/usr/bin/env bash
# A new campaign at each difficulty goes straight into mission 1 and saves the difficulty with mission 1
# in the campaign file; Escape and Exit lead back to the main menu for the next one.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
start_game_to_menu

for choice in "1 225" "3 280" "7 330"; do
  set -- $choice
  menu_click 400 225  # " Dreadfall"
  expect_screen story_$1 012
  menu_click 400 225  # " New game"
  expect_screen difficulty_$1 0123
  menu_click 400 "$2"  # "   Easy", "  Normal", "Nightmare"
  expect_game_screen mission1_$1
  [ "$(career_hex)" = "0$1 00 00 00 01 00 00 00 00 00 00 00" ] || fail "difficulty $1: career.inf $(career_hex)"
  press_key Escape
  expect_screen pause_$1 34
  menu_click 400 438  # "    Exit"
  expect_screen menu_$1 0123
done
stop_game
echo "ok"
