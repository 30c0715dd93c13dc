#!/usr/bin/env bash
# A new campaign at each difficulty goes straight into mission 1 and saves the difficulty with mission 1
# in the campaign file; Escape and Exit lead back to the main menu for the next one. The screens on the
# way are checked on the first round.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 1 0
start_game_to_menu

first=1
for choice in "1 225" "3 280" "7 330"; do
  set -- $choice
  menu_click 400 225  # " Dreadfall"
  [ $first = 1 ] && expect_screen story 012
  menu_click 400 225  # " New game"
  [ $first = 1 ] && expect_screen difficulty 0123
  menu_click 400 "$2"  # "   Easy", "  Normal", "Nightmare"
  expect_game_screen mission1_$1
  [ "$(career_hex)" = "0$1 00 00 00 01 00 00 00 00 00 00 00" ] || fail "difficulty $1: career.inf $(career_hex)"
  press_key Escape
  [ $first = 1 ] && expect_screen pause 34
  menu_click 400 438  # "    Exit"
  expect_screen menu_$1 0123
  first=0
done
stop_game
echo "ok"
