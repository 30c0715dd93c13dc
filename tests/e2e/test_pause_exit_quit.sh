#!/usr/bin/env bash
# A newcomer's way out with absolute pointer moves only: quick fight, Escape, Exit back to the main menu,
# Quit and Yes end the game with status 0; each click acts on the button under the pointer.
source "$(dirname "$0")/lib.sh" "$@"
start_xvfb 640x480
make_game_copy
write_settings 0 32 24 1 0 0
start_game_to_menu

menu_click 400 280  # "Quick fight"
expect_game_screen game
press_key Escape
expect_screen pause 34
mouse_to "$(menu_x 400)" "$(menu_y 438)"  # "    Exit"
screenshot exit_pointed
[ "$(column_face exit_pointed 4)" = hovered ] || fail "Exit is not lit under the pointer"
[ "$(column_face exit_pointed 3)" = plain ] || fail "Continue is lit with the pointer on Exit"
xdotool click 1
expect_screen menu 0123

menu_click 400 385  # "    Quit"
expect_screen question 34
mouse_to "$(menu_x 400)" "$(menu_y 438)"  # "    Yes"
screenshot yes_pointed
[ "$(column_face yes_pointed 4)" = hovered ] || fail "Yes is not lit under the pointer"
xdotool click 1
wait_game_exit 10
[ "$GAME_STATUS" = 0 ] || fail "exit code $GAME_STATUS"
echo "ok"
